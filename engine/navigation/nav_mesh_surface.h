#pragma once
// Builds a navigation mesh at run time from the MeshCollider and BoxCollider shapes of its object
// and the object's active descendants, and keeps it loaded while enabled: disabling or destroying
// the surface removes the mesh; enabling it again after a build builds it again.
#include "engine/core/component.h"
#include "engine/navigation/nav_mesh.h"

namespace engine {

class NavMeshSurface final : public Behaviour {
  ENGINE_OBJECT(NavMeshSurface, Behaviour)
 public:
  NavMeshSurface() = default;
  ~NavMeshSurface() override;

  NavMeshBuildSettings settings;

  // Builds (replacing this surface's previous mesh) and loads the mesh; false when the build fails.
  bool BuildNavMesh();
  void RemoveData();
  [[nodiscard]] NavMeshDataHandle navMeshData() const { return data_; }

  void Reflect(Visitor& visitor) override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  NavMeshDataHandle data_;
  bool rebuildOnEnable_ = false;
};

}  // namespace engine

/*
 * Ties one built mesh to the component's enabled time through the handle data_, with
 * rebuildOnEnable_ carrying the fact that a mesh existed from OnDisable to the next OnEnable. An
 * explicit RemoveData clears that flag too.
 */
#include "engine/navigation/nav_mesh_surface.h"

#include "engine/core/game_object.h"
#include "engine/core/reflect.h"

namespace engine {

NavMeshSurface::~NavMeshSurface() { NavMesh::RemoveData(data_); }

bool NavMeshSurface::BuildNavMesh() {
  NavMesh::RemoveData(data_);
  data_ = NavMesh::BuildData(settings, gameObject());
  return data_.valid();
}

void NavMeshSurface::RemoveData() {
  NavMesh::RemoveData(data_);
  data_ = {};
  rebuildOnEnable_ = false;
}

void NavMeshSurface::OnEnable() {
  if (rebuildOnEnable_) BuildNavMesh();
  rebuildOnEnable_ = false;
}

void NavMeshSurface::OnDisable() {
  // Must be read before data_ is cleared, or OnEnable would not build again.
  rebuildOnEnable_ = data_.valid();
  NavMesh::RemoveData(data_);
  data_ = {};
}

void NavMeshSurface::Reflect(Visitor& v) {
  Super::Reflect(v);
  v.Field("agentRadius", settings.agentRadius);
  v.Field("agentHeight", settings.agentHeight);
  v.Field("agentClimb", settings.agentClimb);
  v.Field("agentSlope", settings.agentSlope);
  v.Field("cellSize", settings.cellSize);
  v.Field("area", settings.area);
}

}  // namespace engine

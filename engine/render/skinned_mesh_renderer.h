#pragma once
// A renderer that draws a mesh deformed by a skeleton. No skeleton is modelled: the mesh is drawn in
// its rest pose, and the box the deformed mesh would stay inside is kept for game code to read.
#include "engine/render/renderer.h"

namespace engine {

class SkinnedMeshRenderer : public Renderer {
  ENGINE_OBJECT(SkinnedMeshRenderer, Renderer)
 public:
  SkinnedMeshRenderer() = default;

  Ref<Mesh> sharedMesh;
  Bounds localBounds{Vector3::zero, Vector3(0.5f, 0.5f, 0.5f)};

  [[nodiscard]] Mesh* drawnMesh() const override { return sharedMesh.Get(); }
  void Reflect(Visitor& v) override;
};

// The world-space box around what the renderer draws: a skinned renderer's local bounds, or the
// mesh of the MeshFilter beside a mesh renderer, through the object's transform. A renderer with
// neither is a point at its object's position.
[[nodiscard]] Bounds WorldBounds(const Renderer& renderer);

}  // namespace engine

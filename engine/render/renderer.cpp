/*
 * Keeps the list of enabled renderers that culling walks, computes their world boxes and makes
 * material copies for single renderers. OnEnable and OnDisable maintain the list, and MeshRenderer
 * looks up its mesh through the MeshFilter each time it is asked.
 */
#include "engine/render/renderer.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/static_state.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"

namespace engine {
namespace {
std::vector<Renderer*>& Enabled() {
  static std::vector<Renderer*> renderers;
  static const bool registered = [] {
    StaticState::Register("engine.Renderer", [] { Enabled().clear(); });
    return true;
  }();
  (void)registered;
  return renderers;
}
}  // namespace

// The span views the live vector, so no renderer may be enabled or disabled while a caller walks
// it.
std::span<Renderer* const> Renderer::EnabledRenderers() { return Enabled(); }
void Renderer::OnEnable() { Enabled().push_back(this); }
void Renderer::OnDisable() { std::erase(Enabled(), this); }

Bounds Renderer::bounds() const {
  Mesh* mesh = drawnMesh();
  if (!mesh) return {transform()->position(), {}};
  const Bounds local = mesh->bounds();
  const Matrix4x4 m = transform()->localToWorldMatrix();
  // The box of the transformed box: each world axis takes the absolute projections of the extents.
  const Vector3 center = m.MultiplyPoint3x4(local.center);
  Vector3 extents;
  for (int row = 0; row < 3; ++row) {
    // Absolute values keep negative matrix entries from shrinking the box. Turned 90 degrees about
    // z, row 0 is (0, -1, 0), so extents (2, 1, 1) give a world x extent of 1.
    const float e = std::fabs(m(row, 0)) * local.extents.x + std::fabs(m(row, 1)) * local.extents.y +
                    std::fabs(m(row, 2)) * local.extents.z;
    (row == 0 ? extents.x : row == 1 ? extents.y : extents.z) = e;
  }
  return {center, extents};
}

Mesh* MeshRenderer::drawnMesh() const {
  auto* filter = GetComponent<MeshFilter>();
  return filter ? filter->sharedMesh() : nullptr;
}

void Renderer::SetEnabled(bool enabled) { World::SetEnabled(this, enabled); }

Material* Renderer::material() {
  // Once SetSharedMaterial has assigned another material the two differ, and the next call copies
  // that one.
  if (instance_ && instance_ == sharedMaterial_) return instance_.Get();
  Material* shared = sharedMaterial_.Get();
  if (!shared) return nullptr;
  Material* copy = Material::Instantiate(*shared);
  instance_ = copy;
  sharedMaterial_ = copy;
  return copy;
}

void Renderer::OnDestroy() {
  if (Material* copy = instance_.Get()) Object::Destroy(copy);
  // Does nothing if OnDisable has already removed it; otherwise it keeps a dangling pointer out of
  // the list.
  std::erase(Enabled(), this);
}

void Renderer::Reflect(Visitor& v) {
  Super::Reflect(v);
  v.Field("enabled", enabled_);
  v.Field("sharedMaterial", sharedMaterial_);
  v.Field("renderingLayerMask", renderingLayerMask);
}

void MeshFilter::Reflect(Visitor& v) {
  Super::Reflect(v);
  v.Field("sharedMesh", sharedMesh_);
}

}  // namespace engine

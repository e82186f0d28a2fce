/*
 * Computes a world-space box for a renderer by pushing the eight corners of its local box through
 * the object's matrix and fitting an axis-aligned box around the results, and lists a skinned
 * renderer's fields for a visitor.
 */
#include "engine/render/skinned_mesh_renderer.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"

namespace engine {

void SkinnedMeshRenderer::Reflect(Visitor& v) {
  Super::Reflect(v);
  v.Field("sharedMesh", sharedMesh);
  v.Field("localBoundsCenter", localBounds.center);
  v.Field("localBoundsExtents", localBounds.extents);
}

Bounds WorldBounds(const Renderer& renderer) {
  const Transform* t = renderer.transform();
  Bounds local{Vector3::zero, Vector3::zero};
  if (const auto* skinned = dynamic_cast<const SkinnedMeshRenderer*>(&renderer)) {
    local = skinned->localBounds;
  } else if (const MeshFilter* filter = renderer.gameObject()->GetComponent<MeshFilter>()) {
    if (const Mesh* mesh = filter->sharedMesh()) local = mesh->bounds();
  }
  const Matrix4x4 m = t->localToWorldMatrix();
  // Inverted infinities, so the first corner replaces both ends.
  Vector3 lo(Mathf::Infinity, Mathf::Infinity, Mathf::Infinity), hi = -lo;
  // Bits 0, 1 and 2 of i pick the sign on x, y and z: i = 5 is +x, -y, +z. Under rotation any
  // corner can become the extreme one, so all eight are tried.
  for (int i = 0; i < 8; ++i) {
    const Vector3 corner(local.center.x + ((i & 1) ? local.extents.x : -local.extents.x),
                         local.center.y + ((i & 2) ? local.extents.y : -local.extents.y),
                         local.center.z + ((i & 4) ? local.extents.z : -local.extents.z));
    const Vector3 w = m.MultiplyPoint3x4(corner);
    lo = Vector3(std::min(lo.x, w.x), std::min(lo.y, w.y), std::min(lo.z, w.z));
    hi = Vector3(std::max(hi.x, w.x), std::max(hi.y, w.y), std::max(hi.z, w.z));
  }
  return Bounds{(lo + hi) * 0.5f, (hi - lo) * 0.5f};
}

}  // namespace engine

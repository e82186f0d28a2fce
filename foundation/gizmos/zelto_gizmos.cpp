/*
 * Draws composite debug shapes by breaking them into the engine's own mesh, line, sphere and ray
 * calls. Marker meshes go through a per-kind cache that is filled on first use and emptied by the
 * engine's static state reset. The overloads taking a transform read its world pose and draw
 * nothing when it is null.
 */
#include "foundation/gizmos/zelto_gizmos.h"

#include <array>
#include <optional>
#include <string>

#include "engine/core/content.h"
#include "engine/core/static_state.h"
#include "engine/gizmos/gizmos.h"
#include "engine/render/mesh.h"
#include "foundation/utilities/zelto_utilities.h"

namespace zelto {
namespace {

using engine::Gizmos;
using engine::Quaternion;
using engine::Vector3;

struct Cache {
  // One slot per GizmoMesh value, indexed by the enum, so a new marker needs a larger array as
  // well as a new name.
  std::array<std::optional<const engine::Mesh*>, 9> meshes;  // empty: not looked up yet
  int lookups = 0;
};

Cache& C() {
  static Cache c;
  // The static initializer registers the reset once, on the first call; the reset also returns the
  // lookup count to 0.
  static const bool registered = (engine::StaticState::Register("ZeltoGizmos", [] { C() = Cache(); }), true);
  (void)registered;
  return c;
}

}  // namespace

const engine::Mesh* ZeltoGizmos::GetGizmoMesh(GizmoMesh meshType) {
  auto& slot = C().meshes[size_t(meshType)];
  // An empty slot and a slot holding null differ: null records a failed search, so a missing asset
  // is not searched for again. Arrow is looked up as "GizmoMesh/Arrow".
  if (!slot) {
    ++C().lookups;
    const std::string path = std::string("GizmoMesh/") + engine::EnumNames<GizmoMesh>::Get()[size_t(meshType)];
    slot = engine::Content::FindAsset<engine::Mesh>(path);
  }
  return *slot;
}

int ZeltoGizmos::meshLookups() { return C().lookups; }

void ZeltoGizmos::DrawMesh(GizmoMesh meshType, const Vector3& position, const Quaternion& rotation,
                           const Vector3& scale) {
  Gizmos::DrawMesh(GetGizmoMesh(meshType), position, rotation, scale);
}

void ZeltoGizmos::DrawMesh(GizmoMesh meshType, const engine::Transform* transform, const Vector3& scale) {
  if (!transform) return;
  DrawMesh(meshType, transform->position(), transform->rotation(), scale);
}

void ZeltoGizmos::DrawTransformHandles(const engine::Transform* transform, const Vector3& scale) {
  if (!transform) return;
  const engine::Color saved = Gizmos::color;
  const Vector3 position = transform->position();
  const Quaternion rotation = transform->rotation();
  Gizmos::color = {0, 0, 1, 1};
  DrawMesh(GizmoMesh::Arrow, position, rotation, scale);
  Gizmos::color = {0, 1, 0, 1};
  // The mesh points along forward, so a quarter turn about the right axis brings it to up, and one
  // about the up axis below brings it to right. These axes are in world space, hence the turn is
  // multiplied in front of the rotation.
  DrawMesh(GizmoMesh::Arrow, position, Quaternion::AngleAxis(-90, transform->right()) * rotation, scale);
  Gizmos::color = {1, 0, 0, 1};
  DrawMesh(GizmoMesh::Arrow, position, Quaternion::AngleAxis(90, transform->up()) * rotation, scale);
  Gizmos::color = saved;
}

void ZeltoGizmos::DrawWireCircle(const Vector3& position, const Quaternion& rotation, float radius, int resolution) {
  if (resolution <= 0) return;
  Vector3 v = rotation * Vector3(0, 0, radius);
  // Resolution 4 gives steps of 90 degrees. The early return above keeps this division away from
  // zero.
  const Quaternion step = Quaternion::AngleAxis(360.0f / float(resolution), rotation * Vector3(0, 1, 0));
  for (int i = 0; i < resolution; ++i) {
    const Vector3 w = step * v;
    Gizmos::DrawLine(position + v, position + w);
    // Each chord starts where the last one ended, so the outline has no gaps.
    v = w;
  }
}

void ZeltoGizmos::DrawWireCircle(const engine::Transform* transform, float radius, int resolution) {
  if (!transform) return;
  DrawWireCircle(transform->position(), transform->rotation(), radius, resolution);
}

void ZeltoGizmos::DrawParabola(const Vector3& start, const Vector3& end, float height, int resolution) {
  Vector3 p = start;
  for (int i = 0; i < resolution; ++i) {
    // t from the index, not summed, so the last step does not drift.
    const float t = float(i) / float(resolution);
    const Vector3 q = ZeltoUtilities::ParabolicLerp(start, end, height, t);
    Gizmos::DrawLine(p, q);
    p = q;
  }
  // Closes the arc on `end` itself, whatever the resolution.
  Gizmos::DrawLine(p, end);
}

void ZeltoGizmos::DrawTransformGizmo(const engine::Transform* target, float sphereSize, float rayLength) {
  if (!target) return;
  Gizmos::DrawSphere(target->position(), sphereSize);
  Gizmos::DrawRay(target->position(), target->forward() * rayLength);
}

}  // namespace zelto

/*
 * Draws sample gizmos at the object's own transform and, when it has them, at its first two
 * children, with the serialized fields as settings.
 */
#include "game/debug/gizmo_tester.h"

#include "engine/core/reflect.h"
#include "engine/core/transform.h"

namespace game {

void GizmoTester::OnDrawGizmos() {
  const engine::Vector3 unit(1, 1, 1);
  zelto::ZeltoGizmos::DrawTransformHandles(transform(), unit);
  // The gizmo colour is shared state, so it also holds for later drawing until something sets
  // another.
  engine::Gizmos::color = {1, 0, 0, 1};
  zelto::ZeltoGizmos::DrawWireCircle(transform(), radius, resolution);
  // The parabola needs two end points; children after the second are ignored.
  if (transform()->childCount() < 2) return;
  const engine::Transform* first = transform()->GetChild(0);
  const engine::Transform* second = transform()->GetChild(1);
  zelto::ZeltoGizmos::DrawParabola(first->position(), second->position(), height, 15);
  zelto::ZeltoGizmos::DrawMesh(gizmoMesh, first, unit);
  zelto::ZeltoGizmos::DrawMesh(gizmoMesh, second, unit);
}

void GizmoTester::Reflect(engine::Visitor& v) {
  Super::Reflect(v);
  v.Field("height", height);
  v.Field("gizmoMesh", gizmoMesh);
  v.Field("resolution", resolution);
  v.Field("radius", radius);
}

}  // namespace game

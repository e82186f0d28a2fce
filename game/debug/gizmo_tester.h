#pragma once
// A developer test object for gizmo drawing: handles at itself, a red wire circle, and with two
// children a parabola between them and a marker mesh at each.
#include "engine/core/component.h"
#include "engine/gizmos/gizmos.h"
#include "foundation/gizmos/zelto_gizmos.h"

namespace game {

class GizmoTester : public engine::Behaviour, public engine::IDrawGizmos {
  ENGINE_OBJECT(GizmoTester, engine::Behaviour)
 public:
  float height = 2;
  zelto::GizmoMesh gizmoMesh = zelto::GizmoMesh::Arrow;
  int resolution = 24;
  float radius = 1;

  void OnDrawGizmos() override;
  void Reflect(engine::Visitor& v) override;
};

}  // namespace game

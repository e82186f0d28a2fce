#pragma once
// A developer test object for overlap queries: each frame it queries a sphere at itself, marks
// each collider found with an upward debug ray and gives the mesh renderers on those colliders
// its material. The late step runs the query again rather than reading the shared hit buffer,
// which another query may have overwritten in between.
#include "engine/core/component.h"
#include "engine/gizmos/gizmos.h"
#include "engine/render/material.h"
#include "foundation/utilities/zelto_physics_utilities.h"

namespace game {

class OverlapTester : public engine::Behaviour, public engine::IDrawGizmos {
  ENGINE_OBJECT(OverlapTester, engine::Behaviour)
 public:
  engine::Ref<engine::Material> material;
  zelto::ZeltoPhysicsUtilities::SphereOverlapper sphereOverlapper;

  void Update() override;
  void LateUpdate() override;
  void OnDrawGizmos() override;
  void Reflect(engine::Visitor& v) override;
};

}  // namespace game

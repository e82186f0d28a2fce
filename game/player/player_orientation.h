#pragma once
// Facing: toward the attack target, else toward the walking direction; applied to the body's
// rotation in the physics step.
#include "engine/core/component.h"
#include "engine/physics/rigidbody.h"
#include "foundation/blending/blendable.h"

namespace game {

class MapController;

class PlayerOrientation : public engine::Behaviour {
  ENGINE_OBJECT(PlayerOrientation, engine::Behaviour)
 public:
  engine::Ref<engine::Rigidbody> rb;
  zelto::BlendableVector3_Slerp forward;

  void Awake() override;
  void Start() override;
  void LateUpdate() override;
  void FixedUpdate() override;
  void OnDestroy() override;
  void Reflect(engine::Visitor& v) override;

 private:
  void OnMapLoaded(MapController* map);
};

}  // namespace game

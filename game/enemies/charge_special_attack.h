#pragma once
// A telegraphed straight charge: the enemy stops while a lane marker grows to the charge's length,
// then runs along the direction it faced when the charge began, hurting the player at most once.
#include "engine/core/transform.h"
#include "game/enemies/base_special_attack.h"

namespace game {

class ChargeSpecialAttack : public BaseSpecialAttack {
  ENGINE_OBJECT(ChargeSpecialAttack, BaseSpecialAttack)
 public:
  float damageMultiplier = 1;
  float prepTime = 1;
  float delayTime = 0.25f;
  float damageRange = 1;
  float chargeLength = 4;
  float chargeSpeed = 2;  // units per second
  engine::Ref<engine::Transform> indicatorHolder;  // the lane marker

  [[nodiscard]] std::string Problem() const override;

  void Awake() override;
  void Reflect(engine::Visitor& v) override;

 protected:
  engine::Routine AttackRoutine() override;
};

}  // namespace game

#pragma once
// A lobbed area attack: a landing marker grows and follows the player, then the enemy lobs its
// projectiles, all at the marker's point, and the marker stays on the ground until the last one
// has landed.
#include "engine/core/transform.h"
#include "engine/math/vector3.h"
#include "game/enemies/base_special_attack.h"

namespace game {

class SpitAreaSpecialAttack : public BaseSpecialAttack {
  ENGINE_OBJECT(SpitAreaSpecialAttack, BaseSpecialAttack)
 public:
  int count = 1;  // projectiles per attack
  float area = 3;  // damage radius
  float damageMultiplier = 1;
  float followRatio = 0;  // how fast the marker follows the player
  float prepTime = 1;
  float initialDelay = 0.25f;
  float launchDelay = 0.5f;
  engine::Ref<engine::Transform> projectileOrigin;
  engine::Ref<engine::Transform> indicatorHolder;  // the landing marker
  engine::Ref<zelto::PoolRecipe> projectileRecipe;  // of an EnemyAreaProjectile
  engine::Vector3 attackPosition;  // the marker's world position

  [[nodiscard]] zelto::PoolRecipe* PooledRecipe() const override { return projectileRecipe.Get(); }

  void Awake() override;
  void Reflect(engine::Visitor& v) override;

 protected:
  engine::Routine AttackRoutine() override;
};

}  // namespace game

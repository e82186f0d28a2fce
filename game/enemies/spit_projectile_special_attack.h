#pragma once
// Volleys of straight projectiles in a fan along the enemy's facing; the enemy keeps turning to
// the player while the attack runs. `loops` bounds the volley count (2.5 gives three).
#include "engine/core/transform.h"
#include "engine/math/vector3.h"
#include "game/enemies/base_special_attack.h"

namespace game {

class SpitProjectileSpecialAttack : public BaseSpecialAttack {
  ENGINE_OBJECT(SpitProjectileSpecialAttack, BaseSpecialAttack)
 public:
  int count = 1;  // projectiles per volley
  float totalSpread = 0;  // degrees
  float damageMultiplier = 1;
  float initialDelay = 0.5f;
  float loops = 0;
  float loopDelay = 0;
  engine::Ref<engine::Transform> projectileOrigin;
  engine::Ref<zelto::PoolRecipe> projectileRecipe;  // of an EnemyProjectile

  [[nodiscard]] zelto::PoolRecipe* PooledRecipe() const override { return projectileRecipe.Get(); }
  void ShootProjectile(const engine::Vector3& dir);

  void Update() override;
  void Reflect(engine::Visitor& v) override;

 protected:
  engine::Routine AttackRoutine() override;
};

}  // namespace game

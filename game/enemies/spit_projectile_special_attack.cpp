/*
 * Splits the attack between Update, which turns the enemy toward the player while the attack is
 * active, and AttackRoutine, which times the volleys. The two meet in the owner's transform: each
 * volley reads the forward direction that Update has set. ShootProjectile takes one pooled
 * projectile per direction and starts it with the attack's damage.
 */
#include "game/enemies/spit_projectile_special_attack.h"

#include "engine/core/time.h"
#include "engine/math/quaternion.h"
#include "foundation/pooling/pooling_manager.h"
#include "game/enemies/enemy_animator.h"
#include "game/enemies/enemy_poolable.h"
#include "game/enemies/enemy_projectile.h"

namespace game {

void SpitProjectileSpecialAttack::Update() {
  if (!active) return;
  EnemyPoolable* owner = Owner();
  if (!owner) return;
  engine::Vector3 to = PlayerPosition() - owner->transform()->position();
  // Dropping the height keeps the enemy upright when the player stands higher or lower.
  to.y = 0;
  const float length = to.Magnitude();
  // A player right above or below leaves no direction to divide out, so the old facing is kept.
  if (length > 0.00001f) owner->transform()->SetForward(to / length);
}

void SpitProjectileSpecialAttack::ShootProjectile(const engine::Vector3& dir) {
  zelto::PoolingManager* pools = zelto::PoolingManager::instance.Get();
  // Without a pool manager or recipe the shot is skipped, while the routine keeps its timing.
  if (!pools || !projectileRecipe) return;
  const engine::Transform* origin = projectileOrigin ? projectileOrigin.Get() : transform();
  auto* shot = pools->Request<EnemyProjectile>(projectileRecipe.Get(), [origin](zelto::StandardPoolable* p) {
    p->transform()->SetPosition(origin->position());
  });
  if (shot) shot->Initialize(dir, HitDamage(damageMultiplier));
}

engine::Routine SpitProjectileSpecialAttack::AttackRoutine() {
  Takeover hold(*this);
  hold.RotationUpdates(false);
  co_await engine::WaitForSeconds{initialDelay};
  const EnemyPoolable* owner = Owner();
  if (owner && owner->animator) owner->animator->TriggerAttackOnce();
  // With loops 0 no volley is fired, though the attack animation has already been triggered.
  for (int i = 0; float(i) < loops; ++i) {
    // Read again for each volley, so later volleys follow the player's movement.
    const engine::Vector3 f = owner ? owner->transform()->forward() : transform()->forward();
    if (count == 1) {
      ShootProjectile(f);
    } else if (count >= 2) {
      // Both edges of the fan get a shot: count 3 and totalSpread 30 give a step of 15 and angles
      // -15, 0 and 15. A single shot is handled above because count - 1 would be 0.
      const float step = totalSpread / float(count - 1);
      for (int k = 0; k < count; ++k)
        ShootProjectile(engine::Quaternion::Euler(0, -totalSpread / 2 + step * float(k), 0) * f);
    }
    co_await engine::WaitForSeconds{loopDelay};
  }
  co_await engine::NextFrame{};
  hold.Release();
}

void SpitProjectileSpecialAttack::Reflect(engine::Visitor& v) {
  Super::Reflect(v);
  v.Field("count", count);
  v.Field("totalSpread", totalSpread);
  v.Field("damageMultiplier", damageMultiplier);
  v.Field("initialDelay", initialDelay);
  v.Field("loops", loops);
  v.Field("loopDelay", loopDelay);
  v.Field("projectileOrigin", projectileOrigin);
  v.Field("projectileRecipe", projectileRecipe);
}

}  // namespace game

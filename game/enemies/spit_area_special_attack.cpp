/*
 * Plays the attack as one coroutine, AttackRoutine, whose steps share attackPosition. While the
 * marker grows, that point eases toward the player; once prepTime is over it stays fixed, so the
 * marker shows where the shots will go. After initialDelay the shots are requested from the pool
 * one by one, each given the same point, damage and area. The hold on the enemy is released before
 * the last wait, in which only the marker is kept in place.
 */
#include "game/enemies/spit_area_special_attack.h"

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "foundation/pooling/pooling_manager.h"
#include "foundation/utilities/zelto_utilities.h"
#include "game/enemies/enemy_animator.h"
#include "game/enemies/enemy_area_projectile.h"
#include "game/enemies/enemy_poolable.h"

namespace game {

void SpitAreaSpecialAttack::Awake() {
  BaseSpecialAttack::Awake();
  if (engine::Transform* marker = indicatorHolder.Get()) marker->gameObject()->SetActive(false);
}

engine::Routine SpitAreaSpecialAttack::AttackRoutine() {
  Takeover hold(*this);
  hold.RotationUpdates(false);
  engine::Transform* marker = indicatorHolder.Get();
  if (marker) {
    // Starts with no width, so that showing the marker does not flash the size left by an earlier
    // attack.
    marker->SetLocalScale({0, 0.05f, 0});
    marker->gameObject()->SetActive(true);
  }
  // Hidden again on every way out, so a marker never stays behind.
  struct HideOnExit {
    engine::Ref<engine::Transform> marker;
    ~HideOnExit() {
      if (engine::Transform* m = marker.Get()) m->gameObject()->SetActive(false);
    }
  } hide{marker};
  // Starts on the player, not at the point of the previous attack, and is already valid if
  // prepTime is 0 and the loop is skipped.
  attackPosition = PlayerPosition();
  for (float t = 0; t < prepTime;) {
    const float dt = engine::Time::deltaTime();
    t += dt;
    // Width is twice the radius: with area 3 and prepTime 1, s is 3 at half a second and 6 at the
    // end.
    const float s = t / prepTime * 2 * area;
    const engine::Vector3 player = PlayerPosition();
    attackPosition.x = zelto::ZeltoUtilities::Decay(attackPosition.x, player.x, followRatio, dt);
    attackPosition.z = zelto::ZeltoUtilities::Decay(attackPosition.z, player.z, followRatio, dt);
    // Only x and z lag behind the player; the height is taken over at once, slightly raised.
    attackPosition.y = player.y + 0.1f;
    if (marker) {
      marker->SetPosition(attackPosition);
      marker->SetLocalScale({s, 0.05f, s});
    }
    co_await engine::NextFrame{};
  }
  co_await engine::WaitForSeconds{initialDelay};
  const EnemyPoolable* owner = Owner();
  if (owner && owner->animator) owner->animator->TriggerAttackOnce();
  float travel = 0;
  zelto::PoolingManager* pools = zelto::PoolingManager::instance.Get();
  for (int j = 0; j < count; ++j) {
    if (pools && projectileRecipe) {
      const engine::Transform* origin = projectileOrigin ? projectileOrigin.Get() : transform();
      auto* shot = pools->Request<EnemyAreaProjectile>(projectileRecipe.Get(), [origin](zelto::StandardPoolable* p) {
        p->transform()->SetPosition(origin->position());
      });
      if (shot) {
        shot->Initialize(attackPosition, HitDamage(damageMultiplier), area);
        // Overwritten by each shot, so the last one launched sets the final wait. It stays 0 if
        // none was launched, and that wait is skipped.
        travel = shot->travelDuration;
      }
    }
    co_await engine::WaitForSeconds{launchDelay};
  }
  co_await engine::NextFrame{};
  hold.Release();  // the enemy moves again while the shots fly
  for (float d = travel; d > 0;) {
    d -= engine::Time::deltaTime();
    co_await engine::NextFrame{};
    if (marker) marker->SetPosition(attackPosition);
  }
}

void SpitAreaSpecialAttack::Reflect(engine::Visitor& v) {
  Super::Reflect(v);
  v.Field("count", count);
  v.Field("area", area);
  v.Field("damageMultiplier", damageMultiplier);
  v.Field("followRatio", followRatio);
  v.Field("prepTime", prepTime);
  v.Field("initialDelay", initialDelay);
  v.Field("launchDelay", launchDelay);
  v.Field("projectileOrigin", projectileOrigin);
  v.Field("indicatorHolder", indicatorHolder);
  v.Field("projectileRecipe", projectileRecipe);
}

}  // namespace game

/*
 * While the player lives, each LateUpdate picks a target through the enemy locator and tells the
 * animator whether to attack. The animation's shoot event later calls OnArrowShoot, which takes an
 * arrow from the pool, launches it at the held target and raises ShotEvent. The locator and the
 * damage stat are fetched once in Start; without a locator, LateUpdate finds no target.
 */
#include "game/combat/player_attack.h"

#include "engine/core/game_object.h"
#include "foundation/pooling/pooling_manager.h"
#include "game/combat/player_projectile.h"
#include "game/enemies/combat_tally.h"
#include "game/enemies/enemy_movement.h"
#include "game/enemies/enemy_poolable.h"
#include "game/enemies/enemy_unit.h"
#include "game/input/joystick_manager.h"
#include "game/player/player_accessor.h"
#include "game/player/player_animation_events.h"
#include "game/player/player_animator.h"
#include "game/player/player_point_light.h"
#include "game/player/player_stats.h"

namespace game {

void PlayerAttack::Awake() {
  animationEvents = GetComponentInChildren<PlayerAnimationEvents>(true);
  if (PlayerAnimationEvents* events = animationEvents.Get())
    events->ArrowShootEvent.Subscribe(this, &PlayerAttack::OnArrowShoot);
}

void PlayerAttack::Start() {
  if (EnemyUpdateSystem* system = EnemyUpdateSystem::instance.Get()) locator = &system->locator;
  damageStat = FetchStat(StatManager::StatType::Damage, "PlayerAttack");
}

bool PlayerAttack::CanAttack() const {
  if (!target) return false;
  // Any stick displacement blocks the attack, however small. Without a joystick manager the stick
  // counts as at rest.
  if (JoystickManager* stick = JoystickManager::instance.Get(); stick && stick->screenDelta.SqrMagnitude() > 0)
    return false;
  return PlayerAccessor::PlayerIsAlive();
}

bool PlayerAttack::HasTarget() const { return bool(target); }

engine::Vector3 PlayerAttack::TargetPosition() const {
  const EnemyPoolable* enemy = target.Get();
  // Without a target this gives the player's own position, so HasTarget is needed to tell the two
  // cases apart.
  if (!enemy) return transform()->position();
  return enemy->movement ? enemy->movement->currentPos : enemy->transform()->position();
}

void PlayerAttack::LateUpdate() {
  if (!PlayerAccessor::PlayerIsAlive()) return;
  PlayerAccessor* player = PlayerAccessor::instance.Get();
  const PlayerPointLight* torch = player ? player->pointLight.Get() : nullptr;
  // The extra range stops a target at the edge from flickering in and out: with a torch range of
  // 5, a new enemy must come within 5, but while one is held the search reaches 5.5. It is still a
  // search for the closest enemy, so the target may change to a nearer one.
  const float radius = (torch ? torch->GetRange() : 0.0f) + (target ? kHeldTargetExtraRange : 0.0f);
  target = locator ? locator->LocateClosestEnemy(transform()->position(), radius) : nullptr;
  // The locator's answer is checked again, so an enemy that is pooled, dead or without a unit
  // isn't held.
  if (EnemyPoolable* found = target.Get(); found && (found->insidePool || !found->unit || !found->unit->IsAlive()))
    target = nullptr;
  if (PlayerAnimator* animator = player ? player->animator.Get() : nullptr) animator->SetAttacking(CanAttack());
}

void PlayerAttack::OnArrowShoot() {
  // The clip's event comes later than the choice of target, and the player may have moved or lost
  // the target since.
  if (!CanAttack()) return;
  zelto::PoolingManager* pools = zelto::PoolingManager::instance.Get();
  if (!pools || !projectileRecipe) {
    engine::Debug::LogError("PlayerAttack on '" + gameObject()->name() + "': " +
                            (pools ? "no projectileRecipe" : "no PoolingManager") + "; the arrow is not fired");
    return;
  }
  auto* arrow = pools->Request<PlayerProjectile>(projectileRecipe.Get());
  // When the pool gives no arrow, the shot is neither counted nor announced.
  if (!arrow) return;
  const engine::Transform* origin = projectileSpawnOrigin ? projectileSpawnOrigin.Get() : transform();
  arrow->Initialize(origin->position(), target.Get(), StatValue(damageStat));
  ++CombatTally::Get().arrowsShot;
  ShotEvent.Raise();
}

void PlayerAttack::Reflect(engine::Visitor& v) {
  Super::Reflect(v);
  v.Field("projectileSpawnOrigin", projectileSpawnOrigin);
  v.Field("projectileRecipe", projectileRecipe);
}

}  // namespace game

/*
 * Plays a charge as one routine: grow the marker, wait, drive the agent by velocity, then hand the
 * enemy back. A Takeover holds the speed multiplier at 0 throughout, so movement during the charge
 * comes from the velocity set each frame. The routine divides by chargeSpeed, so it relies on
 * attacks with a Problem not being started.
 */
#include "game/enemies/charge_special_attack.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "game/enemies/enemy_movement.h"
#include "game/player/player_accessor.h"
#include "game/player/player_unit.h"

namespace game {

std::string ChargeSpecialAttack::Problem() const {
  // The negated comparison also catches NaN, which fails every ordering test. A speed of 0 would
  // make the charge time infinite for any length above 0.
  if (!(chargeSpeed > 0) || !std::isfinite(chargeSpeed))
    return "chargeSpeed: " + std::to_string(chargeSpeed) + " is not a finite number above 0";
  if (!(chargeLength >= 0) || !std::isfinite(chargeLength))
    return "chargeLength: " + std::to_string(chargeLength) + " is not a finite number of 0 or more";
  return {};
}

void ChargeSpecialAttack::Awake() {
  // The base step finds the brain; without it the attack would have no owner to move and its hits
  // would be worth 0.
  BaseSpecialAttack::Awake();
  if (engine::Transform* marker = indicatorHolder.Get()) marker->gameObject()->SetActive(false);
}

engine::Routine ChargeSpecialAttack::AttackRoutine() {
  Takeover hold(*this);
  engine::Transform* marker = indicatorHolder.Get();
  if (marker) {
    // The width is twice damageRange because the hit test reaches that far to either side: a range
    // of 1 gives a lane 2 wide.
    marker->SetLocalScale({2 * damageRange, 0.1f, 0});
    marker->gameObject()->SetActive(true);
  }
  // A prepTime of 0 skips the loop, and with it the division. Halfway through a prepTime of 1, a
  // chargeLength of 4 gives a marker 2 long.
  for (float t = 0; t < prepTime;) {
    t += engine::Time::deltaTime();
    if (marker) marker->SetLocalScale({2 * damageRange, 0.1f, t / prepTime * chargeLength});
    co_await engine::NextFrame{};
  }
  co_await engine::WaitForSeconds{delayTime};
  if (marker) marker->gameObject()->SetActive(false);
  // Rotation is free during the wind-up and locked only now, so the agent cannot turn the body
  // away from the direction taken below.
  hold.RotationUpdates(false);
  EnemyMovement* movement = OwnerMovement();
  engine::NavMeshAgent* agent = movement ? movement->agent.Get() : nullptr;
  const engine::Vector3 velocity = transform()->forward() * chargeSpeed;  // fixed for the whole charge
  bool damaged = false;
  // Length over speed is the charge time: 4 / 2 runs for 2 seconds.
  for (float c = chargeLength / chargeSpeed; c > 0;) {
    c -= engine::Time::deltaTime();
    if (agent) agent->SetVelocity(velocity);
    // Distances are compared squared. With no player, PlayerPosition gives this object's own
    // position, so the test can pass, and the check below keeps damage from being dealt.
    if (!damaged && (transform()->position() - PlayerPosition()).SqrMagnitude() < damageRange * damageRange) {
      damaged = true;
      if (PlayerAccessor* player = PlayerAccessor::instance.Get(); player && player->unit)
        player->unit->TakeDamage(HitDamage(damageMultiplier));
    }
    co_await engine::NextFrame{};
  }
  // Replaces the destination from before the charge, so the agent does not head for it once its
  // speed returns.
  if (movement) movement->SetDestination(transform()->position());
  if (agent) agent->SetVelocity(engine::Vector3::zero);
  hold.RotationUpdates(true);
  co_await engine::NextFrame{};
  hold.Release();
}

void ChargeSpecialAttack::Reflect(engine::Visitor& v) {
  Super::Reflect(v);
  v.Field("damageMultiplier", damageMultiplier);
  v.Field("prepTime", prepTime);
  v.Field("delayTime", delayTime);
  v.Field("damageRange", damageRange);
  v.Field("chargeLength", chargeLength);
  v.Field("chargeSpeed", chargeSpeed);
  v.Field("indicatorHolder", indicatorHolder);
}

}  // namespace game

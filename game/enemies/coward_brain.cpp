/*
 * Switches between wandering and fleeing: a hit event starts the flight, and the per-frame update
 * ends it on arrival once enough time has passed. SetState prepares the target, timer and speed of
 * the state it enters, while SystemUpdate resends the current target every frame. Both target
 * pickers work from the owner's anchor, so the enemy stays tied to its home area even in flight.
 */
#include "game/enemies/coward_brain.h"

#include "engine/math/quaternion.h"
#include "engine/math/random.h"
#include "game/enemies/enemy_poolable.h"
#include "game/player/player_accessor.h"
#include "game/player/player_movement.h"
#include "game/world/vector3_extensions.h"

namespace game {

void CowardBrain::SetUp(EnemyPoolable* newOwner, const MobConfig& spawnConfig) {
  // Must come first: it stores the owner that SetState needs for the anchor and the speed.
  BaseBrain::SetUp(newOwner, spawnConfig);
  // Forced because currentState already starts as Wander; an unforced call would return early and
  // leave wanderTarget unset.
  SetState(State::Wander, true);
  if (EnemyUnit* unit = newOwner->unit.Get()) unit->DamageTakenEvent.Subscribe(this, &CowardBrain::OnDamageTaken);
}

void CowardBrain::TearDown() {
  // Unsubscribing has to precede the base call, which clears the owner through which the unit is
  // reached.
  if (EnemyPoolable* enemy = owner.Get())
    if (EnemyUnit* unit = enemy->unit.Get()) unit->DamageTakenEvent.Unsubscribe(this, &CowardBrain::OnDamageTaken);
  BaseBrain::TearDown();
}

engine::Vector3 CowardBrain::FleePoint(const engine::Vector3& anchor, const engine::Vector3& player, float yawDegrees,
                                       float distance) {
  // Height is ignored, so the direction lies on the ground plane. With the anchor at (3, 0, 0),
  // the player at the origin, yaw 0 and distance 2, the result is (5, 0, 0).
  engine::Vector3 dir(anchor.x - player.x, 0, anchor.z - player.z);
  const float length = dir.Magnitude();
  // A player standing on the anchor gives no direction; zero avoids dividing by zero and makes the
  // flee point the anchor itself.
  dir = length > 0.00001f ? dir / length : engine::Vector3::zero;
  return anchor + engine::Quaternion::Euler(0, yawDegrees, 0) * (dir * distance);
}

engine::Vector3 CowardBrain::NewFleePoint() const {
  const PlayerAccessor* player = PlayerAccessor::instance.Get();
  const engine::Vector3 anchor = owner ? owner->anchor : transform()->position();
  // Without a player the anchor stands in, which leads FleePoint to return the anchor.
  const engine::Vector3 playerPos = player && player->movement ? player->movement->position : anchor;
  // At least 1 unit, and up to fleeDistance + 1.
  const float distance = engine::Random::value() * fleeDistance + 1.0f;
  const int yaw = engine::Random::Range(-90, 90);  // -90 included, +90 not
  return Vector3Extensions::ToNavMesh(FleePoint(anchor, playerPos, float(yaw), distance));
}

void CowardBrain::SystemUpdate(UpdateArgs args) {
  if (!owner) return;  // torn down earlier in this pass
  const bool arrived = IsAtDestination();
  switch (currentState) {
    case State::Wander:
      if (arrived) {
        // Time counts only while standing at the target, so loiterDuration is a pause and excludes
        // the walk.
        loiterTimer += args.dt;
        if (loiterTimer > loiterDuration) {
          loiterTimer = 0;
          wanderTarget = NewWanderPoint(wanderDistance);
        }
      }
      SetDestination(wanderTarget);
      break;
    case State::Flee:
      fleeTime += args.dt;
      if (arrived) {
        // Checked only on arrival, so a flight may outlast fleeDuration: with 3 seconds, arriving
        // at 2 picks another point, and arriving at 3.5 returns to wandering.
        if (fleeTime > fleeDuration)
          SetState(State::Wander);
        else
          fleeTarget = NewFleePoint();
      }
      SetDestination(fleeTarget);
      break;
  }
}

void CowardBrain::SetState(State next, bool forceTransition) {
  if (next == currentState && !forceTransition) return;
  currentState = next;
  switch (next) {
    case State::Flee:
      fleeTime = 0;
      fleeTarget = NewFleePoint();
      SetSpeedMultiplier(fleeSpeedMultiplier);
      break;
    case State::Wander:
      loiterTimer = 0;
      wanderTarget = NewWanderPoint(wanderDistance);
      SetSpeedMultiplier(1);
      break;
  }
}

void CowardBrain::OnDamageTaken(EnemyUnit::DamageEventArgs) {
  SetState(State::Flee);
  // SetState returns early when already fleeing, so this restarts the clock on each further hit
  // while the current flee target is kept.
  fleeTime = 0;
}

void CowardBrain::Reflect(engine::Visitor& v) {
  Super::Reflect(v);
  v.Field("wanderDistance", wanderDistance);
  v.Field("loiterDuration", loiterDuration);
  v.Field("fleeDistance", fleeDistance);
  v.Field("fleeDuration", fleeDuration);
  v.Field("fleeSpeedMultiplier", fleeSpeedMultiplier);
}

void CowardBrain::OnDrawGizmos() {
  engine::Gizmos::color = currentState == State::Wander ? engine::Color(0, 0, 1, 1) : engine::Color(1, 0, 0, 1);
  engine::Gizmos::DrawSphere(currentState == State::Wander ? wanderTarget : fleeTarget, 0.2f);
}

}  // namespace game

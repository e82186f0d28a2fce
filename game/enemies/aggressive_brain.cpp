/*
 * Drives an enemy through four states: it wanders, chases a player who comes close or hurts it,
 * attacks at short range and at times breaks off the chase for a special attack. SystemUpdate
 * picks the transitions from the player's distance, and SetState runs the exit and entry steps of
 * each. Damage is not dealt in SystemUpdate but in OnAttackPerformed, when the animation reports
 * the blow. SetUp and TearDown must be paired, as they add and remove the event subscriptions.
 */
#include "game/enemies/aggressive_brain.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/math/random.h"
#include "foundation/random/weighted_randomizer.h"
#include "game/enemies/enemy_animation_events.h"
#include "game/enemies/enemy_animator.h"
#include "game/enemies/enemy_poolable.h"
#include "game/player/player_accessor.h"
#include "game/player/player_movement.h"
#include "game/player/player_unit.h"

namespace game {

void AggressiveBrain::SetUp(EnemyPoolable* newOwner, const MobConfig& spawnConfig) {
  BaseBrain::SetUp(newOwner, spawnConfig);
  // Forced, because currentState may already be Wander and the entry steps, such as picking a
  // wander point, still have to run.
  SetState(State::Wander, true);
  if (EnemyAnimationEvents* events = newOwner->events.Get())
    events->AttackPerformedEvent.Subscribe(this, &AggressiveBrain::OnAttackPerformed);
  if (EnemyUnit* unit = newOwner->unit.Get()) unit->DamageTakenEvent.Subscribe(this, &AggressiveBrain::OnDamageTaken);
  loiterTimer = 0;
  std::vector<BaseSpecialAttack*> found;
  gameObject()->GetComponentsInChildren(found, false);
  specialAttacks.clear();
  for (BaseSpecialAttack* attack : found)
    if (attack->isActiveAndEnabled() && attack->Problem().empty()) specialAttacks.push_back(attack);
  DrawSpecialAttackDelay();
}

// Unsubscribes through owner, so this comes before the base class tears down.
void AggressiveBrain::TearDown() {
  if (EnemyPoolable* enemy = owner.Get()) {
    if (EnemyAnimationEvents* events = enemy->events.Get())
      events->AttackPerformedEvent.Unsubscribe(this, &AggressiveBrain::OnAttackPerformed);
    if (EnemyUnit* unit = enemy->unit.Get()) unit->DamageTakenEvent.Unsubscribe(this, &AggressiveBrain::OnDamageTaken);
  }
  BaseBrain::TearDown();
}

void AggressiveBrain::DrawSpecialAttackDelay() {
  actualSpecialAttackDelay = engine::Random::Range(specialAttackDelay.x, specialAttackDelay.y);
}

bool AggressiveBrain::OwnerAlive() const { return owner && owner->unit && owner->unit->IsAlive(); }

void AggressiveBrain::SystemUpdate(UpdateArgs args) {
  if (!owner) return;  // torn down earlier in this pass
  const engine::Vector3 self = transform()->position();
  const float dx = args.playerPos.x - self.x, dz = args.playerPos.z - self.z;
  // Distance on the ground plane; height differences are ignored.
  const float a = std::sqrt(dx * dx + dz * dz);
  switch (currentState) {
    case State::Wander:
      if (a > chaseStartRange || args.playerIsDead) {
        if (IsAtDestination()) {
          // Time counts only while the enemy stands at its wander point, so loiterDuration is the
          // pause between two walks.
          loiterTimer += args.dt;
          if (loiterTimer > loiterDuration) {
            loiterTimer = 0;
            wanderTarget = NewWanderPoint(wanderDistance);
          }
        }
      } else {
        SetState(State::Chase);
      }
      SetDestination(wanderTarget);
      break;
    case State::Chase:
      // While this is not yet below 0, distance alone cannot end the chase; the player's death
      // still does. The offset keeps the state from flickering at the border: with a start range
      // of 5 and an offset of 2, a chase starts at 5 and ends only beyond 7.
      forcedChaseTimer -= args.dt;
      if (args.playerIsDead)
        SetState(State::Wander);
      else if (forcedChaseTimer < 0 && a > chaseStartRange + chaseStopOffset)
        SetState(State::Wander);
      else if (a < attackRange)
        SetState(State::Attack);
      // The state is checked again because the branches above may just have left Chase.
      if (currentState == State::Chase && !specialAttacks.empty()) {
        specialAttackTimer += args.dt;
        if (specialAttackTimer > actualSpecialAttackDelay) {
          DrawSpecialAttackDelay();
          specialAttackTimer = 0;
          SetState(State::Special);
        }
      }
      SetDestination(args.playerPos);
      break;
    case State::Attack:
      if (args.playerIsDead)
        SetState(State::Wander);
      else if (a > damageRange)
        SetState(State::Chase);
      // A player standing exactly on the enemy gives no direction: keep the current facing.
      if (dx != 0 || dz != 0) owner->transform()->SetForward(engine::Vector3(dx, 0, dz));
      // Its own position as the destination keeps the enemy in place while it strikes.
      SetDestination(self);
      break;
    case State::Special:
      if (!activeSpecialAttack || !activeSpecialAttack->IsActive()) SetState(State::Chase);
      break;
  }
}

// Exit steps depend on the old state, so currentState is assigned only at the end. Asking for the
// current state does nothing unless forced, which keeps the attack loop from being triggered anew.
void AggressiveBrain::SetState(State next, bool forceTransition) {
  if (next == currentState && !forceTransition) return;
  if (currentState == State::Special) {
    // Starts a full new delay once the special attack is over, so time spent in it does not count
    // towards the next.
    DrawSpecialAttackDelay();
    specialAttackTimer = 0;
  } else if (currentState == State::Attack) {
    if (EnemyAnimator* animator = owner ? owner->animator.Get() : nullptr) animator->EndAttackLoop();
  }
  switch (next) {
    case State::Wander:
      loiterTimer = 0;
      wanderTarget = NewWanderPoint(wanderDistance);
      SetSpeedMultiplier(1);
      break;
    case State::Chase:
      SetSpeedMultiplier(chaseSpeedMultiplier);
      break;
    case State::Attack:
      SetSpeedMultiplier(attackMoveSpeedMultiplier);
      if (EnemyAnimator* animator = owner ? owner->animator.Get() : nullptr) animator->TriggerAttackLoop();
      break;
    case State::Special:
      // Needs a non-empty specialAttacks, which Chase checks before it asks for this state.
      activeSpecialAttack = zelto::WeightedRandomizer::Select(specialAttacks);
      activeSpecialAttack->Begin();
      break;
  }
  currentState = next;
}

void AggressiveBrain::OnAttackPerformed() {
  if (!OwnerAlive() || currentState != State::Attack) return;
  PlayerAccessor* player = PlayerAccessor::instance.Get();
  PlayerUnit* unit = player ? player->unit.Get() : nullptr;
  if (!player || !player->movement || !unit) return;
  const engine::Vector3 self = transform()->position(), at = player->movement->position;
  const float dx = at.x - self.x, dz = at.z - self.z;
  // The range is tested again at the moment of the blow, so a player who has stepped away takes no
  // damage. Squares are compared to save the root: at a range of 2, offsets of 1 and 1 give 2 < 4,
  // a hit.
  if (dx * dx + dz * dz < damageRange * damageRange) unit->TakeDamage(config.damage);
}

void AggressiveBrain::OnDamageTaken(EnemyUnit::DamageEventArgs) {
  if (!OwnerAlive() || currentState != State::Wander) return;
  // Without this time a hit from beyond the chase range would send the enemy straight back to
  // wandering on the next update.
  forcedChaseTimer = kForcedChaseSeconds;
  SetState(State::Chase);
}

void AggressiveBrain::Reflect(engine::Visitor& v) {
  Super::Reflect(v);
  v.Field("wanderDistance", wanderDistance);
  v.Field("loiterDuration", loiterDuration);
  v.Field("chaseStartRange", chaseStartRange);
  v.Field("chaseSpeedMultiplier", chaseSpeedMultiplier);
  v.Field("chaseStopOffset", chaseStopOffset);
  v.Field("attackRange", attackRange);
  v.Field("specialAttackDelay", specialAttackDelay);
  v.Field("attackMoveSpeedMultiplier", attackMoveSpeedMultiplier);
  v.Field("damageRange", damageRange);
}

void AggressiveBrain::OnDrawGizmos() {
  if (currentState != State::Wander) return;
  engine::Gizmos::color = {0, 0, 1, 1};
  engine::Gizmos::DrawSphere(wanderTarget, 0.2f);
}

}  // namespace game

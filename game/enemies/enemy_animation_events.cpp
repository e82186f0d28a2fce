/*
 * Translates named animation events into typed events and tracks whether an attack clip is
 * playing. Start and end change the flag, the hit frame leaves it alone, and leaving the pool
 * clears it.
 */
#include "game/enemies/enemy_animation_events.h"

#include "engine/core/game_object.h"

namespace game {

void EnemyAnimationEvents::Awake() {
  // A life ended mid-attack must not leave the next one inside the attack.
  if (auto* poolable = gameObject()->GetComponentInParent<zelto::StandardPoolable>(true))
    poolable->PoolLeaveEvent.Subscribe(this, &EnemyAnimationEvents::OnLeftPool);
}

void EnemyAnimationEvents::AttackStartTrigger() {
  // Set before raising, so subscribers already see the new state; the end trigger keeps the same
  // order.
  inAttackAnimation = true;
  AttackStartedEvent.Raise();
}

void EnemyAnimationEvents::AttackEndTrigger() {
  inAttackAnimation = false;
  AttackEndedEvent.Raise();
}

bool EnemyAnimationEvents::OnAnimationEvent(const std::string& functionName, const engine::AnimationEventArgs&) {
  if (functionName == "AttackStartTrigger") {
    AttackStartTrigger();
  } else if (functionName == "AttackPerformTrigger") {
    AttackPerformTrigger();
  } else if (functionName == "AttackEndTrigger") {
    AttackEndTrigger();
  } else {
    // Tells the caller that the name was not one of the three handled here.
    return false;
  }
  return true;
}

}  // namespace game

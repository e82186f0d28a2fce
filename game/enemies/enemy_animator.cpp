/*
 * Feeds the enemy's movement speed and attack triggers to the Animator. Attacks run either as a
 * loop, which the caller starts and ends, or once, where a routine watches the clip's start and
 * end events and then triggers the return to movement. Missing parts are tolerated: without an
 * Animator nothing is set, and without movement the speed target is 0.
 */
#include "game/enemies/enemy_animator.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "game/enemies/enemy_animation_events.h"
#include "game/enemies/enemy_movement.h"
#include "game/enemies/enemy_poolable.h"

namespace game {

void EnemyAnimator::Awake() {
  animator = GetComponentInChildren<engine::Animator>(true);
  if (engine::Animator* a = animator.Get())
    a->cullingMode = engine::AnimatorCullingMode::CullCompletely;
  else
    engine::Debug::LogError("EnemyAnimator on '" + name() + "': no Animator among its children");
  poolable = GetComponent<EnemyPoolable>();
  motion.smoothing = 15;
  if (EnemyPoolable* p = poolable.Get()) p->PoolReturnEvent.Subscribe(this, &EnemyAnimator::OnReturned);
}

void EnemyAnimator::Start() {
  // Counted for the whole life of the instance; the poolable found its parts in its own Awake.
  if (EnemyAnimationEvents* events = poolable ? poolable->events.Get() : nullptr) {
    events->AttackStartedEvent.Subscribe(this, &EnemyAnimator::OnAttackStarted);
    events->AttackEndedEvent.Subscribe(this, &EnemyAnimator::OnAttackEnded);
  }
}

void EnemyAnimator::LateUpdate() {
  const EnemyMovement* movement = poolable ? poolable->movement.Get() : nullptr;
  // The speed is only a target; the value sent to the Animator is the blended one, which softens
  // sudden stops and starts.
  motion.targetValue = movement ? movement->currentSpeed : 0.0f;
  motion.Blend(1.0f);
  if (engine::Animator* a = animator.Get()) a->SetFloat(motionKey, motion.currentValue);
}

// Sends only the attack trigger, so the caller has to follow with EndAttackLoop to send the move
// trigger.
void EnemyAnimator::TriggerAttackLoop() {
  if (engine::Animator* a = animator.Get()) a->SetTrigger(attackKey);
}

void EnemyAnimator::EndAttackLoop() {
  if (engine::Animator* a = animator.Get()) a->SetTrigger(moveKey);
}

void EnemyAnimator::TriggerAttackOnce() { StartRoutine(AttackOnce()); }

engine::Routine EnemyAnimator::AttackOnce() {
  // Taken before the trigger, so attacks already finished do not count: from 3 starts and 3 ends,
  // the wait lasts until both have reached 4.
  const int starts = attackStarts_, ends = attackEnds_;
  if (engine::Animator* a = animator.Get()) a->SetTrigger(attackKey);
  float waited = 0;
  // The timeout bounds the wait when the clip's events never arrive, so the move trigger below is
  // still sent.
  while (!(attackStarts_ > starts && attackEnds_ > ends) && waited < kAttackOnceTimeout) {
    co_await engine::NextFrame{};
    waited += engine::Time::deltaTime();
  }
  if (engine::Animator* a = animator.Get()) a->SetTrigger(moveKey);
}

void EnemyAnimator::SetAttackSpeedMultiplier(float multiplier) {
  if (engine::Animator* a = animator.Get()) a->SetFloat(attackSpeedKey, multiplier);
}

}  // namespace game

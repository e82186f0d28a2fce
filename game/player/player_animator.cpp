/*
 * Each LateUpdate turns the displacement that PlayerMovement sampled in Update into motion values
 * in the model's own axes and a playback multiplier, and hands them to the animator. SetAttacking
 * only sets a trigger and a target weight; LateUpdate blends that weight and gives the same value
 * to the torso layer and the aim constraints, so they fade together. Fire rate level-ups, death
 * and healing arrive through events subscribed in Start.
 */
#include "game/player/player_animator.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "game/player/player_accessor.h"
#include "game/player/player_movement.h"
#include "game/player/player_stats.h"

namespace game {

void PlayerAnimator::Awake() {
  animator = GetComponentInChildren<engine::Animator>(true);
  std::vector<engine::AimConstraint*> found;
  gameObject()->GetComponentsInChildren(found, true);
  aimers.assign(found.begin(), found.end());
  for (zelto::BlendableFloat* b : {&xMotion, &zMotion, &torsoWeight}) b->currentValue = b->targetValue = 0;
  if (!animator) engine::Debug::LogError("PlayerAnimator on '" + name() + "': no Animator among its children");
}

void PlayerAnimator::Start() {
  unit = GetComponent<PlayerUnit>();
  if (unit) {
    unit->DeathEvent.Subscribe(this, &PlayerAnimator::OnDeath);
    unit->HealedEvent.Subscribe(this, &PlayerAnimator::OnHealed);
  }
  moveSpeedStat = FetchStat(StatManager::StatType::Speed, "PlayerAnimator");
  fireRateStat = FetchStat(StatManager::StatType::FireRate, "PlayerAnimator");
  if (fireRateStat) fireRateStat->LeveledUpEvent.Subscribe(this, &PlayerAnimator::OnFireRateLeveledUp);
  // Called once by hand so the multiplier is set before any level-up; a missing stat reads as 0
  // and gives 1.
  OnFireRateLeveledUp(fireRateStat);
}

void PlayerAnimator::OnDestroy() {
  // The stat is a raw pointer obtained from the StatManager, so it is touched only while a manager
  // still exists.
  if (StatManager::instance && fireRateStat)
    fireRateStat->LeveledUpEvent.Unsubscribe(this, &PlayerAnimator::OnFireRateLeveledUp);
}

void PlayerAnimator::OnFireRateLeveledUp(StatManager::Stat*) {
  // A fire rate of 50 gives 50 / 100 + 1 = 1.5.
  if (animator) animator->SetFloat(attackMultiplierKey, StatValue(fireRateStat) / 100.0f + 1.0f);
}

void PlayerAnimator::SetAttacking(bool state) {
  // A repeated request ends here, so the trigger is set once per change.
  if (state == isAttacking) return;
  if (state && !PlayerAccessor::PlayerIsAlive()) return;
  torsoWeight.targetValue = state ? 1.0f : 0.0f;
  if (animator) animator->SetTrigger(state ? torso_AttackKey : torso_IdleKey);
  isAttacking = state;
}

void PlayerAnimator::LateUpdate() {
  PlayerAccessor* player = PlayerAccessor::instance.Get();
  PlayerMovement* movement = player ? player->movement.Get() : nullptr;
  const engine::Vector3 local =
      movement ? transform()->InverseTransformDirection(movement->displacement) : engine::Vector3::zero;
  // The floor keeps the division below finite when the frame's delta time is 0.
  const float dt = std::max(engine::Time::deltaTime(), 0.001f);
  const engine::Vector3 v = local / dt;
  const float speed = v.Magnitude();
  const float base = StatBaseValue(moveSpeedStat);
  // With base 4, speed 6 and a factor of 0.5 this is (6 - 4) * 0.5 + 1 = 2; at or below the base
  // it stays 1.
  const float moveMultiplier = speed > base ? (speed - base) * animationSpeedIncreaseMultiplier + 1.0f : 1.0f;
  // A base speed of 0 would divide into not-a-number motion: the model then stands.
  xMotion.targetValue = base > 0 ? v.x / base : 0.0f;
  zMotion.targetValue = base > 0 ? v.z / base : 0.0f;
  xMotion.Blend(1.0f);
  zMotion.Blend(1.0f);
  torsoWeight.Blend(1.0f);
  if (animator) {
    animator->SetFloat(moveMultiplierKey, moveMultiplier);
    animator->SetFloat(xMotionKey, xMotion.currentValue);
    animator->SetFloat(zMotionKey, zMotion.currentValue);
    // Layer 1 exists only when there are at least two layers.
    if (animator->layerCount() > kTorsoLayer) animator->SetLayerWeight(kTorsoLayer, torsoWeight.currentValue);
  }
  engine::Vector3 target;
  // Without a target aimTarget is not moved here, so the rig fades out from its last aim.
  if (aimTarget && PlayerAccessor::TryGetAttackTarget(target)) aimTarget->SetPosition(target);
  for (auto& aimer : aimers)
    if (aimer) aimer->weight = torsoWeight.currentValue;
}

void PlayerAnimator::OnDeath() {
  if (animator) animator->SetTrigger(base_DeathKey);
  // PlayerUnit raises the event once health has reached 0; this still works because only turning
  // on checks for life.
  SetAttacking(false);
}

void PlayerAnimator::OnHealed(PlayerUnit::HealthChangeArgs* args) {
  // Only a heal that found the player dead leads back to idle; other heals leave the animation
  // alone.
  if (args && !args->WasAlive() && animator) animator->SetTrigger(base_IdleKey);
}

void PlayerAnimator::Reflect(engine::Visitor& v) {
  Super::Reflect(v);
  v.Field("animationSpeedIncreaseMultiplier", animationSpeedIncreaseMultiplier);
  v.Field("aimTarget", aimTarget);
  v.Field("torsoWeight", torsoWeight);
  v.Field("xMotion", xMotion);
  v.Field("zMotion", zMotion);
}

}  // namespace game

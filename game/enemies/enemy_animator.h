#pragma once
// Drives the enemy's animation state machine: the measured speed as "Motion", the attack loop
// and single attacks by trigger, and the attack playback rate as "AttackSpeed". The animator is
// culled completely while off screen.
#include "engine/animation/animator.h"
#include "engine/core/component.h"
#include "engine/core/routine.h"
#include "foundation/blending/blendable.h"
#include "foundation/pooling/standard_poolable.h"

namespace game {

class EnemyPoolable;

class EnemyAnimator : public engine::Behaviour {
  ENGINE_OBJECT(EnemyAnimator, engine::Behaviour)
 public:
  static inline const int motionKey = engine::Animator::StringToHash("Motion");
  static inline const int attackKey = engine::Animator::StringToHash("Attack");
  static inline const int moveKey = engine::Animator::StringToHash("Move");
  static inline const int attackSpeedKey = engine::Animator::StringToHash("AttackSpeed");
  // How long a single attack waits for its clip's start and end before moving on regardless.
  static constexpr float kAttackOnceTimeout = 3.0f;

  engine::Ref<engine::Animator> animator;
  engine::Ref<EnemyPoolable> poolable;
  zelto::BlendableFloat motion;

  void TriggerAttackLoop();
  void EndAttackLoop();
  // One attack: "Attack", then "Move" once the clip has started and ended (counted by its
  // events, so both in one animator step count), or after kAttackOnceTimeout seconds.
  void TriggerAttackOnce();
  void SetAttackSpeedMultiplier(float multiplier);

  void Awake() override;
  void Start() override;
  void LateUpdate() override;

 private:
  engine::Routine AttackOnce();
  void OnReturned(zelto::StandardPoolable*) { SetAttackSpeedMultiplier(1.0f); }
  void OnAttackStarted() { ++attackStarts_; }
  void OnAttackEnded() { ++attackEnds_; }
  int attackStarts_ = 0;
  int attackEnds_ = 0;
};

}  // namespace game

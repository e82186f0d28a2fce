/*
 * Declares the link between gameplay state and the animator's parameters. Awake must find the
 * animator and the constraints before Start fetches the stats and subscribes, since Start already
 * writes the attack multiplier. After that SetAttacking changes the wanted state, and LateUpdate
 * moves the blended values toward it.
 */
#pragma once
// Drives the player's animation state machine from the walking, the attack and the health, and
// weights the aim rig with the attack layer.
#include <vector>

#include "engine/animation/aim_constraint.h"
#include "engine/animation/animator.h"
#include "engine/core/component.h"
#include "engine/core/transform.h"
#include "foundation/blending/blendable.h"
#include "game/inventory/stat_manager.h"
#include "game/player/player_unit.h"

namespace game {

class PlayerAnimator : public engine::Behaviour {
  ENGINE_OBJECT(PlayerAnimator, engine::Behaviour)
 public:
  // The strings must match the animator's parameter names exactly; hashing them once lets the
  // per-frame calls pass an int.
  static inline const int xMotionKey = engine::Animator::StringToHash("xMotion");
  static inline const int zMotionKey = engine::Animator::StringToHash("zMotion");
  static inline const int torso_AttackKey = engine::Animator::StringToHash("Torso_Attack");
  static inline const int torso_IdleKey = engine::Animator::StringToHash("Torso_Idle");
  static inline const int base_DeathKey = engine::Animator::StringToHash("Base_Death");
  static inline const int base_IdleKey = engine::Animator::StringToHash("Base_Idle");
  static inline const int moveMultiplierKey = engine::Animator::StringToHash("MoveMultiplier");
  static inline const int attackMultiplierKey = engine::Animator::StringToHash("AttackMultiplier");
  static constexpr int kTorsoLayer = 1;

  // Extra playback rate for each unit per second walked above the Speed stat's base value.
  float animationSpeedIncreaseMultiplier = 0.5f;
  engine::Ref<engine::Transform> aimTarget;
  // Flips at once, while torsoWeight takes time to follow.
  bool isAttacking = false;
  engine::Ref<engine::Animator> animator;
  // Entries can become empty, so each is checked before use.
  std::vector<engine::Ref<engine::AimConstraint>> aimers;
  zelto::BlendableFloat torsoWeight;
  zelto::BlendableFloat xMotion;
  zelto::BlendableFloat zMotion;

  // Turning on works only while the player is alive; turning off always.
  void SetAttacking(bool state);

  void Awake() override;
  void Start() override;
  void LateUpdate() override;
  void OnDestroy() override;
  void Reflect(engine::Visitor& v) override;

 private:
  void OnDeath();
  void OnHealed(PlayerUnit::HealthChangeArgs* args);
  void OnFireRateLeveledUp(StatManager::Stat* stat);
  engine::Ref<PlayerUnit> unit;
  // Both stay null until Start, or for good when the stat is missing; reads go through helpers
  // that accept null.
  StatManager::Stat* moveSpeedStat = nullptr;
  StatManager::Stat* fireRateStat = nullptr;
};

}  // namespace game

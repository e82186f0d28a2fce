#pragma once
// The player's automatic attack: targets the closest live enemy inside the torch's light and, on
// the shooting clip's release frame, fires a pooled arrow at it. The attack loop plays only while
// the stick is at rest, a target is held and the player lives.
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/transform.h"
#include "foundation/pooling/pool_recipe.h"
#include "game/enemies/enemy_update_system.h"
#include "game/inventory/stat_manager.h"
#include "game/player/player_attack_target.h"

namespace game {

class EnemyPoolable;
class PlayerAnimationEvents;

class PlayerAttack : public engine::Behaviour, public IPlayerAttackTarget {
  ENGINE_OBJECT(PlayerAttack, engine::Behaviour)
 public:
  static constexpr float kHeldTargetExtraRange = 0.5f;  // a held target is kept a little longer

  engine::Event<> ShotEvent;  // after each arrow is fired
  engine::Ref<engine::Transform> projectileSpawnOrigin;
  engine::Ref<zelto::PoolRecipe> projectileRecipe;
  engine::Ref<EnemyPoolable> target;
  const EnemyUpdateSystem::LocatorService* locator = nullptr;
  StatManager::Stat* damageStat = nullptr;

  // A live target is held, the stick is at rest and the player is alive.
  [[nodiscard]] bool CanAttack() const;
  void OnArrowShoot();

  [[nodiscard]] bool HasTarget() const override;
  [[nodiscard]] engine::Vector3 TargetPosition() const override;

  void Awake() override;
  void Start() override;
  void LateUpdate() override;
  void Reflect(engine::Visitor& v) override;

 private:
  engine::Ref<PlayerAnimationEvents> animationEvents;
};

}  // namespace game

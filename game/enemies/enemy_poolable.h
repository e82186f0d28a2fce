#pragma once
// The root of every enemy template: finds the enemy's parts, and gives each life its anchor,
// stats and a fresh brain. The brain is torn down when the enemy returns to its pool.
#include <cstdint>

#include "engine/math/vector3.h"
#include "foundation/pooling/standard_poolable.h"
#include "game/enemies/mob_config.h"

namespace game {

class BaseBrain;
class EnemyUnit;
class EnemyMovement;
class EnemyAnimator;
class EnemyFX;
class EnemyAnimationEvents;

class EnemyPoolable : public zelto::StandardPoolable {
  ENGINE_OBJECT(EnemyPoolable, zelto::StandardPoolable)
 public:
  EnemyPoolable() = default;

  engine::Vector3 anchor;  // the point it wanders around and flees from
  engine::Ref<EnemyUnit> unit;
  engine::Ref<EnemyMovement> movement;
  engine::Ref<EnemyAnimator> animator;
  engine::Ref<EnemyFX> fx;
  engine::Ref<EnemyAnimationEvents> events;
  engine::Ref<BaseBrain> brain;  // none while pooled
  MobConfig activeConfig;
  // Counts the enemy's lives: whoever holds it can tell a recycled enemy from the one it aimed at.
  std::uint32_t life = 0;

  // Starts a life right after the enemy left its pool: warp to spawnPos (on the mesh), stats,
  // then a brain from config.brainPrefab under the enemy. A config that would break the game,
  // or an update system that is missing or full, refuses the spawn: the error is logged, the
  // enemy goes back to its pool and the result is false.
  bool Initialize(const engine::Vector3& spawnPos, const engine::Vector3& spawnAnchor, const MobConfig& config);

  void Awake() override;

 private:
  bool Refuse(const std::string& why);
  void OnReturned(zelto::StandardPoolable* self);
};

}  // namespace game

/*
 * Assembles an enemy for each life. Awake finds the parts once, as they stay with the pooled
 * object, while Initialize makes a new brain every time. Initialize runs all its checks before it
 * touches position, stats or brain, so a refused spawn leaves those as they were. Returning to the
 * pool tears the brain down through OnReturned.
 */
#include "game/enemies/enemy_poolable.h"

#include "engine/core/content.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "game/enemies/base_brain.h"
#include "game/enemies/enemy_animation_events.h"
#include "game/enemies/enemy_animator.h"
#include "game/enemies/enemy_fx.h"
#include "game/enemies/enemy_movement.h"
#include "game/enemies/enemy_unit.h"
#include "game/enemies/enemy_update_system.h"

namespace game {

void EnemyPoolable::Awake() {
  unit = GetComponent<EnemyUnit>();
  movement = GetComponent<EnemyMovement>();
  animator = GetComponent<EnemyAnimator>();
  fx = GetComponent<EnemyFX>();
  events = GetComponentInChildren<EnemyAnimationEvents>(true);
  // EnemyFX is left out of this check on purpose of use: it is optional, and Initialize does not
  // need it either.
  std::string missing;
  if (!unit) missing += " EnemyUnit";
  if (!movement) missing += " EnemyMovement";
  if (!animator) missing += " EnemyAnimator";
  if (!events) missing += " EnemyAnimationEvents";
  if (!missing.empty()) engine::Debug::LogError("EnemyPoolable on '" + name() + "': missing" + missing);
  PoolReturnEvent.Subscribe(this, &EnemyPoolable::OnReturned);
}

// Always returns false, so Initialize can log, dispose and report failure in a single return
// statement.
bool EnemyPoolable::Refuse(const std::string& why) {
  engine::Debug::LogError("EnemyPoolable.Initialize on '" + name() + "': " + why + "; the enemy was not spawned");
  Dispose();
  return false;
}

bool EnemyPoolable::Initialize(const engine::Vector3& spawnPos, const engine::Vector3& spawnAnchor,
                               const MobConfig& config) {
  // Counted before the checks, so even a refused spawn makes a life number remembered from earlier
  // out of date.
  ++life;
  if (const std::string problem = config.Problem(); !problem.empty()) return Refuse("config " + problem);
  if (!unit || !movement || !animator || !events) return Refuse("the enemy lacks its parts");
  EnemyUpdateSystem* system = EnemyUpdateSystem::instance.Get();
  if (!system) return Refuse("there is no EnemyUpdateSystem");
  // Checked before the brain is instantiated, so no brain is created that the system has no slot
  // for.
  if (!system->HasRoomForOneMore())
    return Refuse("the EnemyUpdateSystem is full (" + std::to_string(EnemyUpdateSystem::MAIN_BUFFER_SIZE) + " brains)");
  anchor = spawnAnchor;
  movement->Warp(spawnPos);
  unit->SetMaxHealth(config.health);
  movement->SetBaseSpeed(config.moveSpeed);
  animator->SetAttackSpeedMultiplier(config.attackSpeedMultiplier);
  BaseBrain* made = engine::Instantiate(config.brainPrefab.Get(), transform());
  made->transform()->SetLocalPosition(engine::Vector3::zero);
  made->transform()->SetLocalRotation(engine::Quaternion::identity);
  brain = made;
  // During SetUp activeConfig still holds the previous life's values, so the brain must read the
  // config passed to it.
  made->SetUp(this, config);
  activeConfig = config;
  return true;
}

void EnemyPoolable::OnReturned(zelto::StandardPoolable*) {
  if (BaseBrain* live = brain.Get()) live->TearDown();
  // Clearing the reference means a later return, such as one from a refused spawn, does not tear
  // the same brain down twice.
  brain = nullptr;
}

}  // namespace game

#pragma once
// Spawns nightmare enemies close around the player while the torch is dim outside a bonfire on a
// map: faster the darker it is, up to maxCount alive. Their stats follow the player's Health and
// Speed stats. A bonfire or the base clears them all; the first dim moment after a map load or a
// bonfire visit shows a warning toast.
#include <vector>

#include "engine/core/routine.h"
#include "engine/math/vector2.h"
#include "foundation/singletons/mono_singleton.h"
#include "game/enemies/mob_config.h"
#include "game/inventory/stat_manager.h"

namespace zelto {
class StandardPoolable;
}

namespace game {

class EnemyPoolable;
class MapController;

class NightmareSpawnManager : public zelto::MonoSingleton<NightmareSpawnManager> {
  ENGINE_OBJECT(NightmareSpawnManager, zelto::MonoSingleton<NightmareSpawnManager>)
 public:
  static constexpr float kActivationDelay = 1.0f;  // seconds after a map load
  static constexpr float kSpawnDistance = 4.0f;    // from the player, before snapping
  static constexpr float kToastSeconds = 3.0f;
  static inline const char* const kWarning = "Nightmare creatures are coming!";

  int maxCount = 0;
  float playerHealthMultiplier = 0;
  float playerDamageMultiplier = 0;  // of the Health stat: a hit takes a share of the player's health
  float playerMovementMultiplier = 0;
  engine::Vector2 lightLimits;  // x: fastest at and below; y: spawning at all at and below
  engine::Vector2 spawnDelays;  // x: at lightLimits.x or darker; y: at lightLimits.y
  MobConfig enemyConfig;
  bool messageShown = false;
  bool active = false;
  float lastSpawnTime = 0;
  std::vector<engine::Ref<EnemyPoolable>> activeEnemies;
  StatManager::Stat* healthStat = nullptr;
  StatManager::Stat* moveSpeedStat = nullptr;

  // The delay between spawns at this light range.
  [[nodiscard]] float SpawnDelay(float range) const;
  // Returns every live nightmare enemy to its pool.
  void ClearEnemies();

  void Awake() override;
  void Start() override;
  void Update() override;
  void Reflect(engine::Visitor& v) override;

 private:
  void OnMapLoaded(MapController* map);
  void OnBaseLoaded();
  void OnPlayerEnteredBonfire();
  void OnPoolReturn(zelto::StandardPoolable* enemy);
  engine::Routine ActivateAfterDelay();
  // One error naming the field for settings that would hang or break spawning; empty when sound.
  [[nodiscard]] std::string SettingsProblem() const;
  engine::RoutineHandle activation;
  std::vector<engine::Ref<EnemyPoolable>> clearing;  // the list being cleared, kept for its capacity
  bool refused = false;  // the settings were refused; the error was logged once
};

}  // namespace game

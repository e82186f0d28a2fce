#pragma once
// Keeps a fixed set of slots filled with pooled enemies around its own position on a map. It
// sleeps (holding no enemies) while the player is far, fills every slot at once on waking, and
// refills an emptied slot once its respawn delay has passed while awake. SpawnEnemy is the one
// way any enemy enters the world.
#include <unordered_map>
#include <vector>

#include "engine/core/component.h"
#include "engine/gizmos/gizmos.h"
#include "engine/math/color.h"
#include "engine/math/vector3.h"
#include "game/enemies/mob_config.h"

namespace zelto {
class StandardPoolable;
}

namespace game {

class EnemyPoolable;
class MapController;

class Spawner : public engine::Behaviour, public engine::IDrawGizmos {
  ENGINE_OBJECT(Spawner, engine::Behaviour)
 public:
  using MobConfig = game::MobConfig;

  struct SpawnArgs {
    int count = 0;
    float radius = 0;
    float respawnDelay = 0;
    MobConfig config;
    void Reflect(engine::Visitor& v);
  };
  struct SpawnSlot {
    engine::Ref<EnemyPoolable> enemy;
    float respawnTimer = 0;  // empty time while awake
    SpawnArgs args;
  };

  static constexpr float kWakeMargin = 30.0f;   // beyond the largest radius
  static constexpr float kSleepMargin = 35.0f;  // the gap keeps it from waking and sleeping in turn
  static constexpr int kMaxSlots = 500;         // more live enemies than one spawner can mean

  bool disableHibernating = false;
  std::vector<SpawnArgs> spawnArgs;
  bool active = false;
  bool hibernating = true;
  float largestRadius = 0;
  engine::Color debugColor = engine::Color::white;
  std::vector<SpawnSlot> spawnSlots;
  std::unordered_map<const EnemyPoolable*, int> enemyIndexes;

  // Snaps `position` to the navigation mesh and starts an enemy of config's pool there. None, with
  // the error logged, when the pool is missing or the enemy refuses the config.
  static EnemyPoolable* SpawnEnemy(const engine::Vector3& position, const engine::Vector3& anchor,
                                   const MobConfig& config);

  void Awake() override;
  void Update() override;
  // A question mark, red while asleep and green while awake, and a circle per entry's radius.
  void OnDrawGizmos() override;
  void Reflect(engine::Visitor& v) override;

 private:
  void OnSetUpCompleted();
  void OnTearDown();
  void Spawn(int slotIndex);
  void DisposeAll();
  void OnEnemyDisposed(zelto::StandardPoolable* enemy);
  // One error naming the spawner and the entry's field; empty when the entry is sound.
  [[nodiscard]] std::string EntryProblem(const SpawnArgs& entry, int totalSlots) const;
};

}  // namespace game

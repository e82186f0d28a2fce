/*
 * Keeps a map's enemies present while the player is near. Awake turns each valid spawnArgs entry
 * into slots; the map's set-up and tear-down events switch the spawner on and off; Update fills,
 * refills or empties the slots by the player's horizontal distance. Spawn links a slot to the
 * enemy it gets from SpawnEnemy, and OnEnemyDisposed undoes that link when the enemy returns to
 * its pool. enemyIndexes stores positions in spawnSlots, so the slots must not be reordered or
 * removed while enemies are out. SpawnEnemy itself uses no slot, which lets NightmareSpawnManager
 * share it.
 */
#include "game/enemies/spawner.h"

#include <cmath>
#include <limits>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "foundation/gizmos/zelto_gizmos.h"
#include "foundation/pooling/pooling_manager.h"
#include "foundation/utilities/zelto_utilities.h"
#include "game/enemies/base_brain.h"
#include "game/enemies/combat_tally.h"
#include "game/enemies/enemy_poolable.h"
#include "game/player/player_accessor.h"
#include "game/player/player_movement.h"
#include "game/world/map_controller.h"
#include "game/world/vector3_extensions.h"

namespace game {

EnemyPoolable* Spawner::SpawnEnemy(const engine::Vector3& position, const engine::Vector3& anchor,
                                   const MobConfig& config) {
  zelto::PoolingManager* pools = zelto::PoolingManager::instance.Get();
  zelto::PoolRecipe* recipe = config.mobRecipe.Get();
  if (!pools || !recipe || !pools->HasPool(recipe)) {
    // The cases are tested in this order so that DisplayName is reached only with a recipe
    // present.
    engine::Debug::LogError(std::string("Spawner.SpawnEnemy: ") +
                            (!pools    ? "no PoolingManager"
                             : !recipe ? "config.mobRecipe: none"
                                       : "config.mobRecipe: '" + recipe->DisplayName() + "' has no pool") +
                            "; nothing was spawned");
    return nullptr;
  }
  // Only the spawn point is moved onto the navigation mesh; the anchor goes to Initialize as
  // given.
  const engine::Vector3 p = Vector3Extensions::ToNavMesh(position);
  auto* enemy = pools->Request<EnemyPoolable>(recipe);
  if (!enemy || !enemy->Initialize(p, anchor, config)) return nullptr;
  // Counted only after Initialize succeeds, so failed attempts do not enter the tally.
  ++CombatTally::Get().enemiesSpawned;
  return enemy;
}

// totalSlots holds the slots of the entries accepted so far. With kMaxSlots - 10 already taken, a
// count of 10 passes and 11 is refused.
std::string Spawner::EntryProblem(const SpawnArgs& entry, int totalSlots) const {
  if (entry.count < 0 || totalSlots + entry.count > kMaxSlots)
    return "count: " + std::to_string(entry.count) + " would make more than " + std::to_string(kMaxSlots) +
           " slots or is below 0";
  if (!(entry.radius >= 0) || !std::isfinite(entry.radius))
    return "radius: " + std::to_string(entry.radius) + " is not a finite number of 0 or more";
  if (!(entry.respawnDelay >= 0) || !std::isfinite(entry.respawnDelay))
    return "respawnDelay: " + std::to_string(entry.respawnDelay) + " is not a finite number of 0 or more";
  // Must come before the pool test: an empty result means mobRecipe is set, and the message below
  // dereferences it.
  if (const std::string problem = entry.config.Problem(); !problem.empty()) return "config." + problem;
  const zelto::PoolingManager* pools = zelto::PoolingManager::instance.Get();
  if (!pools || !pools->HasPool(entry.config.mobRecipe.Get()))
    return "config.mobRecipe: '" + entry.config.mobRecipe->DisplayName() + "' has no pool";
  return {};
}

void Spawner::Awake() {
  active = false;
  // Starting asleep sends the first active Update through the wake branch, which fills all slots
  // at once without waiting for respawn delays.
  hibernating = true;
  if (MapController* map = GetComponentInParent<MapController>(true)) {
    map->SetUpCompleteEvent.Subscribe(this, &Spawner::OnSetUpCompleted);
    map->TearDownEvent.Subscribe(this, &Spawner::OnTearDown);
  } else {
    engine::Debug::LogError("Spawner on '" + gameObject()->name() + "': no MapController in its parents; it stays inactive");
  }
  spawnSlots.clear();
  spawnSlots.reserve(100);
  enemyIndexes.clear();
  enemyIndexes.reserve(100);
  int total = 0;
  for (size_t i = 0; i < spawnArgs.size(); ++i) {
    const SpawnArgs& entry = spawnArgs[i];
    if (const std::string problem = EntryProblem(entry, total); !problem.empty()) {
      engine::Debug::LogError("Spawner on '" + gameObject()->name() + "': spawnArgs[" + std::to_string(i) + "]." +
                              problem + "; the entry is skipped");
      // A skipped entry adds nothing to largestRadius or total, so it neither widens the wake
      // distance nor uses up slots.
      continue;
    }
    largestRadius = std::max(largestRadius, entry.radius);
    // An entry with a count of 3 makes three slots, each with its own respawn timer.
    for (int n = 0; n < entry.count; ++n) spawnSlots.push_back({nullptr, 0.0f, entry});
    total += entry.count;
  }
}

void Spawner::OnSetUpCompleted() { active = true; }

void Spawner::OnTearDown() {
  // Cleared before disposing, so Update does not refill the emptied slots.
  active = false;
  DisposeAll();
}

// OnEnemyDisposed only nulls a slot's enemy and never resizes spawnSlots, so return events raised
// during this walk leave it valid.
void Spawner::DisposeAll() {
  for (SpawnSlot& slot : spawnSlots)
    if (EnemyPoolable* enemy = slot.enemy.Get()) enemy->Dispose();
}

void Spawner::Update() {
  if (!active) return;
  PlayerAccessor* player = PlayerAccessor::instance.Get();
  const PlayerMovement* movement = player ? player->movement.Get() : nullptr;
  if (!movement) return;
  const engine::Vector3 here = transform()->position();
  const float dx = movement->position.x - here.x, dz = movement->position.z - here.z;
  // Height is ignored, and squared distances are compared to avoid a square root.
  const float d2 = dx * dx + dz * dz;
  constexpr float kNoLimit = std::numeric_limits<float>::max();
  if (hibernating) {
    // With hibernation disabled, squaring the largest float overflows to infinity: any finite
    // distance wakes the spawner, and the sleep test below can never be met.
    const float wake = disableHibernating ? kNoLimit : largestRadius + kWakeMargin;
    if (d2 < wake * wake) {
      hibernating = false;
      for (int i = 0; i < int(spawnSlots.size()); ++i) Spawn(i);
    }
    return;
  }
  // Sleeping has its own margin. If the margins were 5 and 8 with a largest radius of 10, the
  // spawner would wake below 15 and sleep from 18, keeping its state in between.
  const float sleep = disableHibernating ? kNoLimit : largestRadius + kSleepMargin;
  if (d2 >= sleep * sleep) {
    bool veto = false;
    for (const SpawnSlot& slot : spawnSlots) {
      const EnemyPoolable* enemy = slot.enemy.Get();
      const BaseBrain* brain = enemy ? enemy->brain.Get() : nullptr;
      // One brain that refuses keeps the whole spawner awake, and respawning goes on below. Slots
      // without an enemy or brain have no say.
      if (brain && !brain->CanHibernate()) {
        veto = true;
        break;
      }
    }
    if (!veto) {
      hibernating = true;
      DisposeAll();
      return;
    }
  }
  const float dt = engine::Time::deltaTime();
  for (int i = 0; i < int(spawnSlots.size()); ++i) {
    SpawnSlot& slot = spawnSlots[size_t(i)];
    if (slot.enemy) continue;
    // The timer runs only while the slot is empty, so the delay counts from the enemy's return.
    // With a delay of 2 and frames of 0.5 seconds, the sum reaches exactly 2 on the fourth frame,
    // and the strict test spawns on the fifth.
    slot.respawnTimer += dt;
    if (slot.respawnTimer > slot.args.respawnDelay) Spawn(i);
  }
}

void Spawner::Spawn(int slotIndex) {
  SpawnSlot& slot = spawnSlots[size_t(slotIndex)];
  const engine::Vector3 anchor = transform()->position();
  const engine::Vector3 position = anchor + zelto::ZeltoUtilities::InsideUnitCircle(slot.args.radius);
  EnemyPoolable* enemy = SpawnEnemy(position, anchor, slot.args.config);
  // Reset even when the spawn failed, so the next attempt waits the full delay again.
  slot.respawnTimer = 0;
  slot.enemy = enemy;
  if (!enemy) return;
  enemy->PoolReturnEvent.Subscribe(this, &Spawner::OnEnemyDisposed);
  // Assignment replaces any earlier index, so a reused pooled object maps to its current slot.
  enemyIndexes[enemy] = slotIndex;
}

void Spawner::OnEnemyDisposed(zelto::StandardPoolable* enemy) {
  // Ends the subscription with this life; the pool may next hand the same object to another
  // spawner.
  enemy->PoolReturnEvent.Unsubscribe(this, &Spawner::OnEnemyDisposed);
  const auto it = enemyIndexes.find(static_cast<const EnemyPoolable*>(enemy));
  if (it == enemyIndexes.end()) return;
  spawnSlots[size_t(it->second)].enemy = nullptr;
  enemyIndexes.erase(it);
}

void Spawner::SpawnArgs::Reflect(engine::Visitor& v) {
  v.Field("count", count);
  v.Field("radius", radius);
  v.Field("respawnDelay", respawnDelay);
  v.Field("config", config);
}

// Only the authored settings are listed; slots, timers and the hibernating state are rebuilt at
// run time.
void Spawner::Reflect(engine::Visitor& v) {
  Super::Reflect(v);
  v.Field("disableHibernating", disableHibernating);
  v.Field("spawnArgs", spawnArgs);
  v.Field("debugColor", debugColor);
}

// Red means hibernating, green awake. The circles come from spawnArgs, so entries that Awake
// skipped are drawn too.
void Spawner::OnDrawGizmos() {
  engine::Gizmos::color = hibernating ? engine::Color(1, 0, 0, 1) : engine::Color(0, 1, 0, 1);
  zelto::ZeltoGizmos::DrawMesh(zelto::GizmoMesh::Question, transform(), {5, 5, 5});
  for (const SpawnArgs& entry : spawnArgs) zelto::ZeltoGizmos::DrawWireCircle(transform(), entry.radius, 18);
}

}  // namespace game

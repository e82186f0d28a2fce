/*
 * Runs nightmare spawning as a gated check each frame. A map load starts a delayed routine that
 * checks the settings and sets active; loading the base stops that routine and clears active.
 * While active, Update reads the torch's range, refreshes enemyConfig from the player's stats and
 * asks Spawner::SpawnEnemy for one enemy once the delay has passed and there is room.
 * activeEnemies decides whether there is room: Update adds to it, OnPoolReturn removes from it,
 * and ClearEnemies empties it before disposing of its enemies.
 */
#include "game/enemies/nightmare_spawn_manager.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/math/quaternion.h"
#include "engine/math/random.h"
#include "foundation/pooling/pooling_manager.h"
#include "game/enemies/base_brain.h"
#include "game/enemies/combat_tally.h"
#include "game/enemies/enemy_poolable.h"
#include "game/enemies/spawner.h"
#include "game/player/player_accessor.h"
#include "game/player/player_movement.h"
#include "game/player/player_point_light.h"
#include "game/player/player_stats.h"
#include "game/player/player_unit.h"
#include "game/ui/popups/toast_message_popup.h"
#include "game/world/map_manager.h"

namespace game {

void NightmareSpawnManager::Awake() {
  MonoSingleton::Awake();
  active = false;
}

void NightmareSpawnManager::Start() {
  // A stray leaves before any subscription, so it never reacts to map or bonfire events.
  if (IsStray()) return;
  if (MapManager* maps = MapManager::instance.Get()) {
    maps->MapLoadedEvent.Subscribe(this, &NightmareSpawnManager::OnMapLoaded);
    maps->BaseLoadedEvent.Subscribe(this, &NightmareSpawnManager::OnBaseLoaded);
  }
  if (PlayerAccessor* player = PlayerAccessor::instance.Get())
    if (PlayerPointLight* torch = player->pointLight.Get())
      torch->EnteredBonfireEvent.Subscribe(this, &NightmareSpawnManager::OnPlayerEnteredBonfire);
  healthStat = FetchStat(StatManager::StatType::Health, "NightmareSpawnManager");
  moveSpeedStat = FetchStat(StatManager::StatType::Speed, "NightmareSpawnManager");
  // The clamp matters because maxCount has not been checked yet: a negative value cast to size_t
  // would ask for an enormous reservation.
  activeEnemies.reserve(size_t(std::max(maxCount, 0)));
  clearing.reserve(size_t(std::max(maxCount, 0)));
}

// Tests run in order and the first failure is returned. The health, damage and speed inside
// enemyConfig are not checked, because Update overwrites them before each spawn.
std::string NightmareSpawnManager::SettingsProblem() const {
  auto finiteAtLeast = [](float v, float low) { return std::isfinite(v) && v >= low; };
  if (maxCount < 0) return "maxCount: " + std::to_string(maxCount) + " is below 0";
  if (!finiteAtLeast(playerHealthMultiplier, 0) || playerHealthMultiplier == 0)
    return "playerHealthMultiplier: " + std::to_string(playerHealthMultiplier) + " is not a finite number above 0";
  if (!finiteAtLeast(playerDamageMultiplier, 0))
    return "playerDamageMultiplier: " + std::to_string(playerDamageMultiplier) + " is not a finite number of 0 or more";
  if (!finiteAtLeast(playerMovementMultiplier, 0))
    return "playerMovementMultiplier: " + std::to_string(playerMovementMultiplier) +
           " is not a finite number of 0 or more";
  // Equal limits are allowed here; SpawnDelay handles that case apart, since its blend would
  // divide by zero.
  if (!std::isfinite(lightLimits.x) || !std::isfinite(lightLimits.y) || lightLimits.y < lightLimits.x)
    return "lightLimits: y must be a finite number at or above x";
  if (!finiteAtLeast(spawnDelays.x, 0) || !finiteAtLeast(spawnDelays.y, 0))
    return "spawnDelays: both must be finite numbers of 0 or more";
  const zelto::PoolRecipe* recipe = enemyConfig.mobRecipe.Get();
  if (!recipe) return "enemyConfig.mobRecipe: none";
  const zelto::PoolingManager* pools = zelto::PoolingManager::instance.Get();
  if (!pools || !pools->HasPool(recipe)) return "enemyConfig.mobRecipe: '" + recipe->DisplayName() + "' has no pool";
  if (!enemyConfig.brainPrefab) return "enemyConfig.brainPrefab: none";
  return {};
}

// Blends linearly between the two delays. With lightLimits (2, 6) and spawnDelays (1, 5), a range
// of 3 gives t = 0.25 and a delay of 2 seconds; a range of 1 is clamped to 2 and gives 1 second.
float NightmareSpawnManager::SpawnDelay(float range) const {
  // Equal limits leave no band to blend over: the shorter delay holds.
  if (!(lightLimits.y > lightLimits.x)) return std::min(spawnDelays.x, spawnDelays.y);
  const float clamped = std::clamp(range, lightLimits.x, lightLimits.y);
  const float t = std::clamp((clamped - lightLimits.x) / (lightLimits.y - lightLimits.x), 0.0f, 1.0f);
  return spawnDelays.x + (spawnDelays.y - spawnDelays.x) * t;
}

void NightmareSpawnManager::OnMapLoaded(MapController*) {
  StopRoutine(activation);  // a second load restarts the wait
  activation = StartRoutine(ActivateAfterDelay());
}

engine::Routine NightmareSpawnManager::ActivateAfterDelay() {
  co_await engine::WaitForSeconds{kActivationDelay};
  // The check runs after the wait, so a pool made during that second still counts. It is repeated
  // on every map load, but refused lets the error be logged only once.
  if (const std::string problem = SettingsProblem(); !problem.empty()) {
    if (!refused)
      engine::Debug::LogError("NightmareSpawnManager on '" + name() + "': " + problem + "; no nightmare will spawn");
    refused = true;
    co_return;
  }
  messageShown = false;
  active = true;
}

void NightmareSpawnManager::OnBaseLoaded() {
  StopRoutine(activation);  // a map left within the delay never activates spawning
  active = false;
  ClearEnemies();
}

// Leaves active set: Update holds back spawning through IsInsideBonfire, and resumes by itself
// once the player is outside.
void NightmareSpawnManager::OnPlayerEnteredBonfire() {
  messageShown = false;
  ClearEnemies();
}

void NightmareSpawnManager::ClearEnemies() {
  // Each live entry once, off a list no return handler can change under the walk.
  clearing.swap(activeEnemies);
  // The swap has left activeEnemies empty, so an OnPoolReturn raised by Dispose finds nothing to
  // erase and cannot disturb this walk. Clearing the list afterwards lets the next swap hand back
  // an empty vector.
  for (auto& entry : clearing)
    if (EnemyPoolable* enemy = entry.Get()) enemy->Dispose();
  clearing.clear();
}

void NightmareSpawnManager::OnPoolReturn(zelto::StandardPoolable* enemy) {
  // The pooled object may be handed out again, so the subscription ends with this life; otherwise
  // a later spawn would subscribe a second time.
  enemy->PoolReturnEvent.Unsubscribe(this, &NightmareSpawnManager::OnPoolReturn);
  const auto it = std::find_if(activeEnemies.begin(), activeEnemies.end(),
                               [enemy](const engine::Ref<EnemyPoolable>& e) { return e.Get() == enemy; });
  if (it != activeEnemies.end()) activeEnemies.erase(it);
}

void NightmareSpawnManager::Update() {
  if (!active) return;
  const MapManager* maps = MapManager::instance.Get();
  if (!maps || !maps->IsAtMap()) return;
  PlayerAccessor* player = PlayerAccessor::instance.Get();
  const PlayerUnit* unit = player ? player->unit.Get() : nullptr;
  const PlayerPointLight* torch = player ? player->pointLight.Get() : nullptr;
  const PlayerMovement* movement = player ? player->movement.Get() : nullptr;
  if (!unit || !torch || !movement || !unit->IsAlive() || torch->IsInsideBonfire()) return;
  const float range = torch->GetRange();
  // Written as a negated test so that a NaN range also stops here.
  if (!(range <= lightLimits.y)) return;
  // The warning comes before the delay and count tests, so it shows on the first dim frame even if
  // no enemy can spawn yet.
  if (!messageShown) {
    messageShown = true;
    if (ToastMessagePopup* toast = ToastMessagePopup::instance.Get()) toast->ShowAnimated(kWarning, kToastSeconds);
  }
  enemyConfig.health = playerHealthMultiplier * StatValue(healthStat);
  enemyConfig.damage = playerDamageMultiplier * StatValue(healthStat);
  enemyConfig.moveSpeed = playerMovementMultiplier * StatValue(moveSpeedStat);
  const float now = engine::Time::time();
  // The comparison is strict, and a maxCount of 0 blocks every spawn. A full list leaves
  // lastSpawnTime alone, so a freed place can be filled at once if the delay has already run out.
  if (!(now > lastSpawnTime + SpawnDelay(range)) || int(activeEnemies.size()) >= maxCount) return;
  // Set before the attempt, so a failed spawn also waits out the delay instead of retrying, and
  // logging, every frame.
  lastSpawnTime = now;
  const int yaw = engine::Random::Range(0, 360);
  const engine::Vector3 dir = engine::Quaternion::Euler(0, float(yaw), 0) * engine::Vector3::forward;
  // The rotation is about the vertical axis only, so the offset is horizontal: kSpawnDistance from
  // the player at a random whole-degree heading.
  const engine::Vector3 p = movement->position + dir * kSpawnDistance;
  EnemyPoolable* enemy = Spawner::SpawnEnemy(p, p, enemyConfig);
  if (!enemy) return;
  // Subscribed only after a successful spawn, so each subscription pairs with one entry in
  // activeEnemies.
  enemy->PoolReturnEvent.Subscribe(this, &NightmareSpawnManager::OnPoolReturn);
  activeEnemies.emplace_back(enemy);
  ++CombatTally::Get().nightmaresSpawned;
}

void NightmareSpawnManager::Reflect(engine::Visitor& v) {
  Super::Reflect(v);
  v.Field("maxCount", maxCount);
  v.Field("playerHealthMultiplier", playerHealthMultiplier);
  v.Field("playerDamageMultiplier", playerDamageMultiplier);
  v.Field("playerMovementMultiplier", playerMovementMultiplier);
  v.Field("lightLimits", lightLimits);
  v.Field("spawnDelays", spawnDelays);
  v.Field("enemyConfig", enemyConfig);
}

}  // namespace game

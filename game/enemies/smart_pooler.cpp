/*
 * Gathers pool recipes from the fight data, then has the PoolingManager make a pool for each.
 * CollectRecipes feeds the nightmare manager's config and the spawner entries found in the map
 * prefabs through AddConfig, which shares two lists across calls: the recipes, and the brains
 * already examined. Spawner::Awake skips entries whose recipe has no pool, so Start has to run
 * before a map's spawners wake.
 */
#include "game/enemies/smart_pooler.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "foundation/pooling/pooling_manager.h"
#include "game/combat/player_attack.h"
#include "game/enemies/base_brain.h"
#include "game/enemies/base_special_attack.h"
#include "game/enemies/enemy_fx.h"
#include "game/enemies/nightmare_spawn_manager.h"
#include "game/enemies/spawner.h"
#include "game/player/player_accessor.h"
#include "game/world/map_manager.h"

namespace game {

void SmartPooler::Add(std::vector<zelto::PoolRecipe*>& recipes, zelto::PoolRecipe* recipe) {
  // Null is ignored, so callers can pass unset references directly. The first appearance fixes the
  // order: adding A, B, A leaves A, B.
  if (recipe && std::find(recipes.begin(), recipes.end(), recipe) == recipes.end()) recipes.push_back(recipe);
}

void SmartPooler::AddConfig(std::vector<zelto::PoolRecipe*>& recipes, std::vector<const BaseBrain*>& brains,
                            const MobConfig& config) {
  zelto::PoolRecipe* mob = config.mobRecipe.Get();
  Add(recipes, mob);
  if (const zelto::StandardPoolable* enemy = mob ? mob->poolablePrefab.Get() : nullptr)
    if (const EnemyFX* fx = enemy->GetComponent<EnemyFX>()) {
      Add(recipes, fx->hitRecipe.Get());
      Add(recipes, fx->deathRecipe.Get());
    }
  const BaseBrain* brain = config.brainPrefab.Get();
  // The mob and its effects were added above this return because one brain can serve several mobs.
  // Returning here also keeps its attack errors from being logged again.
  if (!brain || std::find(brains.begin(), brains.end(), brain) != brains.end()) return;
  brains.push_back(brain);
  std::vector<BaseSpecialAttack*> attacks;
  brain->gameObject()->GetComponentsInChildren(attacks, true);
  for (const BaseSpecialAttack* attack : attacks) {
    // The recipe is added even when the attack has a problem; an attack without one passes null,
    // which Add drops.
    Add(recipes, attack->PooledRecipe());
    // Said once here, for the whole run: the brains never choose such an attack.
    if (const std::string problem = attack->Problem(); !problem.empty())
      engine::Debug::LogError(std::string(attack->GetType().name) + " on '" + brain->gameObject()->name() +
                              "': " + problem + "; the attack is never used");
  }
}

std::vector<zelto::PoolRecipe*> SmartPooler::CollectRecipes() {
  std::vector<zelto::PoolRecipe*> recipes;
  recipes.reserve(20);
  std::vector<const BaseBrain*> brains;
  if (PlayerAccessor* player = PlayerAccessor::instance.Get())
    if (const PlayerAttack* attack = player->GetComponent<PlayerAttack>()) Add(recipes, attack->projectileRecipe.Get());
  if (const NightmareSpawnManager* nightmares = NightmareSpawnManager::instance.Get())
    AddConfig(recipes, brains, nightmares->enemyConfig);
  if (const MapManager* maps = MapManager::instance.Get())
    for (const auto& map : maps->maps) {
      const MapController* controller = map ? map->mapPrefab.Get() : nullptr;
      if (!controller) continue;
      std::vector<Spawner*> spawners;
      controller->gameObject()->GetComponentsInChildren(spawners, true);
      // Entries are taken without asking MobConfig::Problem: a missing recipe or brain is simply
      // passed over.
      for (const Spawner* spawner : spawners)
        for (const Spawner::SpawnArgs& entry : spawner->spawnArgs) AddConfig(recipes, brains, entry.config);
    }
  return recipes;
}

void SmartPooler::Start() {
  zelto::PoolingManager* pools = zelto::PoolingManager::instance.Get();
  if (!pools) {
    engine::Debug::LogError("SmartPooler on '" + gameObject()->name() + "': no PoolingManager; no pool was made");
    return;
  }
  for (zelto::PoolRecipe* recipe : CollectRecipes()) {
    if (pools->HasPool(recipe)) continue;
    // The try sits inside the loop, so an exception costs only the pool of its own recipe.
    try {
      pools->CreatePool(recipe, nullptr);
    } catch (const std::exception& e) {
      engine::Debug::LogError("SmartPooler on '" + gameObject()->name() + "': pool of '" + recipe->DisplayName() +
                              "' not made: " + e.what());
    }
  }
}

}  // namespace game

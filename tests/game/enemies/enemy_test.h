#pragma once
// The game scene with the player on the forest map, the enemies' pools made as the game's pooler
// will make them, and spawning as a spawner does it.
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/content.h"
#include "engine/core/find.h"
#include "engine/core/type_info.h"
#include "foundation/pooling/pooling_manager.h"
#include "foundation/shaders/zelto_material_overrider.h"
#include "game/combat/player_attack.h"
#include "game/enemies/aggressive_brain.h"
#include "game/enemies/coward_brain.h"
#include "game/enemies/enemy_poolable.h"
#include "game/enemies/enemy_update_system.h"
#include "game/player/collectible_controller.h"
#include "game/player/player_test.h"
#include "game/world/vector3_extensions.h"

namespace enemytest {

// The pickups out of their pool and still on their way to the player.
inline std::vector<game::CollectibleController*> Drops() {
  std::vector<game::CollectibleController*> out;
  for (auto* pickup : engine::FindObjectsOfType<game::CollectibleController>())
    if (!pickup->insidePool) out.push_back(pickup);
  return out;
}
// What those pickups carry, as "path xN".
inline std::multiset<std::string> DroppedItems(const std::vector<game::CollectibleController*>& drops) {
  std::multiset<std::string> items;
  for (const auto* d : drops)
    items.insert((d->carriedItems.data ? d->carriedItems.data->path() : "none") + " x" +
                 std::to_string(d->carriedItems.amount));
  return items;
}

inline game::Item<game::ItemSO> ItemOf(const char* path, int amount) {
  return {amount, engine::Content::LoadAsset<game::ItemSO>(path)};
}

class EnemyTest : public playertest::PlayerTest {
 protected:
  void PrepareContent() override {
    // Only the enemies a test makes itself, unless it is about the maps' own.
    if (!withSpawners)
      for (const char* map : {"prefabs/map_forest.prefab.json", "prefabs/map_caves.prefab.json"}) {
        nlohmann::json doc = engine::Content::ReadJson(map);
        auto& children = doc["root"]["children"];
        for (auto it = children.begin(); it != children.end();)
          it = it->value("name", "").starts_with("Spawner_") ? children.erase(it) : it + 1;
        WriteContent(map, doc.dump());
      }
    // A brain that stays where it is put, for measuring.
    WriteContent("prefabs/brain_still.prefab.json",
                 R"({"root": {"id": 1, "name": "StillBrain", "components": [{"type": "AggressiveBrain", "chaseStartRange": -1}]}})");
  }

  void SetUp() override {
    PlayerTest::SetUp();
    maps->LoadMap(0);
    Step(4);
    pools = zelto::PoolingManager::instance.Get();
    ASSERT_NE(pools, nullptr);
    // Without the maps' spawners the game's pooler makes fewer pools than these tests use.
    for (const char* recipe : {"pools/enemy_wolf", "pools/enemy_hare", "pools/enemy_bear", "pools/enemy_hit_fx",
                               "pools/enemy_death_fx", "pools/collectible"}) {
      auto* r = engine::Content::LoadAsset<zelto::PoolRecipe>(recipe);
      if (!pools->HasPool(r)) pools->CreatePool(r, nullptr);
    }
    system = game::EnemyUpdateSystem::instance.Get();
    ASSERT_NE(system, nullptr);
    // The player's bow would shoot the enemies these tests measure.
    if (!withAttack)
      if (auto* attack = player->GetComponent<game::PlayerAttack>()) attack->SetEnabled(false);
  }

  // The forest's kinds, with the stats a spawner gives them.
  static game::MobConfig Wolf() {
    return Config("wolf", "brain_wolf", 30, 6, 3, 1, {ItemOf("items/meat", 2), ItemOf("items/fang", 1)});
  }
  static game::MobConfig Hare() { return Config("hare", "brain_hare", 15, 0, 2.5f, 1, {ItemOf("items/meat", 1), ItemOf("items/hide", 1)}); }
  static game::MobConfig Bear() {
    return Config("bear", "brain_bear", 400, 15, 3.2f, 0.8f,
                  {ItemOf("items/meat", 10), ItemOf("items/hide", 3), ItemOf("items/trophy_cache", 1)});
  }
  static game::MobConfig Still() {
    game::MobConfig c = Wolf();
    c.brainPrefab = engine::Content::LoadPrefab("brain_still")->GetComponent<game::BaseBrain>();
    return c;
  }
  static game::MobConfig Config(const char* kind, const char* brain, float health, float damage, float speed,
                                float attackSpeed, std::vector<game::Item<game::ItemSO>> drops) {
    game::MobConfig c;
    c.mobRecipe = engine::Content::LoadAsset<zelto::PoolRecipe>(std::string("pools/enemy_") + kind);
    c.brainPrefab = engine::Content::LoadPrefab(brain)->GetComponent<game::BaseBrain>();
    c.health = health;
    c.damage = damage;
    c.moveSpeed = speed;
    c.attackSpeedMultiplier = attackSpeed;
    c.droppedItems = std::move(drops);
    return c;
  }

  // What a spawner does: a point on the mesh, an enemy from its pool, its life started.
  game::EnemyPoolable* Spawn(const game::MobConfig& config, engine::Vector3 at) {
    const engine::Vector3 p = game::Vector3Extensions::ToNavMesh(at);
    auto* enemy = pools->Request<game::EnemyPoolable>(config.mobRecipe.Get());
    if (!enemy || !enemy->Initialize(p, p, config)) return nullptr;
    return enemy;
  }
  // Each overrider's "_pulse" one frame into each half of a 0.05 s flash, over the first five.
  std::vector<std::vector<float>> PulseTraces(const std::vector<engine::Ref<zelto::ZeltoMaterialOverrider>>& overriders) {
    std::vector<std::vector<float>> traces(overriders.size());
    for (int frames : {1, 3, 3, 3, 3}) {
      Step(frames);
      for (size_t i = 0; i < overriders.size(); ++i) traces[i].push_back(overriders[i]->GetPulse());
    }
    return traces;
  }
  // The instances of that recipe's pool now out of it.
  std::vector<zelto::StandardPoolable*> OutOf(const char* recipe) const {
    const zelto::Pool* pool = pools->GetPool(engine::Content::LoadAsset<zelto::PoolRecipe>(recipe));
    std::vector<zelto::StandardPoolable*> out;
    for (auto* p : engine::FindObjectsOfType<zelto::StandardPoolable>())
      if (pool && p->pool == pool && !p->insidePool) out.push_back(p);
    return out;
  }
  // A point `offset` from the player, horizontally.
  engine::Vector3 NearPlayer(engine::Vector3 offset) const { return movement->position + offset; }

  bool withSpawners = false;  // keep the maps' spawners
  bool withAttack = false;    // the player shoots
  zelto::PoolingManager* pools = nullptr;
  game::EnemyUpdateSystem* system = nullptr;
};

}  // namespace enemytest

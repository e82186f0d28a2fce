#pragma once
// The game scene with the player on the forest map, the enemies' pools made as the game's pooler
// will make them, a stand-in collectible that records what it was handed, and spawning as a
// spawner does it.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/content.h"
#include "engine/core/type_info.h"
#include "foundation/pooling/pooling_manager.h"
#include "game/combat/player_attack.h"
#include "game/enemies/aggressive_brain.h"
#include "game/enemies/collectible.h"
#include "game/enemies/coward_brain.h"
#include "game/enemies/enemy_poolable.h"
#include "game/enemies/enemy_update_system.h"
#include "game/player/player_test.h"
#include "game/world/vector3_extensions.h"

namespace enemytest {

// Records every hand-out; returns to its pool at once.
class TestCollectible : public zelto::StandardPoolable, public game::ICollectible {
  ENGINE_OBJECT(TestCollectible, zelto::StandardPoolable)
 public:
  struct Drop {
    engine::Vector3 landing;
    engine::Vector3 start;
    std::string item;
    int amount;
  };
  static std::vector<Drop>& Drops() {
    static std::vector<Drop> drops;
    return drops;
  }
  void Initialize(const engine::Vector3& landingPoint, const game::Item<game::ItemSO>& item) override {
    Drops().push_back({landingPoint, transform()->position(), item.data ? item.data->path() : "", item.amount});
  }
};

inline game::Item<game::ItemSO> ItemOf(const char* path, int amount) {
  return {amount, engine::Content::LoadAsset<game::ItemSO>(path)};
}

class EnemyTest : public playertest::PlayerTest {
 protected:
  void PrepareContent() override {
    engine::TypeRegistry::Add<TestCollectible>();
    TestCollectible::Drops().clear();
    WriteContent("prefabs/test_collectible.prefab.json",
                 R"({"root": {"id": 1, "name": "TestCollectible", "components": [{"type": "TestCollectible"}]}})");
    WriteContent("assets/pools/test_collectible.asset.json",
                 R"({"type": "PoolRecipe", "startingPoolSize": 8, "poolablePrefab": {"prefab": "test_collectible"}})");
    // The drops go to a stand-in that records them.
    for (const char* kind : {"wolf", "hare", "bear", "spitter", "lobber", "bat", "nightmare"}) {
      const std::string file = std::string("prefabs/enemy_") + kind + ".prefab.json";
      nlohmann::json doc = engine::Content::ReadJson(file);
      for (auto& c : doc["root"]["components"])
        if (c["type"] == "EnemyItemDropper") c["collectibleRecipe"] = {{"asset", "pools/test_collectible"}};
      WriteContent(file, doc.dump());
    }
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
                               "pools/enemy_death_fx", "pools/test_collectible"}) {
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
  // A point `offset` from the player, horizontally.
  engine::Vector3 NearPlayer(engine::Vector3 offset) const { return movement->position + offset; }

  bool withSpawners = false;  // keep the maps' spawners
  bool withAttack = false;    // the player shoots
  zelto::PoolingManager* pools = nullptr;
  game::EnemyUpdateSystem* system = nullptr;
};

}  // namespace enemytest

/*
 * Tests when a spawner wakes, sleeps, fills its slots and reports bad entries. PrepareContent
 * writes the JSON in spawnerComponent into the forest map before SetUp looks the spawner up, so a
 * fixture that needs other entries changes that string in its constructor or before it calls the
 * base PrepareContent. The tests then move the player with PlacePlayer, step the game and read
 * spawnSlots, mostly through Live. The distances matter: below 40 the spawner wakes, from 45 it
 * sleeps, and in between it keeps its state.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "combat_test.h"
#include "engine/core/application.h"
#include "engine/core/find.h"
#include "engine/gizmos/gizmos.h"
#include "game/enemies/aggressive_brain.h"
#include "game/enemies/spawner.h"

using namespace engine;

namespace {

// One spawner in the middle of the forest, from `spawnerComponent`, the maps' own spawners gone.
class SpawnerTest : public combattest::CombatTest {
 protected:
  SpawnerTest() { withAttack = false; }

  void PrepareContent() override {
    // The base goes first, so the map is read as the base has left it and this change is not
    // overwritten.
    CombatTest::PrepareContent();
    nlohmann::json doc = Content::ReadJson("prefabs/map_forest.prefab.json");
    doc["root"]["children"].push_back({{"id", 900}, {"name", "TestSpawner"},
                                       {"transform", {{"localPosition", {0, 0, 5}}}},
                                       {"components", {nlohmann::json::parse(spawnerComponent)}}});
    WriteContent("prefabs/map_forest.prefab.json", doc.dump());
  }

  void SetUp() override {
    CombatTest::SetUp();
    spawner = FindObjectOfType<game::Spawner>();
    ASSERT_NE(spawner, nullptr) << log.Dump();
    // PlacePlayer measures from this point. Its shares of 0.6 and 0.8 form a vector of length 1,
    // so a distance of 10 becomes an offset of (6, 0, 8), which is 10 long.
    here = spawner->transform()->position();
  }

  // The player this far from the spawner, horizontally.
  void PlacePlayer(float distance) { movement->Warp(here + Vector3(distance * 0.6f, 0, distance * 0.8f)); }

  // Counts the slots that hold an enemy at the moment; a slot whose enemy died or was disposed of
  // stays in the list but is empty.
  [[nodiscard]] int Live() const {
    int n = 0;
    for (const auto& slot : spawner->spawnSlots) n += slot.enemy ? 1 : 0;
    return n;
  }

  // Builds the JSON of one spawnArgs entry. The count, radius and delay are written unchecked, so
  // that BadSpawnerTest can pass values a spawner must refuse; the rest is a fixed wolf with 30
  // health.
  static std::string Entry(int count, float radius, float delay) {
    return R"({"count": )" + std::to_string(count) + R"(, "radius": )" + std::to_string(radius) +
           R"(, "respawnDelay": )" + std::to_string(delay) +
           R"(, "config": {"mobRecipe": {"asset": "pools/enemy_wolf"}, "brainPrefab": {"prefab": "brain_wolf"},
                "health": 30, "damage": 6, "moveSpeed": 3, "attackSpeedMultiplier": 1}})";
  }

  // Gives 2 + 1 = 3 slots with a largest radius of 10. This initializer runs before the
  // constructor bodies of derived fixtures, which can therefore replace it.
  std::string spawnerComponent =
      R"({"type": "Spawner", "spawnArgs": [)" + Entry(2, 10, 3) + "," + Entry(1, 6, 3) + "]}";
  game::Spawner* spawner = nullptr;
  Vector3 here;
};

TEST_F(SpawnerTest, ItWakesBelowFortySleepsAtFortyFiveAndStaysPutInBetween) {
  EXPECT_FLOAT_EQ(spawner->largestRadius, 10.0f);
  ASSERT_EQ(spawner->spawnSlots.size(), 3u);
  EXPECT_TRUE(spawner->active);
  PlacePlayer(46);  // it woke with the player at the map's start
  Step(2);
  ASSERT_TRUE(spawner->hibernating);
  PlacePlayer(42);
  Step(3);
  EXPECT_TRUE(spawner->hibernating) << "42 is beyond the wake distance";
  EXPECT_EQ(Live(), 0);
  PlacePlayer(39.5f);
  Step();
  EXPECT_FALSE(spawner->hibernating);
  EXPECT_EQ(Live(), 3) << "waking fills every slot at once";
  PlacePlayer(42);
  Step(3);
  EXPECT_FALSE(spawner->hibernating) << "42 is inside the sleep distance";
  // The pointers are taken while the slots are full, because going to sleep empties them.
  std::vector<game::EnemyPoolable*> enemies;
  for (const auto& slot : spawner->spawnSlots) enemies.push_back(slot.enemy.Get());
  PlacePlayer(45.5f);
  Step();
  EXPECT_TRUE(spawner->hibernating);
  EXPECT_EQ(Live(), 0);
  for (auto* enemy : enemies) EXPECT_TRUE(enemy->insidePool);
  // Longer than the respawn delay of 3, so a timer running during sleep would have refilled the
  // slots.
  StepSeconds(5);
  EXPECT_EQ(Live(), 0) << "asleep, slots do not count down";
}

// In development runs a spawner marks itself: red asleep, green awake, a circle per entry.
TEST_F(SpawnerTest, ItsMarkersShowWhetherItIsAwake) {
  // The flag is static and not part of the fixture, so it is put back below once both sets of
  // colours have been copied.
  Application::SetIsDevelopmentBuild(true);
  auto markerColours = [this] {
    std::vector<Color> colours;
    for (const GizmoCommand& g : Gizmos::drawn()) colours.push_back(g.color);
    return colours;
  };
  PlacePlayer(46);
  Step(2);
  ASSERT_TRUE(spawner->hibernating);
  const std::vector<Color> asleep = markerColours();
  PlacePlayer(39.5f);
  Step(2);
  ASSERT_FALSE(spawner->hibernating);
  const std::vector<Color> awake = markerColours();
  Application::SetIsDevelopmentBuild(false);
  const auto count = [](const std::vector<Color>& cs, const Color& c) { return std::count(cs.begin(), cs.end(), c); };
  // 18 chords of the entry's circle, in the spawner's colour of the moment.
  EXPECT_GE(count(asleep, Color(1, 0, 0, 1)), 18);
  EXPECT_EQ(count(asleep, Color(0, 1, 0, 1)), 0);
  EXPECT_GE(count(awake, Color(0, 1, 0, 1)), 18);
  EXPECT_EQ(count(awake, Color(1, 0, 0, 1)), 0);
}

TEST_F(SpawnerTest, AChasingEnemyKeepsItAwakeUntilItGivesUp) {
  PlacePlayer(39.5f);
  Step();
  ASSERT_EQ(Live(), 3);
  game::EnemyPoolable* chaser = spawner->spawnSlots[0].enemy.Get();
  chaser->unit->TakeDamage(1);  // a hit makes it chase for a while
  Step();
  auto* brain = dynamic_cast<game::AggressiveBrain*>(chaser->brain.Get());
  ASSERT_NE(brain, nullptr);
  ASSERT_FALSE(brain->CanHibernate());
  PlacePlayer(46);
  Step(3);
  // At 46 the player is past the sleep distance, so the chase alone is what keeps the spawner
  // awake.
  EXPECT_FALSE(spawner->hibernating) << "a chasing enemy vetoes sleep";
  // The spawner may dispose of the chaser in the very step in which its brain gives up, so being
  // in the pool also ends the wait.
  ASSERT_TRUE(RunUntil([&] { return brain->CanHibernate() || chaser->insidePool; }, 60 * 10));
  Step(2);
  EXPECT_TRUE(spawner->hibernating);
  EXPECT_EQ(Live(), 0);
}

TEST_F(SpawnerTest, AKilledEnemysSlotIsRefilledOnceTheDelayHasPassed) {
  PlacePlayer(39.5f);
  Step();
  game::EnemyPoolable* victim = spawner->spawnSlots[2].enemy.Get();
  ASSERT_NE(victim, nullptr);
  victim->unit->TakeDamage(1000);
  // There is no Step after the damage: the slot is emptied by the death itself.
  EXPECT_EQ(spawner->spawnSlots[2].enemy.Get(), nullptr);
  StepSeconds(2.9);
  EXPECT_EQ(spawner->spawnSlots[2].enemy.Get(), nullptr);
  // 2.9 of the 3 seconds have passed, so the refill is due after 0.1 more; the 20 steps leave some
  // slack.
  ASSERT_TRUE(RunUntil([&] { return spawner->spawnSlots[2].enemy.Get() != nullptr; }, 20));
  EXPECT_GT(spawner->spawnSlots[2].enemy->unit->GetCurrentHealth(), 0.0f);
  EXPECT_EQ(spawner->spawnSlots[2].respawnTimer, 0.0f);
  EXPECT_EQ(Live(), 3);
}

TEST_F(SpawnerTest, GoingBackToTheBaseDisposesEveryEnemy) {
  PlacePlayer(10);
  Step();
  std::vector<game::EnemyPoolable*> enemies;
  for (const auto& slot : spawner->spawnSlots) enemies.push_back(slot.enemy.Get());
  ASSERT_EQ(enemies.size(), 3u);
  maps->LoadBase();
  // Checked without a Step, so the enemies have to be back in the pool by the time LoadBase
  // returns.
  for (auto* enemy : enemies) EXPECT_TRUE(enemy->insidePool);
  EXPECT_FALSE(spawner->active);
}

TEST_F(SpawnerTest, SpawnedEnemiesStandOnTheMeshAroundTheSpawner) {
  PlacePlayer(10);
  Step();
  for (const auto& slot : spawner->spawnSlots) {
    const Vector3 p = slot.enemy->transform()->position();
    const Vector3 snapped = game::Vector3Extensions::ToNavMesh(p);
    EXPECT_LT((p - snapped).Magnitude(), 0.05f);
    // Height is left out, and the extra 0.5 allows for the shift when a random point is snapped to
    // the mesh.
    EXPECT_LE(Vector3(p.x - here.x, 0, p.z - here.z).Magnitude(), slot.args.radius + 0.5f);
    // The anchor is the spawner's own position, not the point where the enemy came out.
    EXPECT_EQ(slot.enemy->anchor, here);
  }
}

class UnhibernatingSpawnerTest : public SpawnerTest {
 protected:
  UnhibernatingSpawnerTest() {
    // The respawn delay of 300 is far longer than the test, so an enemy after three steps shows
    // that the first fill does not wait for it.
    spawnerComponent = R"({"type": "Spawner", "disableHibernating": true, "spawnArgs": [)" + Entry(1, 2, 300) + "]}";
  }
};

TEST_F(UnhibernatingSpawnerTest, ItFillsAtOnceAndNeverSleeps) {
  PlacePlayer(500);
  Step(3);
  EXPECT_EQ(Live(), 1);
  StepSeconds(2);
  EXPECT_FALSE(spawner->hibernating);
  EXPECT_EQ(Live(), 1);
}

class BadSpawnerTest : public SpawnerTest {
 protected:
  BadSpawnerTest() {
    // Three entries are bad, by a count of -1, a radius of -2 and a count of 1000. The good one
    // comes last, so it yields its slot only if the spawner carries on past the others.
    spawnerComponent = R"({"type": "Spawner", "spawnArgs": [)" + Entry(-1, 2, 3) + "," + Entry(1, -2, 3) + "," +
                       Entry(1000, 2, 3) + "," + Entry(1, 2, 3) + "]}";
  }
};

TEST_F(BadSpawnerTest, EntriesThatWouldBreakTheGameAreSkippedWithOneErrorEach) {
  // The entries are checked while the map loads in SetUp, so the errors are already in the log.
  const std::string errors = log.Dump();
  EXPECT_NE(errors.find("'TestSpawner': spawnArgs[0].count: -1"), std::string::npos) << errors;
  EXPECT_NE(errors.find("'TestSpawner': spawnArgs[1].radius"), std::string::npos) << errors;
  EXPECT_NE(errors.find("'TestSpawner': spawnArgs[2].count: 1000"), std::string::npos) << errors;
  EXPECT_EQ(spawner->spawnSlots.size(), 1u);
  PlacePlayer(10);
  Step();
  EXPECT_EQ(Live(), 1);
}

}  // namespace

namespace {

// A map entry whose recipe has no template: its pool cannot be made, the others still are.
class BrokenRecipeTest : public SpawnerTest {
 protected:
  void PrepareContent() override {
    WriteContent("assets/pools/broken.asset.json", R"({"type": "PoolRecipe", "startingPoolSize": 2})");
    std::string entry = Entry(1, 2, 3);
    // Only the recipe's path in the text is swapped; the brain and the numbers stay valid, so the
    // error can only concern mobRecipe.
    entry.replace(entry.find("pools/enemy_wolf"), std::string("pools/enemy_wolf").size(), "pools/broken");
    spawnerComponent = R"({"type": "Spawner", "spawnArgs": [)" + entry + "," + Entry(1, 2, 3) + "]}";
    // Called last, because it parses spawnerComponent into the map and would otherwise use the
    // default entries.
    SpawnerTest::PrepareContent();
  }
};

TEST_F(BrokenRecipeTest, TheBadRecipeIsLoggedAndTheOtherPoolsAreMade) {
  const std::string errors = log.Dump();
  EXPECT_NE(errors.find("SmartPooler on 'SmartPooler': pool of 'pools/broken' not made"), std::string::npos) << errors;
  EXPECT_TRUE(pools->HasPool(Content::LoadAsset<zelto::PoolRecipe>("pools/enemy_wolf")));
  EXPECT_TRUE(pools->HasPool(Content::LoadAsset<zelto::PoolRecipe>("pools/player_arrow")));
  EXPECT_TRUE(pools->HasPool(Content::LoadAsset<zelto::PoolRecipe>("pools/enemy_nightmare")));
  EXPECT_NE(errors.find("'TestSpawner': spawnArgs[0].config.mobRecipe"), std::string::npos) << errors;
  // The broken entry gives no slot, and the one left belongs to the second entry.
  EXPECT_EQ(spawner->spawnSlots.size(), 1u);
}

}  // namespace

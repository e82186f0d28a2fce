/*
 * Tests how nightmares are timed, capped, looted and cleared as the torch's light changes. SetUp
 * gives the manager round limits and waits until it is active; a test then sets the light with
 * SetLight, steps the game and reads the manager's activeEnemies, lastSpawnTime and messageShown.
 * With light limits 2 to 6 and delays 1 to 5, the delay between the limits is the light less one.
 * Enemies are pooled, so tests keep plain pointers to them and read insidePool after the manager
 * has let them go.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "combat_test.h"
#include "engine/core/find.h"
#include "engine/core/time.h"
#include "game/enemies/enemy_movement.h"
#include "game/enemies/nightmare_spawn_manager.h"
#include "game/player/player_bag.h"
#include "game/ui/popups/toast_message_popup.h"

using namespace engine;

namespace {

class NightmareTest : public combattest::CombatTest {
 protected:
  // The base constructor has already set this to true; this body runs after it, so false is what
  // SetUp finds.
  NightmareTest() { withAttack = false; }

  void SetUp() override {
    CombatTest::SetUp();
    manager = game::NightmareSpawnManager::instance.Get();
    ASSERT_NE(manager, nullptr);
    manager->lightLimits = Vector2(2, 6);
    manager->spawnDelays = Vector2(1, 5);
    manager->maxCount = 3;
    unit->SetInvincible(true);  // the nightmares bite; a dead player would stop them
    StepSeconds(1.1);  // a map counts after a second
    ASSERT_TRUE(manager->active) << log.Dump();
  }

  // Pins the torch at this lit range (the player stands still, so the fuel stays).
  void SetLight(float range) {
    // Inverts the straight line from fuel to range: with a minimum of 2 and a maximum of 10, a
    // range of 4 would need a quarter of the full fuel. Setting currentValue as well leaves no gap
    // for the range to ease over.
    const float full = game::StatManager::instance->GetStat(game::StatManager::StatType::LightLifetime)->GetValue();
    const float max = game::StatManager::instance->GetStat(game::StatManager::StatType::LightMaxRange)->GetValue();
    torch->remainingDistance = full * (range - torch->minimumRange) / (max - torch->minimumRange);
    torch->range.currentValue = range;
    Step();
    ASSERT_NEAR(torch->GetRange(), range, 0.02f);
  }

  [[nodiscard]] std::string Toast() const {
    auto* toast = game::ToastMessagePopup::instance.Get();
    return toast && toast->messageLabel ? toast->messageLabel->text : "";
  }

  game::NightmareSpawnManager* manager = nullptr;
};

TEST_F(NightmareTest, TheDelayFollowsTheLightBetweenItsLimits) {
  struct Case {
    float range, delay;
  };
  // Light 4 is halfway from 2 to 6, so its delay is halfway from 1 to 5, which is 3; light 1 lies
  // below the lower limit and is held at the delay of 1.
  for (const Case c : {Case{6, 5}, Case{4, 3}, Case{2, 1}, Case{1, 1}}) EXPECT_FLOAT_EQ(manager->SpawnDelay(c.range), c.delay);
  manager->lightLimits = Vector2(4, 4);
  EXPECT_FLOAT_EQ(manager->SpawnDelay(4), 1.0f) << "equal limits take the shorter delay";
}

TEST_F(NightmareTest, NothingSpawnsAndNoWarningAboveTheUpperLimit) {
  SetLight(6.01f);
  // Longer than the longest delay of 5, so a spawn that was merely late would show up here.
  StepSeconds(6);
  EXPECT_TRUE(manager->activeEnemies.empty());
  EXPECT_FALSE(manager->messageShown);
  EXPECT_NE(Toast(), game::NightmareSpawnManager::kWarning);
}

TEST_F(NightmareTest, DimLightSpawnsAtItsDelayFourUnitsOutUpToTheMaximum) {
  // Taken before the light drops, because the first spawn falls at the later of this moment and 3:
  // dimmed at 2.5 it comes near 3, dimmed at 3.5 it comes at once.
  const float dimmed = Time::time();
  SetLight(4);
  EXPECT_EQ(Toast(), game::NightmareSpawnManager::kWarning) << "warned before anything spawns";
  ASSERT_TRUE(RunUntil([&] { return !manager->activeEnemies.empty(); }, 60 * 4));
  // The last spawn counts as at 0: the first comes once the delay has passed since the start.
  EXPECT_NEAR(manager->lastSpawnTime, std::max(dimmed, 3.0f), 0.05f);
  ASSERT_EQ(manager->activeEnemies.size(), 1u);
  game::EnemyPoolable* first = manager->activeEnemies[0].Get();
  const Vector3 from = movement->position;
  EXPECT_NEAR(Vector3(first->anchor.x - from.x, 0, first->anchor.z - from.z).Magnitude(), 4.0f, 1e-3f);
  const float health = game::StatManager::instance->GetStat(game::StatManager::StatType::Health)->GetValue();
  EXPECT_FLOAT_EQ(first->unit->GetMaxHealth(), manager->playerHealthMultiplier * health);
  EXPECT_FLOAT_EQ(first->activeConfig.damage, manager->playerDamageMultiplier * health);

  const float t0 = manager->lastSpawnTime;
  ASSERT_TRUE(RunUntil([&] { return manager->activeEnemies.size() == 2; }, 60 * 4));
  EXPECT_NEAR(manager->lastSpawnTime - t0, 3.0f, 0.05f);
  StepSeconds(3.1);
  ASSERT_EQ(manager->activeEnemies.size(), 3u);
  StepSeconds(4);
  EXPECT_EQ(manager->activeEnemies.size(), 3u) << "no more than maxCount";
  EXPECT_EQ(game::CombatTally::Get().nightmaresSpawned, 3);
  // Over 4 seconds have passed since the third spawn and the delay is 3, so a single step is
  // enough to replace the dead one.
  manager->activeEnemies[0]->unit->TakeDamage(1e6f);
  Step();
  EXPECT_EQ(manager->activeEnemies.size(), 3u) << "the waiting timer was not advanced: a gap is filled at once";
}

TEST_F(NightmareTest, AKilledNightmareDropsItsShadowEssenceIntoTheBag) {
  SetLight(3);
  ASSERT_TRUE(RunUntil([&] { return !manager->activeEnemies.empty(); }, 60 * 4));
  Step();  // its start step
  ASSERT_TRUE(enemytest::Drops().empty());
  manager->activeEnemies[0]->unit->TakeDamage(1e6f);
  EXPECT_EQ(enemytest::DroppedItems(enemytest::Drops()), (std::multiset<std::string>{"items/shadow_essence x1"}));
  ASSERT_TRUE(RunUntil([&] { return !player->bag->carriedItems.empty(); }, 120));
  EXPECT_EQ(player->bag->carriedItems[0].data->path(), "items/shadow_essence");
}

TEST_F(NightmareTest, ABonfireClearsThemInTheSameFrameAndReArmsTheWarning) {
  SetLight(2);
  StepSeconds(2.1);
  ASSERT_GE(manager->activeEnemies.size(), 2u);
  // Copied out first, because the event empties activeEnemies before Raise returns.
  std::vector<game::EnemyPoolable*> enemies;
  for (auto& e : manager->activeEnemies) enemies.push_back(e.Get());
  torch->EnteredBonfireEvent.Raise();
  EXPECT_TRUE(manager->activeEnemies.empty());
  for (auto* e : enemies) EXPECT_TRUE(e->insidePool);
  EXPECT_FALSE(manager->messageShown);
  EXPECT_TRUE(manager->active);
}

TEST_F(NightmareTest, TheBaseStopsThemAndAMapLeftWithinASecondNeverActivates) {
  SetLight(3);
  ASSERT_TRUE(RunUntil([&] { return !manager->activeEnemies.empty(); }, 60 * 4));
  game::EnemyPoolable* nightmare = manager->activeEnemies[0].Get();
  maps->LoadBase();
  EXPECT_TRUE(nightmare->insidePool);
  EXPECT_FALSE(manager->active);
  StepSeconds(1.5);  // the old map goes
  maps->LoadMap(1);
  // Half a second is short of the second a map needs to count; the two seconds after LoadBase
  // would reveal an activation still waiting.
  StepSeconds(0.5);
  maps->LoadBase();
  StepSeconds(2);
  EXPECT_FALSE(manager->active) << "the activation was stopped with the base";
  EXPECT_TRUE(manager->activeEnemies.empty());
}

}  // namespace

/*
 * Checks the project's own items, upgrades and manager prefab against each other, rather than
 * files written by the test. Assets are found by listing their folders, so a newly added file is
 * covered without a change here. The prefab has to be instantiated before the managers' static
 * instances, and the stats they hold, can be used.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "engine/core/content.h"
#include "game/inventory/inventory_manager.h"
#include "game/inventory/stat_manager.h"
#include "game/inventory/upgrade_so.h"
#include "inventory_test_support.h"

using namespace game;

namespace {

class ProgressContent : public testsupport::InventoryTest {
 protected:
  // The switch to the project's content comes after the base setup, which prepares the engine and
  // registers the game types that loading relies on.
  void SetUp() override {
    InventoryTest::SetUp();
    UseProjectContent();
  }
  // Turns file names into load paths by cutting the 11 characters of ".asset.json", so
  // meat.asset.json under items becomes "items/meat". Subfolders are not searched, and the order
  // of the result is unspecified.
  std::vector<std::string> AssetsUnder(const std::string& folder) {
    std::vector<std::string> out;
    for (auto& entry : std::filesystem::directory_iterator(engine::Content::Root() / "assets" / folder)) {
      std::string file = entry.path().filename().string();
      out.push_back(folder + "/" + file.substr(0, file.size() - std::string(".asset.json").size()));
    }
    return out;
  }
};

TEST_F(ProgressContent, PrefabBringsBothManagersWithNineStatsAndTheStartingItems) {
  engine::Instantiate(engine::Content::LoadPrefab("progress_managers"));
  ASSERT_TRUE(InventoryManager::instance);
  ASSERT_TRUE(StatManager::instance);
  EXPECT_EQ(log.CountOfType(engine::LogType::Error), 0) << log.Dump();

  std::set<int> types;
  for (auto& stat : StatManager::instance->stats) {
    types.insert(int(stat.type));
    // With no levels stored yet each stat stands at level 0, where its value equals its base
    // value.
    EXPECT_FLOAT_EQ(stat.GetValue(), stat.baseValue);
  }
  // Nine distinct types among exactly nine entries means no type is listed twice.
  EXPECT_EQ(types.size(), 9u);
  EXPECT_EQ(StatManager::instance->stats.size(), 9u);

  Item<ResourceItemSO> gold = InventoryManager::Resources::GetAvailable(ResourceType::Gold);
  ASSERT_TRUE(gold.data);
  EXPECT_GT(gold.amount, 0);
  auto* meat = engine::Content::LoadAsset<ItemSO>("items/meat");
  EXPECT_GT(InventoryManager::instance->GetItem(meat).amount, 0);

  // The tutorial's first upgrade (torch fuel) must be affordable with the starting items alone.
  for (const std::string& path : AssetsUnder("upgrades")) {
    auto* upgrade = engine::Content::LoadAsset<UpgradeSO>(path);
    if (upgrade->statType != StatManager::StatType::LightLifetime) continue;
    // Entry 0 is the price of the first level. Indexing it is fine because an upgrade without
    // levels does not load.
    EXPECT_LE(upgrade->requirements[0].goldAmount, gold.amount);
    EXPECT_TRUE(upgrade->requirements[0].items.empty());
  }
}

TEST_F(ProgressContent, EveryItemAndUpgradeLoadsAndEachStatHasOneUpgrade) {
  for (const std::string& path : AssetsUnder("items"))
    EXPECT_NO_THROW((void)engine::Content::LoadAsset<ItemSO>(path)) << path;
  // The upgrades are compared with the stats of the live StatManager, so the prefab must be in the
  // scene before the loop.
  engine::Instantiate(engine::Content::LoadPrefab("progress_managers"));
  std::set<int> upgraded;
  for (const std::string& path : AssetsUnder("upgrades")) {
    UpgradeSO* upgrade = nullptr;
    ASSERT_NO_THROW(upgrade = engine::Content::LoadAsset<UpgradeSO>(path)) << path;
    EXPECT_TRUE(upgraded.insert(int(upgrade->statType)).second) << path << " upgrades a stat twice";
    EXPECT_FALSE(upgrade->header.empty()) << path;
    // Armor is a percentage of damage taken away: its top level must leave some damage.
    const StatManager::Stat* stat = StatManager::instance->GetStat(upgrade->statType);
    ASSERT_NE(stat, nullptr) << path;
    if (upgrade->statType == StatManager::StatType::Armor) {
      // Each requirement buys one level, so their number is the top level. For a stat that adds 4
      // per level to a base of 3, 24 requirements give 99 and pass, while 25 give 103 and fail.
      EXPECT_LT(stat->GetValueForLevel(int(upgrade->requirements.size())), 100.0f);
    }
  }
  // Since no stat was repeated and each one exists in the manager, nine entries here mean that
  // none of its nine stats lacks an upgrade.
  EXPECT_EQ(upgraded.size(), 9u);
}

}  // namespace

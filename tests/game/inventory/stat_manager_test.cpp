/*
 * Covers how a stat's value follows from its level, and how levels are stored and announced. The
 * formula is tested on bare Stat values with the level passed in. The rest opens a StatManager,
 * which ties its stats to a save file keyed by the name of the stat type. Unlike the inventory,
 * raising a level writes the file at once, so these tests never step time.
 */
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "game/inventory/stat_manager.h"
#include "inventory_test_support.h"

using namespace game;
using StatType = StatManager::StatType;
using Calculation = StatManager::Calculation;

namespace {

// Sets only what content would configure. The level is no part of it, as it comes from the saved
// data.
StatManager::Stat MakeStat(StatType type, Calculation calculation, float baseValue, float multiplier) {
  StatManager::Stat stat;
  stat.type = type;
  stat.calculation = calculation;
  stat.baseValue = baseValue;
  stat.multiplier = multiplier;
  return stat;
}

struct ValueCase {
  Calculation calculation;
  float baseValue, multiplier;
  int level;
  float expected;
};

class StatValue : public ::testing::TestWithParam<ValueCase> {};

TEST_P(StatValue, FollowsItsCalculation) {
  const ValueCase& c = GetParam();
  EXPECT_FLOAT_EQ(MakeStat(StatType::Speed, c.calculation, c.baseValue, c.multiplier).GetValueForLevel(c.level), c.expected);
}

// Exponential is base times multiplier to the power of the level: 2 * 1.5 * 1.5 = 4.5.
// Multiplicative is base plus multiplier times level: 2 + 1.5 * 2 = 5, and 0 + 4 * 10 = 40. Level
// 0 gives the base value either way. The last row casts a number that is no known calculation,
// which yields 0.
INSTANTIATE_TEST_SUITE_P(Formulas, StatValue,
                         ::testing::Values(ValueCase{Calculation::Exponential, 2, 1.5f, 2, 4.5f},
                                           ValueCase{Calculation::Multiplicative, 2, 1.5f, 2, 5},
                                           ValueCase{Calculation::Exponential, 7, 3, 0, 7},
                                           ValueCase{Calculation::Multiplicative, 7, 3, 0, 7},
                                           ValueCase{Calculation::Multiplicative, 0, 4, 10, 40},
                                           ValueCase{Calculation(5), 2, 1.5f, 2, 0}));

class Stats : public testsupport::InventoryTest {
 protected:
  // The stats have to be in place before activation, when the creation step runs.
  StatManager* Open(std::vector<StatManager::Stat> stats) {
    auto* manager = MakeInactive<StatManager>("Stats");
    manager->stats = std::move(stats);
    Activate();
    return manager;
  }
  std::string File() { return ReadData("qv_stat_levels.zelto").value_or("(none)"); }
};

// Opening creates the file with an empty list. A stat without an entry counts as level 0 and gets
// no entry until it is raised. Asking for a type that was not configured gives null.
TEST_F(Stats, FreshInstallStartsEveryStatAtItsBaseValue) {
  StatManager* manager = Open({MakeStat(StatType::Health, Calculation::Exponential, 100, 1.1f),
                               MakeStat(StatType::Armor, Calculation::Multiplicative, 3, 4)});
  EXPECT_EQ(File(), R"({"data":[]})");
  EXPECT_EQ(manager->GetStat(StatType::Health)->GetLevel(), 0);
  EXPECT_FLOAT_EQ(manager->GetStat(StatType::Health)->GetValue(), 100);
  EXPECT_FLOAT_EQ(manager->GetStat(StatType::Armor)->GetValue(), 3);
  EXPECT_EQ(manager->GetStat(StatType::Damage), nullptr);
}

TEST_F(Stats, StoredLevelsAreReadAndUnknownKeysLeftAlone) {
  // Level 2 gives 10 + 5 * 2 = 20. "Bogus" matches no stat, yet it must survive the next write
  // with its value and position, so saving may not rebuild the file from the configured stats
  // alone.
  WriteData("qv_stat_levels.zelto", R"({"data":[{"value":4,"key":"Bogus"},{"value":2,"key":"Damage"}]})");
  StatManager* manager = Open({MakeStat(StatType::Damage, Calculation::Multiplicative, 10, 5)});
  StatManager::Stat* damage = manager->GetStat(StatType::Damage);
  EXPECT_EQ(damage->GetLevel(), 2);
  EXPECT_FLOAT_EQ(damage->GetValue(), 20);
  damage->IncreaseLevel();
  EXPECT_EQ(File(), R"({"data":[{"value":4,"key":"Bogus"},{"value":3,"key":"Damage"}]})");
}

TEST_F(Stats, IncreaseLevelStoresAtOnceAndAnnouncesTheNewValue) {
  StatManager* manager = Open({MakeStat(StatType::Speed, Calculation::Multiplicative, 5, 0.5f)});
  StatManager::Stat* speed = manager->GetStat(StatType::Speed);
  std::vector<float> heard;
  speed->LeveledUpEvent.Subscribe([&](StatManager::Stat* s) {
    EXPECT_EQ(s, speed);
    heard.push_back(s->GetValue());
  });
  speed->IncreaseLevel();
  speed->IncreaseLevel();
  EXPECT_EQ(File(), R"({"data":[{"value":2,"key":"Speed"}]})");
  EXPECT_EQ(heard, (std::vector<float>{5.5f, 6.0f}));
}

// The level is kept per type, not per entry, so raising the second Armor entry also shows on the
// first, and the file holds a single record. A lookup by type returns the first entry in the list,
// here the one with base 1.
TEST_F(Stats, EntriesOfTheSameTypeShareOneLevel) {
  StatManager* manager = Open({MakeStat(StatType::Armor, Calculation::Multiplicative, 1, 1),
                               MakeStat(StatType::Armor, Calculation::Multiplicative, 10, 10)});
  EXPECT_FLOAT_EQ(manager->GetStat(StatType::Armor)->baseValue, 1);
  manager->stats[1].IncreaseLevel();
  EXPECT_EQ(manager->stats[0].GetLevel(), 1);
  EXPECT_EQ(File(), R"({"data":[{"value":1,"key":"Armor"}]})");
}

// A failed write does not undo the level: 100 + 10 * 1 = 110 still applies. The pause is what
// triggers the new attempt, so the file has to be unblocked before it.
TEST_F(Stats, LevelWhoseWriteFailedIsSavedWhenTheAppPauses) {
  StatManager* manager = Open({MakeStat(StatType::Health, Calculation::Multiplicative, 100, 10)});
  BlockData("qv_stat_levels.zelto");
  manager->GetStat(StatType::Health)->IncreaseLevel();
  EXPECT_TRUE(log.Contains("SaveToDisk errored out: ")) << log.Dump();
  EXPECT_FLOAT_EQ(manager->GetStat(StatType::Health)->GetValue(), 110) << "the level stays raised in memory";
  UnblockData("qv_stat_levels.zelto");
  engine::Engine::SetApplicationPaused(true);
  EXPECT_EQ(File(), R"({"data":[{"value":1,"key":"Health"}]})");
}

}  // namespace

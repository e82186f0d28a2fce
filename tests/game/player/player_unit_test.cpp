/*
 * Checks how the player's health answers hits, heals, armour, death and upgrades. The fixture
 * turns the unit's events and its damage number hook into lines of text in one shared list, so a
 * test can compare values and order together. A freshly started unit takes no damage, so tests
 * load a map through EnterMap before they hit it. That call also empties the list, leaving what
 * the test itself causes.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "player_test.h"

using namespace engine;
using playertest::PlayerTest;

namespace {

class HealthTest : public PlayerTest {
 protected:
  void SetUp() override {
    PlayerTest::SetUp();
    unit->CurrentHealthUpdatedEvent.Subscribe([this](float h) { road.push_back("health " + Number(h)); });
    unit->DamagedEvent.Subscribe([this](game::PlayerUnit::HealthChangeArgs* a) {
      road.push_back("damaged " + Number(a->previousHealth) + " " + Number(a->healthChange));
    });
    unit->HealedEvent.Subscribe([this](game::PlayerUnit::HealthChangeArgs* a) {
      road.push_back("healed " + Number(a->previousHealth) + " " + Number(a->healthChange));
    });
    unit->DeathEvent.Subscribe([this] { road.push_back("death"); });
    unit->showDamageNumber = [this](float value, const Vector3&, float size, const Color& color) {
      road.push_back("number " + Number(value) + " " + Number(size) + (color == Color(1, 0, 0, 1) ? " red" : " ?"));
    };
  }
  // %g drops trailing zeros, so 100 is written as "100" and 92.5 as "92.5", which the expected
  // texts rely on.
  static std::string Number(float v) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", v);
    return text;
  }
  // With the multiplier at 0 the base value acts as the armour in percent: 25 turns a hit of 10
  // into 7.5. Recalculate has to follow the two writes.
  void SetArmor(float value) {
    auto* armor = game::StatManager::instance->GetStat(game::StatManager::StatType::Armor);
    armor->baseValue = value;
    armor->multiplier = 0;
    armor->Recalculate();
  }
  // Loading the map ends the starting invincibility. The clear comes last, so events raised on the
  // way in don't reach a test's expected list.
  void EnterMap() {
    maps->LoadMap(0);
    Step();
    road.clear();
  }
  std::vector<std::string> road;
};

TEST_F(HealthTest, FullAFrameAfterStartAndInvincibleUntilTheFirstMap) {
  EXPECT_FLOAT_EQ(unit->GetCurrentHealth(), unit->GetMaxHealth());
  EXPECT_FLOAT_EQ(unit->GetMaxHealth(), 100.0f);
  road.clear();
  unit->TakeDamage(30);
  EXPECT_FLOAT_EQ(unit->GetCurrentHealth(), 100.0f);
  EXPECT_TRUE(road.empty());
  EnterMap();
  unit->TakeDamage(30);
  EXPECT_FLOAT_EQ(unit->GetCurrentHealth(), 70.0f);
  unit->invincible = true;
  unit->TakeDamage(30);
  EXPECT_FLOAT_EQ(unit->GetCurrentHealth(), 70.0f);
}

TEST_F(HealthTest, ArmourCutsTheHitAndTheNumberShowsTheCutHit) {
  SetArmor(25);
  EnterMap();
  unit->TakeDamage(10);
  // 10 less 25 percent is 7.5, and 100 - 7.5 leaves 92.5. The event and the number both carry the
  // cut hit, not the 10 asked for.
  EXPECT_EQ(road, (std::vector<std::string>{"health 92.5", "damaged 100 7.5", "number 7.5 1.25 red"}));
}

TEST_F(HealthTest, HitsTooSmallOrNotFiniteChangeNothing) {
  struct Case {
    const char* name;
    float armor, damage;
  };
  // Armour of 150 would turn 50 into 50 * (1 - 1.5) = -25, a heal, if the result weren't refused.
  // No case changes health, so they can share one map.
  const Case cases[] = {{"below a hundredth", 0, 0.005f},
                        {"armour of 100", 100, 50},
                        {"armour above 100", 150, 50},
                        {"not a number", 0, std::numeric_limits<float>::quiet_NaN()},
                        {"infinite", 0, std::numeric_limits<float>::infinity()},
                        {"negative", 0, -20}};
  EnterMap();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetArmor(c.armor);
    road.clear();
    unit->TakeDamage(c.damage);
    EXPECT_FLOAT_EQ(unit->GetCurrentHealth(), 100.0f);
    EXPECT_TRUE(road.empty());
  }
}

TEST_F(HealthTest, AListenerMayChangeTheHitBeforeItLands) {
  EnterMap();
  unit->AboutToTakeDamageEvent.Subscribe([](game::PlayerUnit::HealthChangeArgs* a) { a->healthChange *= 2; });
  unit->TakeDamage(10);
  EXPECT_FLOAT_EQ(unit->GetCurrentHealth(), 80.0f);
  unit->AboutToTakeDamageEvent.Subscribe([](game::PlayerUnit::HealthChangeArgs* a) {
    a->healthChange = std::numeric_limits<float>::quiet_NaN();
  });
  // Both listeners are still subscribed. Doubling a NaN gives a NaN too, so the outcome doesn't
  // hang on which runs first.
  unit->TakeDamage(10);
  EXPECT_FLOAT_EQ(unit->GetCurrentHealth(), 80.0f) << "a broken change is ignored like a broken hit";
}

TEST_F(HealthTest, AKillingHitRaisesHealthDamageAndDeathOnceAndTheHealBringsBackToIdle) {
  EnterMap();
  unit->TakeDamage(250);
  // Health stops at 0, yet the event and the number report the full 250.
  EXPECT_EQ(road, (std::vector<std::string>{"health 0", "damaged 100 250", "death", "number 250 1.25 red"}));
  road.clear();
  unit->TakeDamage(10);
  EXPECT_TRUE(road.empty()) << "the dead take no hits";
  Animator* animator = player->animator->animator.Get();
  ASSERT_NE(animator, nullptr);
  StepSeconds(0.5);
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Death"));

  // Heal also works on the dead: it starts from 0 and revives.
  unit->Heal(40);
  EXPECT_EQ(road, (std::vector<std::string>{"health 40", "healed 0 40"}));
  StepSeconds(0.5);
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Locomotion"));
}

TEST_F(HealthTest, HealsCapAtMaxHealthAndReportTheRequestedAmount) {
  EnterMap();
  unit->TakeDamage(30);
  road.clear();
  unit->Heal(0.009f);
  unit->Heal(std::numeric_limits<float>::quiet_NaN());
  unit->Heal(std::numeric_limits<float>::infinity());
  EXPECT_TRUE(road.empty());
  unit->Heal(500);
  // 70 + 500 is capped at 100, while the event keeps the 500.
  EXPECT_EQ(road, (std::vector<std::string>{"health 100", "healed 70 500"}));
}

TEST_F(HealthTest, TheBaseRefillsHealthAndAHealthUpgradeFillsToTheNewMaximum) {
  EnterMap();
  unit->TakeDamage(60);
  maps->LoadBase();
  EXPECT_FLOAT_EQ(unit->GetCurrentHealth(), 100.0f);
  // Cleared by hand so the next hit lands in the base too.
  unit->invincible = false;
  unit->TakeDamage(50);
  game::StatManager::instance->GetStat(game::StatManager::StatType::Health)->IncreaseLevel();
  EXPECT_FLOAT_EQ(unit->GetMaxHealth(), 112.0f);
  // From 50 the upgrade fills to 112; adding just the gain of 12 would give 62.
  EXPECT_FLOAT_EQ(unit->GetCurrentHealth(), 112.0f);
}

}  // namespace

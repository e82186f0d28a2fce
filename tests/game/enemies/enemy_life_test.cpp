/*
 * Follows enemies through their life: out of the pool, chasing, attacking, being hit, dying,
 * dropping items and being used again. The tests get an enemy through Spawn, then either step the
 * scene and let its brain act or call its unit, movement, events and animator parts directly.
 * Damage goes in through TakeDamage, which raises the events, shows a label and on death returns
 * the enemy to its pool before the call ends, so those results are read without a step. Other
 * tests cover refused configs, the rounding of meat, the health bar and the single attack.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

#include "engine/animation/animator.h"
#include "engine/core/find.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/ui/text.h"
#include "enemy_test.h"
#include "game/enemies/damage_text_poolable.h"
#include "game/enemies/enemy_animation_events.h"
#include "game/enemies/enemy_animator.h"
#include "game/enemies/enemy_health_bar.h"
#include "game/enemies/enemy_item_dropper.h"
#include "game/enemies/enemy_movement.h"
#include "game/enemies/enemy_unit.h"

using namespace engine;
using enemytest::EnemyTest;
using enemytest::Drops;
using enemytest::DroppedItems;

namespace {

// The texts of the damage labels out of their pool.
std::vector<std::string> ShownLabels() {
  std::vector<std::string> texts;
  for (auto* label : FindObjectsOfType<game::DamageTextPoolable>())
    if (!label->insidePool && label->counter) texts.push_back(label->counter->text);
  return texts;
}

TEST_F(EnemyTest, AWolfOnTheForestChasesAttacksTakesHitsDiesAndDrops) {
  game::EnemyPoolable* wolf = Spawn(Wolf(), NearPlayer(Vector3(4.5f, 0, 0)));
  ASSERT_NE(wolf, nullptr) << log.Dump();
  auto* brain = dynamic_cast<game::AggressiveBrain*>(wolf->brain.Get());
  ASSERT_NE(brain, nullptr);
  ASSERT_TRUE(RunUntil([&] { return brain->currentState == game::AggressiveBrain::State::Chase; }, 30)) << log.Dump();
  ASSERT_TRUE(RunUntil([&] { return brain->currentState == game::AggressiveBrain::State::Attack; }, 300));
  const float before = unit->GetCurrentHealth();
  // The wait stops at the first loss of health, so the difference below is one bite, and it must
  // equal the damage of 6 in Wolf().
  ASSERT_TRUE(RunUntil([&] { return unit->GetCurrentHealth() < before; }, 300)) << "the wolf never bit";
  EXPECT_FLOAT_EQ(before - unit->GetCurrentHealth(), 6.0f);

  wolf->unit->TakeDamage(10);
  EXPECT_FLOAT_EQ(wolf->unit->GetCurrentHealth(), 20.0f);
  // 30 - 10 leaves 20, so 25 kills. The label must read "25", the hit as passed, and not the 20
  // that was left.
  wolf->unit->TakeDamage(25);
  EXPECT_TRUE(wolf->insidePool);
  EXPECT_EQ(wolf->brain.Get(), nullptr);
  const auto labels = ShownLabels();
  EXPECT_NE(std::find(labels.begin(), labels.end(), "10"), labels.end());
  EXPECT_NE(std::find(labels.begin(), labels.end(), "25"), labels.end());
  const auto drops = Drops();
  // A multiset makes the order in which the pickups are found irrelevant. The contents are the two
  // entries of droppedItems in Wolf(), one pickup for each entry.
  EXPECT_EQ(DroppedItems(drops), (std::multiset<std::string>{"items/meat x2", "items/fang x1"}));
  for (const auto* d : drops) {
    // Each pickup is to land at height 1 and within 4 units of the wolf, measured horizontally;
    // the 1e-4 allows for float rounding.
    EXPECT_FLOAT_EQ(d->end.y, 1.0f);
    EXPECT_LE(playertest::Flat(d->end - wolf->transform()->position()), 4.0f + 1e-4f);
  }
  Step(2);
  EXPECT_EQ(system->count(), 0);
}

TEST_F(EnemyTest, AKillingHitRaisesOnlyDeathWithTheHitAsPassedAndShowsIt) {
  struct Case {
    float health, hit;
    const char* shown;
  };
  // The first case is the boundary, where a hit equal to the health kills. The second overshoots:
  // 50 on a health of 10 is reported and shown as 50, with 10 as the health before.
  for (const Case c : {Case{30, 30, "30"}, Case{10, 50, "50"}}) {
    game::MobConfig config = Hare();
    config.health = c.health;
    game::EnemyPoolable* hare = Spawn(config, NearPlayer(Vector3(8, 0, 0)));
    ASSERT_NE(hare, nullptr) << log.Dump();
    std::vector<std::string> road;
    // Both handlers write to the same list, so a list holding only the death entry proves that no
    // damage event came before or after it.
    hare->unit->DamageTakenEvent.Subscribe([&](game::EnemyUnit::DamageEventArgs) { road.push_back("damaged"); });
    hare->unit->DeathEvent.Subscribe([&](game::EnemyUnit::DamageEventArgs a) {
      road.push_back("death " + std::to_string(int(a.takenDamage)) + " " + std::to_string(int(a.healthBefore)));
    });
    hare->unit->TakeDamage(c.hit);
    EXPECT_EQ(road, std::vector<std::string>{"death " + std::to_string(int(c.hit)) + " " + std::to_string(int(c.health))});
    EXPECT_TRUE(hare->insidePool);
    bool found = false;
    for (auto* label : FindObjectsOfType<game::DamageTextPoolable>())
      if (!label->insidePool && label->counter->text == c.shown) {
        found = true;
        EXPECT_EQ(label->counter->color, Color(1, 1, 1, 1));
        EXPECT_EQ(label->transform()->localScale(), Vector3(1, 1, 1));
      }
    EXPECT_TRUE(found) << c.shown;
    // A dead enemy takes no more hits.
    hare->unit->TakeDamage(5);
    EXPECT_EQ(road.size(), 1u);
  }
}

TEST_F(EnemyTest, AThrowingDeathHandlerStillDisposesTheEnemyAndReachesTheCaller) {
  game::EnemyPoolable* hare = Spawn(Hare(), NearPlayer(Vector3(8, 0, 0)));
  ASSERT_NE(hare, nullptr);
  hare->unit->DeathEvent.Subscribe([](game::EnemyUnit::DamageEventArgs) { throw std::runtime_error("handler broke"); });
  // The exception has to come out of TakeDamage, yet the enemy must already be back in its pool
  // without its brain. The clean-up therefore cannot depend on the handlers returning normally.
  EXPECT_THROW(hare->unit->TakeDamage(100), std::runtime_error);
  EXPECT_TRUE(hare->insidePool);
  EXPECT_EQ(hare->brain.Get(), nullptr);
  EXPECT_FALSE(ShownLabels().empty());
}

TEST_F(EnemyTest, AReusedEnemyStartsClean) {
  game::EnemyPoolable* wolf = Spawn(Wolf(), NearPlayer(Vector3(9, 0, 0)));
  ASSERT_NE(wolf, nullptr);
  Step(2);
  // Leave it mid-attack with its agent turned off and pushed, then put it back.
  wolf->movement->agent->SetUpdateRotation(false);
  wolf->movement->agent->SetVelocity(Vector3(5, 0, 0));
  wolf->events->AttackStartTrigger();
  wolf->movement->SetSpeedMultiplier(0);
  // 12 from 30 leaves 18, so the full 30 checked after reuse can only come from a refill.
  wolf->unit->TakeDamage(12);
  wolf->Dispose();
  ASSERT_TRUE(wolf->insidePool);
  game::EnemyPoolable* again = nullptr;
  // Requests go on until the pool gives out this same wolf, because a different instance would
  // prove nothing about left-over state.
  for (int i = 0; i < 40 && again != wolf; ++i) {
    again = Spawn(Wolf(), NearPlayer(Vector3(9, 0, 0)));
    if (again && again != wolf) again->Dispose();
  }
  ASSERT_EQ(again, wolf) << "the pool never handed the same wolf out again";
  EXPECT_TRUE(wolf->movement->agent->updateRotation());
  EXPECT_EQ(wolf->movement->agent->velocity(), Vector3::zero);
  EXPECT_FALSE(wolf->events->inAttackAnimation);
  EXPECT_FLOAT_EQ(wolf->movement->GetSpeedMultiplier(), 1.0f);
  EXPECT_FLOAT_EQ(wolf->unit->GetCurrentHealth(), 30.0f);
  EXPECT_FLOAT_EQ(wolf->animator->animator->GetFloat("AttackSpeed"), 1.0f);
}

TEST_F(EnemyTest, BadConfigsAreRefusedNamingTheField) {
  struct Case {
    const char* field;
    std::function<void(game::MobConfig&)> spoil;
  };
  // Zero health is refused. The NaN case needs its own check, since a test such as damage < 0 is
  // false for NaN. Zero damage is allowed, as Hare() has it.
  const Case cases[] = {
      {"health", [](game::MobConfig& c) { c.health = 0; }},
      {"damage", [](game::MobConfig& c) { c.damage = std::nanf(""); }},
      {"damage", [](game::MobConfig& c) { c.damage = -1; }},
      {"brainPrefab", [](game::MobConfig& c) { c.brainPrefab = nullptr; }},
  };
  for (const Case& c : cases) {
    game::MobConfig config = Wolf();
    c.spoil(config);
    // Cleared before each spawn, so that the entries read below belong to this case alone.
    log.Clear();
    EXPECT_EQ(Spawn(config, NearPlayer(Vector3(9, 0, 0))), nullptr) << c.field;
    // One error, naming the field.
    for (const LogEntry& e : log.entries())
      if (e.type == LogType::Error) {
        EXPECT_NE(e.message.find(std::string("config ") + c.field + ":"), std::string::npos) << e.message;
      }
    // The loop above passes when no error was logged at all; this line catches that.
    EXPECT_TRUE(log.Contains(std::string("config ") + c.field + ":")) << log.Dump();
  }
  // The recipe cases ask Problem() directly, because Spawn requests from the pool of the recipe
  // before the config is looked at.
  game::MobConfig none = Wolf();
  none.mobRecipe = nullptr;
  EXPECT_EQ(none.Problem().rfind("mobRecipe:", 0), 0u);
  game::MobConfig notEnemy = Wolf();
  notEnemy.mobRecipe = Content::LoadAsset<zelto::PoolRecipe>("pools/collectible");
  EXPECT_NE(notEnemy.Problem().find("not an EnemyPoolable"), std::string::npos);
  Step(2);
  // An enemy whose Initialize failed must not stay registered with the update system.
  EXPECT_EQ(system->count(), 0);
}

TEST_F(EnemyTest, MeatIsScaledInSinglePrecisionAndRoundedHalfToEven) {
  struct Case {
    float stat;
    int amount, expected;
  };
  // Halves go to the even neighbour: 1.5 x 3 = 4.5 gives 4, 1.5 x 5 = 7.5 gives 8, 0.5 x 5 = 2.5
  // gives 2 and 0.5 x 7 = 3.5 gives 4. Rounding halves up would give 5 and 3 for the first and
  // third of these.
  for (const Case c : {Case{1.5f, 3, 4}, Case{1.5f, 5, 8}, Case{1.0f, 7, 7}, Case{0.5f, 5, 2}, Case{0.5f, 7, 4}})
    EXPECT_EQ(game::EnemyItemDropper::ScaledMeat(c.stat, c.amount), c.expected) << c.stat << " x " << c.amount;
}

TEST_F(EnemyTest, TheHealthBarShowsOnlyAfterASurvivedHit) {
  game::EnemyPoolable* wolf = Spawn(Wolf(), NearPlayer(Vector3(9, 0, 0)));
  auto* bar = wolf->GetComponentInChildren<game::EnemyHealthBar>();
  ASSERT_NE(bar, nullptr);
  Step(2);
  EXPECT_FALSE(bar->visible);
  wolf->unit->TakeDamage(10);
  // The bar's ratio is given 40 frames to come near 20 / 30, hence the tolerance.
  Step(40);
  EXPECT_TRUE(bar->visible);
  EXPECT_NEAR(bar->ratio.currentValue, 20.0f / 30.0f, 0.05f);

  game::EnemyPoolable* other = Spawn(Wolf(), NearPlayer(Vector3(-9, 0, 0)));
  auto* otherBar = other->GetComponentInChildren<game::EnemyHealthBar>();
  Step(2);
  // 30 is the wolf's whole health, so its first hit is also its last and the bar must stay hidden.
  other->unit->TakeDamage(30);
  Step(40);
  EXPECT_FALSE(otherBar->visible);
}

TEST_F(EnemyTest, AnAttackOnceOffScreenGivesUpAfterAboutThreeSeconds) {
  game::EnemyPoolable* wolf = Spawn(Wolf(), NearPlayer(Vector3(25, 0, 0)));  // off screen
  ASSERT_NE(wolf, nullptr);
  Step(2);
  Animator* animator = wolf->animator->animator.Get();
  // The test sends neither attack event, so only a time limit can turn "Move" back on. It is still
  // off after 2.5 s and on after 3.1 s, which puts the limit between the two.
  wolf->animator->TriggerAttackOnce();
  StepSeconds(2.5);
  EXPECT_FALSE(animator->isVisible());
  EXPECT_FALSE(animator->GetBool("Move"));
  StepSeconds(0.6);
  EXPECT_TRUE(animator->GetBool("Move"));
}

TEST_F(EnemyTest, AnAttackOnceSeesStartAndEndInOneStep) {
  game::EnemyPoolable* wolf = Spawn(Wolf(), NearPlayer(Vector3(9, 0, 0)));
  Step(2);
  Animator* animator = wolf->animator->animator.Get();
  wolf->animator->TriggerAttackOnce();
  // Start and end both arrive before the next step. Code that only looked at inAttackAnimation
  // once a frame would miss the attack and keep waiting, so the pair has to be remembered.
  wolf->events->AttackStartTrigger();
  wolf->events->AttackEndTrigger();
  Step();
  EXPECT_TRUE(animator->GetBool("Move"));
}

}  // namespace

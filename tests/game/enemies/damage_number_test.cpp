/*
 * Exercises the floating damage labels and two kinds of enemy projectile in the scene that
 * EnemyTest sets up. The label tests make the DamageCounterManager show something, directly or
 * through a hit on the player, and then search the scene for the label it took from its pool. The
 * projectile tests request a shot from its pool, initialise it and step the game until it lands or
 * goes back. Both read insidePool to tell an object in use from one that is waiting in its pool.
 */
#include <gtest/gtest.h>

#include "engine/core/find.h"
#include "engine/core/time.h"
#include "engine/platform/number_format.h"
#include "engine/ui/text.h"
#include "enemy_test.h"
#include "foundation/pooling/pooling_manager.h"
#include "game/enemies/damage_counter_manager.h"
#include "game/enemies/damage_text_poolable.h"
#include "game/enemies/enemy_area_projectile.h"
#include "game/enemies/enemy_projectile.h"

using namespace engine;
using enemytest::EnemyTest;

namespace {

class DamageNumberTest : public EnemyTest {
 protected:
  // The label is found by searching: it must be out of its pool, not past its dispose time and of
  // exactly this type, which leaves out derived types. If several qualify the last one found wins,
  // so a test that shows several in turn disposes each before the next. The result is null when
  // none qualifies.
  game::DamageTextPoolable* Shown(float number, Color color = Color(0, 0, 0, 0)) {
    auto* manager = game::DamageCounterManager::instance.Get();
    manager->Show(number, movement->position, 1, color);
    game::DamageTextPoolable* last = nullptr;
    for (auto* label : FindObjectsOfType<game::DamageTextPoolable>())
      if (!label->insidePool && label->disposeTimestamp >= Time::time() && label->GetType().name == std::string("DamageTextPoolable"))
        last = label;
    return last;
  }
};

TEST_F(DamageNumberTest, NumbersShowAtMostTwoDecimalsWithAPointInEveryLanguage) {
  struct Case {
    float number;
    char separator;
    const char* text;
  };
  // 12.346 rounds to 12.35, while 12.5 gets no padding zero and 12 no point. The last two cases
  // set a comma as the separator and still expect a point.
  for (const Case c : {Case{12, '.', "12"}, Case{12.5f, '.', "12.5"}, Case{12.346f, '.', "12.35"},
                       Case{12.5f, ',', "12.5"}, Case{12.346f, ',', "12.35"}}) {
    NumberFormat::SetDecimalSeparator(c.separator);
    game::DamageTextPoolable* label = Shown(c.number);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->counter->text, c.text) << c.number << " with '" << c.separator << "'";
    label->Dispose();
  }
}

TEST_F(DamageNumberTest, NoColourMeansWhiteAndAnyAlphaIsShownOpaque) {
  struct Case {
    Color given, shown;
  };
  // The all-zero colour is also the default argument of Shown, and it comes out white. The third
  // case goes in with alpha 0.2 and comes out with alpha 1.
  for (const Case c : {Case{Color(0, 0, 0, 0), Color(1, 1, 1, 1)}, Case{Color(1, 0, 0, 1), Color(1, 0, 0, 1)},
                       Case{Color(0, 1, 0, 0.2f), Color(0, 1, 0, 1)}}) {
    game::DamageTextPoolable* label = Shown(7, c.given);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->counter->color, c.shown);
    label->Dispose();
  }
}

TEST_F(DamageNumberTest, ALabelIsOpaqueThenFadesAndGoesAfterItsShowTime) {
  game::DamageTextPoolable* label = Shown(3);
  ASSERT_NE(label, nullptr);
  // The sample times below are worked out from these two values. The fade starts at 1.0 - 0.4 =
  // 0.6 s, so 0.58 s is still opaque, and at 0.8 s half of the fade has passed, which gives alpha
  // 0.5.
  ASSERT_FLOAT_EQ(label->showTime, 1.0f);
  ASSERT_FLOAT_EQ(label->fadeTime, 0.4f);
  const float start = Time::time();
  const float y0 = label->transform()->localPosition().y;
  RunUntil([&] { return Time::time() - start >= 0.58f; });
  EXPECT_FLOAT_EQ(label->counter->color.a, 1.0f);
  EXPECT_GT(label->transform()->localPosition().y, y0);
  RunUntil([&] { return Time::time() - start >= 0.8f; });
  EXPECT_NEAR(label->counter->color.a, 0.5f, 0.05f);
  RunUntil([&] { return Time::time() - start > 1.0f; });
  Step();
  EXPECT_TRUE(label->insidePool);
}

TEST_F(DamageNumberTest, ThePlayersHitsShowThroughTheHookUntilTheManagerGoes) {
  ASSERT_TRUE(bool(unit->showDamageNumber));
  unit->TakeDamage(10);
  bool red = false;
  for (auto* label : FindObjectsOfType<game::DamageTextPoolable>())
    if (!label->insidePool && label->counter->text == "10") red = label->counter->color == Color(1, 0, 0, 1);
  EXPECT_TRUE(red);
  // DestroyImmediate takes effect at once, so the hook must already be empty on the next line,
  // without a step in between.
  Object::DestroyImmediate(game::DamageCounterManager::instance->gameObject());
  EXPECT_FALSE(bool(unit->showDamageNumber));
}

TEST_F(DamageNumberTest, DestroyedShowsTheWordAUnitHigher) {
  auto* manager = game::DamageCounterManager::instance.Get();
  manager->ShowDestroyed(movement->position);
  bool found = false;
  for (auto* label : FindObjectsOfType<game::DestroyedTextPoolable>())
    if (!label->insidePool) found = label->counter->text == "DESTROYED";
  EXPECT_TRUE(found);
}

class ProjectileTest : public EnemyTest {
 protected:
  void SetUp() override {
    EnemyTest::SetUp();
    // EnemyTest::SetUp does not make these two pools, and it has to run first because it sets the
    // pools pointer.
    for (const char* recipe : {"pools/enemy_spit_projectile", "pools/enemy_lobbed_projectile"})
      pools->CreatePool(Content::LoadAsset<zelto::PoolRecipe>(recipe), nullptr);
    Step();
  }
  template <class T>
  T* Fire(const char* recipe, Vector3 at) {
    return pools->Request<T>(Content::LoadAsset<zelto::PoolRecipe>(recipe),
                             [at](zelto::StandardPoolable* p) { p->transform()->SetPosition(at); });
  }
};

TEST_F(ProjectileTest, AnExpiredShotDealsNoDamageEvenOnThePlayerAndALiveOneHitsOnce) {
  auto* expired = Fire<game::EnemyProjectile>("pools/enemy_spit_projectile", movement->position);
  expired->Initialize(Vector3::forward, 20);
  // The shot sits on the player with its time just run out, so the next step could either hit or
  // expire. Unchanged health shows that expiry wins.
  expired->disposeTimestamp = Time::time() - 0.01f;
  const float before = unit->GetCurrentHealth();
  Step();
  EXPECT_TRUE(expired->insidePool);
  EXPECT_FLOAT_EQ(unit->GetCurrentHealth(), before);

  // This one starts two units behind the player along z and flies forward into them. A drop of
  // exactly 20 by the time it is back in its pool means a single hit.
  auto* live = Fire<game::EnemyProjectile>("pools/enemy_spit_projectile", movement->position + Vector3(0, 0, -2));
  live->Initialize(Vector3::forward, 20);
  ASSERT_TRUE(RunUntil([&] { return live->insidePool; }, 120));
  EXPECT_FLOAT_EQ(unit->GetCurrentHealth(), before - 20);
}

TEST_F(ProjectileTest, ALobbedShotHitsOnceOnLandingAndStaysTwoSeconds) {
  auto* lobbed = Fire<game::EnemyAreaProjectile>("pools/enemy_lobbed_projectile", movement->position + Vector3(5, 0, 0));
  lobbed->Initialize(movement->position, 15, 2);
  const float before = unit->GetCurrentHealth();
  const float start = Time::time();
  ASSERT_TRUE(RunUntil([&] { return lobbed->damaged; }, 200));
  EXPECT_FLOAT_EQ(unit->GetCurrentHealth(), before - 15);
  EXPECT_FALSE(lobbed->shadowMesh->activeSelf());
  // This is 1.5 s into the two-second stay: the shot is still out, and the health shows no second
  // hit.
  StepSeconds(1.5);
  EXPECT_FALSE(lobbed->insidePool);
  EXPECT_FLOAT_EQ(unit->GetCurrentHealth(), before - 15);
  ASSERT_TRUE(RunUntil([&] { return lobbed->insidePool; }, 60));
  // The whole time out of the pool is the flight plus the two-second stay, measured from just
  // after Initialize.
  EXPECT_NEAR(Time::time() - start, lobbed->travelDuration + 2.0f, 0.1f);
}

}  // namespace

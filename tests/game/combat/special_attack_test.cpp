/*
 * Runs enemy special attacks inside a real brain and frame loop and checks their timing, movement,
 * shots and damage. A fixture's constructor puts one component's JSON into attackComponent,
 * PrepareContent writes it into a brain prefab, and SpawnWith spawns a wolf with that brain, fills
 * enemy and brain, and returns the attack. Begin then forces the Special state, so it needs a
 * successful SpawnWith first. From there the tests step simulated time and sample the state
 * shortly before and after the moments at which it should change.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "combat_test.h"
#include "engine/core/find.h"
#include "game/enemies/aggressive_brain.h"
#include "game/enemies/charge_special_attack.h"
#include "game/enemies/enemy_area_projectile.h"
#include "game/enemies/enemy_movement.h"
#include "game/enemies/enemy_projectile.h"
#include "game/enemies/spit_area_special_attack.h"
#include "game/enemies/spit_projectile_special_attack.h"

using namespace engine;

namespace {

// The shots of a kind out of their pool.
template <class T>
std::vector<T*> Out() {
  // Pooled shots are objects too, so a search by type alone could count those waiting for reuse;
  // insidePool leaves just the ones in play.
  std::vector<T*> out;
  for (auto* p : FindObjectsOfType<T>())
    if (!p->insidePool) out.push_back(p);
  return out;
}

// Degrees from `from` to `to` about the vertical axis, with a sign.
float Yaw(Vector3 from, Vector3 to) {
  // For flat vectors c.y is the sine and the dot product the cosine of the angle, both scaled by
  // the same lengths, so atan2 needs no normalised input. From (0, 0, 1) to (1, 0, 0) c.y is 1 and
  // the dot is 0, which gives +90.
  const Vector3 c = Vector3::Cross(from, to);
  return std::atan2(c.y, Vector3::Dot(from, to)) * 57.2957795f;
}

// A brain that never chases by itself and carries one special attack, under test.
class SpecialAttackTest : public combattest::CombatTest {
 protected:
  SpecialAttackTest() { withAttack = false; }

  // Reads attackComponent, which is why the derived fixtures fill it in their constructors: by the
  // time a test body runs, the prefab is already written.
  void PrepareContent() override {
    CombatTest::PrepareContent();
    // A distance cannot be as low as -1, so no chase starts by range, and a delay of 1000 is far
    // longer than these tests run; the attack therefore starts when Begin says so. The attack sits
    // on a child, where GetComponentInChildren finds it, and the Marker has id 3 so that
    // attackComponent can point at it with {"ref": 3}.
    WriteContent("prefabs/brain_attack.prefab.json",
                 R"({"root": {"id": 1, "name": "AttackBrain", "components": [{"type": "AggressiveBrain",
                     "chaseStartRange": -1, "specialAttackDelay": [1000, 1000]}], "children": [
                     {"id": 2, "name": "Attack", "components": [)" + attackComponent + R"(],
                      "children": [{"id": 3, "name": "Marker"}]}]}})");
  }

  // A wolf with the attack brain, `offset` from the player, facing it.
  template <class T>
  T* SpawnWith(Vector3 offset) {
    game::MobConfig config = Wolf();
    config.brainPrefab = Content::LoadPrefab("brain_attack")->GetComponent<game::BaseBrain>();
    enemy = Spawn(config, NearPlayer(offset));
    // Returns null on a failed spawn and leaves brain unset, so a test has to assert the result
    // before it calls Begin.
    if (!enemy) return nullptr;
    Vector3 to = movement->position - enemy->transform()->position();
    // Without the height difference the enemy turns about the vertical axis alone and does not
    // tilt towards the player.
    to.y = 0;
    enemy->transform()->SetForward(to.Normalized());
    brain = dynamic_cast<game::AggressiveBrain*>(enemy->brain.Get());
    return enemy->brain->GetComponentInChildren<T>();
  }

  // Skips the chase timer that would otherwise choose the moment, so the times in the tests count
  // from this call.
  void Begin() { brain->SetState(game::AggressiveBrain::State::Special); }

  [[nodiscard]] Vector3 Flat(Vector3 v) const { return Vector3(v.x, 0, v.z); }

  std::string attackComponent;
  game::EnemyPoolable* enemy = nullptr;
  game::AggressiveBrain* brain = nullptr;
};

class ChargeTest : public SpecialAttackTest {
 protected:
  ChargeTest() { attackComponent = R"({"type": "ChargeSpecialAttack", "indicatorHolder": {"ref": 3}})"; }
};

TEST_F(ChargeTest, ItStandsWhileTheLaneGrowsThenChargesAlongItsFirstFacingAndHitsOnce) {
  auto* charge = SpawnWith<game::ChargeSpecialAttack>(Vector3(0, 0, 3));
  ASSERT_NE(charge, nullptr) << log.Dump();
  Step(3);
  EXPECT_FALSE(charge->indicatorHolder->gameObject()->activeSelf()) << "hidden outside an attack";
  // Read before Begin, because the attack sets the multiplier to 0 and has to restore this very
  // value at the end.
  const float multiplier = enemy->movement->GetSpeedMultiplier();
  const Vector3 start = enemy->transform()->position();
  const Vector3 facing = Flat(enemy->transform()->forward()).Normalized();
  const float health = unit->GetCurrentHealth();
  int hits = 0;
  unit->DamagedEvent.Subscribe([&](game::PlayerUnit::HealthChangeArgs*) { ++hits; });
  Begin();
  ASSERT_TRUE(charge->IsActive());
  StepSeconds(1.0);
  EXPECT_NEAR(charge->indicatorHolder->localScale().z, 4.0f, 0.1f) << "the lane reaches the charge's length";
  EXPECT_NEAR(charge->indicatorHolder->localScale().x, 2.0f, 1e-4f);
  // Now 1.2 s after Begin: the lane is full, yet the enemy still stands. The next wait brings it
  // to 1.5 s, when the charge is under way and its direction is fixed.
  StepSeconds(0.2);
  EXPECT_LT(Flat(enemy->transform()->position() - start).Magnitude(), 0.05f) << "still before the charge";
  EXPECT_FLOAT_EQ(enemy->movement->GetSpeedMultiplier(), 0.0f);
  StepSeconds(0.3);
  enemy->transform()->SetForward(Vector3::right);  // turning does not steer a running charge
  // The limit of 240 frames, about 4 s, makes a charge that does not end fail here instead of
  // hanging the test.
  ASSERT_TRUE(RunUntil([&] { return !charge->IsActive(); }, 60 * 4));
  const Vector3 moved = Flat(enemy->transform()->position() - start);
  // A dot product above 0.95 between unit vectors allows about 18 degrees of drift from the facing
  // saved before the attack. Had the turn to the right steered the charge, it would be far below
  // that.
  EXPECT_GT(Vector3::Dot(moved.Normalized(), facing), 0.95f);
  EXPECT_NEAR(moved.Magnitude(), 4.0f, 0.6f);
  // The player stands 3 units ahead and the charge covers about 4, so it runs through him; the
  // overlap may last several frames but must count as one hit.
  EXPECT_EQ(hits, 1);
  EXPECT_FLOAT_EQ(health - unit->GetCurrentHealth(), 6.0f);
  EXPECT_FLOAT_EQ(enemy->movement->GetSpeedMultiplier(), multiplier);
  EXPECT_TRUE(enemy->movement->agent->updateRotation());
  // The attack ends by itself, but the brain needs frames of its own to notice that and leave
  // Special.
  Step(2);
  EXPECT_NE(brain->currentState, game::AggressiveBrain::State::Special) << "handed back to the brain";
}

TEST_F(ChargeTest, AnEnemyPooledMidAttackComesBackWhole) {
  auto* charge = SpawnWith<game::ChargeSpecialAttack>(Vector3(0, 0, 3));
  ASSERT_NE(charge, nullptr);
  Step(2);
  Begin();
  StepSeconds(1.4);  // charging: rotation updates off
  ASSERT_FALSE(enemy->movement->agent->updateRotation());
  // The attack's own ending does not get to run here, so disposal has to undo the zero speed and
  // the disabled rotation; otherwise the next user of the pooled enemy would inherit them.
  enemy->Dispose();
  EXPECT_FLOAT_EQ(enemy->movement->GetSpeedMultiplier(), 1.0f);
  EXPECT_TRUE(enemy->movement->agent->updateRotation());
}

class AreaTest : public SpecialAttackTest {
 protected:
  AreaTest() {
    attackComponent = R"({"type": "SpitAreaSpecialAttack", "count": 3, "area": 3, "launchDelay": 0.5,
        "indicatorHolder": {"ref": 3}, "projectileRecipe": {"asset": "pools/enemy_lobbed_projectile"}})";
  }
  static std::vector<game::EnemyAreaProjectile*> Flying() { return Out<game::EnemyAreaProjectile>(); }
};

TEST_F(AreaTest, ThreeShotsHalfASecondApartAtOnePointAndTheMarkerStaysUntilTheLastLands) {
  auto* spit = SpawnWith<game::SpitAreaSpecialAttack>(Vector3(0, 0, 6));
  ASSERT_NE(spit, nullptr);
  // The pool is made from the recipe the spawned attack refers to, and before Begin, so that it
  // exists when the first shot is launched.
  pools->CreatePool(spit->projectileRecipe.Get(), nullptr);
  Step(2);
  // Saved before the attack, to show that the marker is placed where the player was at its start.
  const Vector3 stood = movement->position;
  Begin();
  StepSeconds(1.0);
  const Transform* marker = spit->indicatorHolder.Get();
  EXPECT_TRUE(marker->gameObject()->activeSelf());
  EXPECT_NEAR(marker->localScale().x, 6.0f, 0.15f) << "grows to twice the area";
  EXPECT_LT(Flat(marker->position() - stood).Magnitude(), 1e-3f) << "with followRatio 0 it stays where the player stood";
  // The samples at 1.3, 1.8 and 2.3 s after Begin see one, two and three shots, matching a
  // launchDelay of 0.5. The third count also relies on the first shot still being in flight.
  StepSeconds(0.25 + 0.05);
  EXPECT_EQ(Flying().size(), 1u);
  StepSeconds(0.5);
  EXPECT_EQ(Flying().size(), 2u);
  StepSeconds(0.5);
  ASSERT_EQ(Flying().size(), 3u);
  for (auto* p : Flying()) EXPECT_LT((p->target - spit->attackPosition).Magnitude(), 1e-4f);
  // Taken while the shots are out, since the landing time below depends on it.
  const float travel = Flying()[0]->travelDuration;
  // This is 2.65 s plus the travel time after Begin, and the last sample is at 2.95 s plus the
  // travel time; the marker has to vanish between the two.
  StepSeconds(0.5 + travel - 0.15);
  EXPECT_TRUE(marker->gameObject()->activeSelf()) << "until the last shot has landed";
  EXPECT_FLOAT_EQ(enemy->movement->GetSpeedMultiplier(), 1.0f) << "the enemy moves again after the volley";
  StepSeconds(0.3);
  EXPECT_FALSE(marker->gameObject()->activeSelf());
  EXPECT_FALSE(spit->IsActive());
}

class FanTest : public SpecialAttackTest {
 protected:
  FanTest() {
    attackComponent = R"({"type": "SpitProjectileSpecialAttack", "count": 5, "totalSpread": 60, "loops": 2.5,
        "loopDelay": 0.2, "projectileRecipe": {"asset": "pools/enemy_spit_projectile"}})";
  }
};

TEST_F(FanTest, FiveShotsSpanSixtyDegreesAndTwoAndAHalfLoopsGiveThreeVolleys) {
  auto* spit = SpawnWith<game::SpitProjectileSpecialAttack>(Vector3(0, 0, 8));
  ASSERT_NE(spit, nullptr);
  pools->CreatePool(spit->projectileRecipe.Get(), nullptr);
  Step(2);
  // The player is along -z from here, so this facing is about 90 degrees off and the angle check
  // below passes only if the attack turned the enemy.
  enemy->transform()->SetForward(Vector3::right);  // turned back toward the player while active
  Begin();
  // Late enough for the first volley and too early for the second, so exactly one fan is measured.
  StepSeconds(0.55);
  const auto first = Out<game::EnemyProjectile>();
  ASSERT_EQ(first.size(), 5u);
  const Vector3 f = Flat(enemy->transform()->forward()).Normalized();
  EXPECT_LT(Vector3::Angle(f, Flat(movement->position - enemy->transform()->position())), 1.0f);
  std::vector<float> angles;
  for (auto* p : first) angles.push_back(Yaw(f, p->direction));
  // The search by type promises no launch order, so the angles are sorted before they are
  // compared.
  std::sort(angles.begin(), angles.end());
  // Five shots leave four gaps, so 60 degrees gives steps of 60 / 4 = 15, from -30 to 30.
  const float expected[] = {-30, -15, 0, 15, 30};
  for (int i = 0; i < 5; ++i) EXPECT_NEAR(angles[size_t(i)], expected[i], 0.5f);
  ASSERT_TRUE(RunUntil([&] { return !spit->IsActive(); }, 120));
  // Loops 0, 1 and 2 all lie below 2.5, which makes three volleys of five shots.
  EXPECT_EQ(Out<game::EnemyProjectile>().size(), 15u);
}

class NoVolleyTest : public SpecialAttackTest {
 protected:
  NoVolleyTest() {
    attackComponent = R"({"type": "SpitProjectileSpecialAttack", "count": 3, "loops": 0, "initialDelay": 0.5,
        "projectileRecipe": {"asset": "pools/enemy_spit_projectile"}})";
  }
};

TEST_F(NoVolleyTest, LoopsZeroFiresNothingButStopsTheEnemyForTheDelay) {
  auto* spit = SpawnWith<game::SpitProjectileSpecialAttack>(Vector3(0, 0, 8));
  ASSERT_NE(spit, nullptr);
  pools->CreatePool(spit->projectileRecipe.Get(), nullptr);
  Step(2);
  Begin();
  // The samples at 0.4 and 0.6 s lie on either side of the initialDelay of 0.5. With no loop to
  // run, the attack has to end right after the delay and give the speed back.
  StepSeconds(0.4);
  EXPECT_TRUE(spit->IsActive());
  EXPECT_FLOAT_EQ(enemy->movement->GetSpeedMultiplier(), 0.0f);
  StepSeconds(0.2);
  EXPECT_FALSE(spit->IsActive());
  EXPECT_TRUE(Out<game::EnemyProjectile>().empty());
  EXPECT_FLOAT_EQ(enemy->movement->GetSpeedMultiplier(), 1.0f);
}

class BadChargeTest : public SpecialAttackTest {
 protected:
  // At speed 0 the charge would cover no distance, so its length could not be reached.
  BadChargeTest() { attackComponent = R"({"type": "ChargeSpecialAttack", "chargeSpeed": 0})"; }
};

TEST_F(BadChargeTest, AChargeThatCouldNeverEndIsNeverChosen) {
  auto* charge = SpawnWith<game::ChargeSpecialAttack>(Vector3(0, 0, 3));
  ASSERT_NE(charge, nullptr);
  // The component still exists on the prefab, as the pointer above shows, but the brain leaves it
  // out of its choices; Problem() names the field at fault.
  EXPECT_TRUE(brain->specialAttacks.empty());
  EXPECT_NE(charge->Problem().find("chargeSpeed"), std::string::npos);
}

}  // namespace

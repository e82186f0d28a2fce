/*
 * Checks the player's torch, whose fuel is a distance: a map load fills it to the lifetime stat,
 * walking uses it up and a bonfire refills it. The share left sets a target range that the light
 * eases towards, so the tests wait before reading the range but can read the fuel directly.
 * Bonfire contact is noticed in physics steps, so each warp in or out is followed by a short wait.
 * The bonfires are built by the tests, away from those of the map.
 */
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "game/player/bonfire_controller.h"
#include "player_test.h"

using namespace engine;
using playertest::PlayerTest;

namespace {

class TorchTest : public PlayerTest {
 protected:
  // Read afresh on each call, so expectations follow a stat that a test has changed.
  float Lifetime() const { return game::StatManager::instance->GetStat(game::StatManager::StatType::LightLifetime)->GetValue(); }
  float MaxRange() const { return game::StatManager::instance->GetStat(game::StatManager::StatType::LightMaxRange)->GetValue(); }
  // A bonfire trigger of radius 3 at `at`, as the maps carry them.
  static Collider* MakeBonfire(const Vector3& at) {
    GameObject* go = GameObject::Create("TestBonfire");
    go->transform()->SetPosition(at);
    auto* body = go->AddComponent<Rigidbody>();
    // Kinematic, so the bonfire stays where it is put while the player moves through it.
    body->SetIsKinematic(true);
    go->AddComponent<game::BonfireController>();
    auto* sphere = go->AddComponent<SphereCollider>();
    sphere->SetRadius(3);
    sphere->SetIsTrigger(true);
    return sphere;
  }
  // Far from every bonfire of the map.
  Vector3 Open() const { return maps->mapAnchor->position() + Vector3(-25, 0, 25); }
};

TEST_F(TorchTest, IsOffAtTheBaseAndLightsFullOnAMap) {
  EXPECT_FALSE(torch->lightHolder->gameObject()->activeSelf());
  EXPECT_EQ(torch->remainingDistance, 0.0f);
  maps->LoadMap(0);
  EXPECT_TRUE(torch->lightHolder->gameObject()->activeSelf());
  // No frame has passed, so the load itself must fill the torch.
  EXPECT_FLOAT_EQ(torch->remainingDistance, Lifetime());
  StepSeconds(2.0);
  EXPECT_NEAR(torch->GetRange(), MaxRange(), 0.05f);
  // The holder is scaled to the diameter plus 2: a range of 6 gives 14.
  EXPECT_NEAR(torch->lightHolder->localScale().x, 2 * torch->GetRange() + 2, 1e-4f);
}

TEST_F(TorchTest, BurnsWithTheDistanceWalkedAndStandingStillBurnsNothing) {
  maps->LoadMap(0);
  Step();
  movement->Warp(Open());
  StepSeconds(0.5);
  // The warp to the open spot came just before, so this also shows that a warp is not charged as
  // distance walked.
  EXPECT_FLOAT_EQ(torch->remainingDistance, Lifetime()) << "standing still";
  const Vector3 from = movement->position;
  HoldAndDrag({400, 0});
  StepSeconds(1.5);
  Release();
  StepSeconds(0.5);
  // The stick is held in one direction, so the straight line between the two points is as long as
  // the path walked.
  const float walked = playertest::Flat(movement->position - from);
  ASSERT_GT(walked, 3.0f);
  EXPECT_NEAR(torch->remainingDistance, Lifetime() - walked, 0.05f);
  const float t = torch->remainingDistance / Lifetime();
  // The range runs in a straight line from 2 to the maximum: with a maximum of 10 and half the
  // fuel left, the target is 6. The target is compared because the range itself is still easing.
  EXPECT_NEAR(torch->range.targetValue, 2 + (MaxRange() - 2) * t, 1e-3f);
  EXPECT_NEAR(torch->GetRemainingRatio(), t, 1e-5f);
}

TEST_F(TorchTest, ABonfireRefillsOnEveryEntryAndKeepsTheTorchFullInside) {
  maps->LoadMap(0);
  Step();
  int entries = 0;
  torch->EnteredBonfireEvent.Subscribe([&] { ++entries; });
  movement->Warp(Open());
  // Almost empty, so that being nearly full later can only be the bonfire's work.
  torch->remainingDistance = 1;  // nearly spent
  Collider* fire = MakeBonfire(Open() + Vector3(0, 0, 20));
  movement->Warp(fire->transform()->position());
  StepSeconds(0.1);
  EXPECT_TRUE(torch->IsInsideBonfire());
  EXPECT_EQ(entries, 1);
  HoldAndDrag({0, 60});  // walking about inside
  StepSeconds(0.3);
  Release();
  // Walking inside still uses fuel, so the torch may be a little below full but never falls far
  // behind.
  EXPECT_GT(torch->remainingDistance, Lifetime() - 0.2f);
  movement->Warp(Open());
  StepSeconds(0.1);
  EXPECT_FALSE(torch->IsInsideBonfire());
  movement->Warp(fire->transform()->position());
  StepSeconds(0.1);
  // The event belongs to the entry and not to the refill, so it must come again although little or
  // nothing was missing.
  EXPECT_EQ(entries, 2) << "also when the torch was full";
}

TEST_F(TorchTest, OverlappingBonfiresAreCountedOneByOne) {
  maps->LoadMap(0);
  Step();
  Collider* a = MakeBonfire(Open() + Vector3(0, 0, 20));
  Collider* b = MakeBonfire(Open() + Vector3(0, 0, 24));
  // The centres are 4 apart with a radius of 3, so the midpoint is 2 from each and inside both.
  movement->Warp(Open() + Vector3(0, 0, 22));  // inside both
  StepSeconds(0.1);
  ASSERT_TRUE(torch->IsInsideBonfire());
  Object::Destroy(a->gameObject());  // one goes out
  StepSeconds(0.1);
  // A plain inside flag cleared by the first loss of contact would fail here, so contacts have to
  // be counted.
  EXPECT_TRUE(torch->IsInsideBonfire()) << "still inside the other";
  movement->Warp(Open());
  StepSeconds(0.1);
  // Leaving the second fire must bring the count to exactly 0, with nothing left over from the
  // destroyed one.
  EXPECT_FALSE(torch->IsInsideBonfire());
  (void)b;
}

TEST_F(TorchTest, LeavingAMapFromInsideABonfireTakesNoRefillToTheBase) {
  maps->LoadMap(0);
  Step();
  Collider* fire = MakeBonfire(Open() + Vector3(0, 0, 20));
  fire->transform()->SetParent(maps->GetActiveMap()->transform());  // goes with the map, a second late
  movement->Warp(fire->transform()->position());
  StepSeconds(0.1);
  ASSERT_TRUE(torch->IsInsideBonfire());
  Time::SetTimeScale(0);  // behind a paused popup no physics step reports the exit
  maps->LoadBase();
  StepSeconds(0.1);
  // With no exit reported, the load has to clear the contact itself.
  EXPECT_FALSE(torch->IsInsideBonfire());
  EXPECT_LE(torch->remainingDistance, 0.0f);
  Time::SetTimeScale(1);
  // Physics runs again while the old map and its bonfire are still there for a moment, so a late
  // contact would show up as fuel at the base.
  StepSeconds(1.5);
  EXPECT_LE(torch->remainingDistance, 0.0f);
  EXPECT_FALSE(torch->lightHolder->gameObject()->activeSelf());
}

TEST_F(TorchTest, AZeroLifetimeStatBurnsAtTheMinimumRangeInsteadOfNotANumber) {
  auto* lifetime = game::StatManager::instance->GetStat(game::StatManager::StatType::LightLifetime);
  // Base and multiplier are both cleared before recalculating, which leaves a lifetime of 0 and
  // would make the remaining ratio 0 / 0.
  lifetime->baseValue = 0;
  lifetime->multiplier = 0;
  lifetime->Recalculate();
  maps->LoadMap(0);
  StepSeconds(2.0);
  EXPECT_NEAR(torch->GetRange(), torch->minimumRange, 0.05f);
  EXPECT_EQ(torch->GetRemainingRatio(), 0.0f);
  const Vector3 cam = game::CameraPlayerFollower::instance->transform()->position();
  // The camera's distance is worked out from the torch range, so a range that is not a number
  // would spread to its position.
  EXPECT_TRUE(std::isfinite(cam.x) && std::isfinite(cam.y) && std::isfinite(cam.z));
}

}  // namespace

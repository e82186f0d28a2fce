/*
 * Checks how the speed and fire rate stats, the stick and the attack state reach the player's
 * animation parameters and layer weights, and how far the camera stands back for a given torch
 * range. The tests change a stat or the state, let time pass so that eased values settle, and then
 * read the model's animator or the camera's position. AnimatorTest takes the bow away first, while
 * the camera test runs on the plain player fixture.
 */
#include <gtest/gtest.h>

#include "engine/animation/animator.h"
#include "engine/core/time.h"
#include "game/player/player_animation_events.h"
#include "player_test.h"

using namespace engine;
using game::PlayerAnimator;
using playertest::PlayerTest;

namespace {

class AnimatorTest : public PlayerTest {
 protected:
  void SetUp() override {
    PlayerTest::SetUp();
    RemoveBow();
  }
  Animator* Model() const { return player->animator->animator.Get(); }
};

TEST_F(AnimatorTest, WalkPlaysFasterOnlyAboveTheBaseSpeed) {
  auto* speed = game::StatManager::instance->GetStat(game::StatManager::StatType::Speed);
  maps->LoadMap(0);
  Step(2);
  struct Case {
    float speedValue;  // the stat's current value; its base stays 5
    float multiplier;
  };
  // At twice the base with 0.5 per unit above it: 0.5 × 5 + 1.
  for (const Case c : {Case{5, 1.0f}, Case{10, 3.5f}}) {
    SCOPED_TRACE(c.speedValue);
    // Only the cached current value is changed, so the ratio of current to base speed becomes 10 /
    // 5 = 2 in the second case.
    speed->cachedValue = c.speedValue;
    HoldAndDrag({400, 0});
    StepSeconds(1.5);
    EXPECT_NEAR(Model()->GetFloat(PlayerAnimator::moveMultiplierKey), c.multiplier, 0.03f);
    EXPECT_NEAR(Model()->GetFloat(PlayerAnimator::zMotionKey), c.speedValue / 5, 0.05f) << "walks along its facing";
    Release();
    // Gives the player time to come to rest, so the next case doesn't start with motion left from
    // this one.
    StepSeconds(0.5);
  }
}

TEST_F(AnimatorTest, TheFireRateSpeedsUpAttacks) {
  auto* fireRate = game::StatManager::instance->GetStat(game::StatManager::StatType::FireRate);
  // The stat is read as a percentage on top of normal speed: a value of 20 would give a multiplier
  // of 1.2.
  EXPECT_NEAR(Model()->GetFloat(PlayerAnimator::attackMultiplierKey), fireRate->GetValue() / 100 + 1, 1e-5f);
  fireRate->IncreaseLevel();
  // No frame runs after the level increase, so the new multiplier has to be written when the stat
  // changes and not in a later update.
  EXPECT_NEAR(Model()->GetFloat(PlayerAnimator::attackMultiplierKey), fireRate->GetValue() / 100 + 1, 1e-5f);
  // At a rate of 0 both sides above would be 1 without the stat playing any part.
  EXPECT_GT(fireRate->GetValue(), 0.0f);
}

TEST_F(AnimatorTest, AttackingRaisesTheTorsoAndItsShotEventsButNotForTheDead) {
  maps->LoadMap(0);
  Step(2);
  auto* events = Model()->GetComponent<game::PlayerAnimationEvents>();
  ASSERT_NE(events, nullptr);
  int shots = 0;
  events->ArrowShootEvent.Subscribe([&] { ++shots; });
  player->animator->SetAttacking(true);
  StepSeconds(1.0);
  EXPECT_GT(Model()->GetLayerWeight(PlayerAnimator::kTorsoLayer), 0.95f);
  EXPECT_GT(shots, 0);
  EXPECT_TRUE(Model()->GetCurrentAnimatorStateInfo(1).IsName("Shoot"));

  unit->TakeDamage(1e6f);  // death ends the attack
  // Checked without stepping, so the attack has to end within the damage call itself. The torso
  // weight fades over time and is checked a second later.
  EXPECT_FALSE(player->animator->isAttacking);
  player->animator->SetAttacking(true);
  EXPECT_FALSE(player->animator->isAttacking) << "the dead do not attack";
  StepSeconds(1.0);
  EXPECT_LT(Model()->GetLayerWeight(PlayerAnimator::kTorsoLayer), 0.05f);
}

TEST_F(AnimatorTest, AZeroBaseSpeedLeavesTheMotionAtRestInsteadOfNotANumber) {
  auto* speed = game::StatManager::instance->GetStat(game::StatManager::StatType::Speed);
  // A base of 0 with a current value of 4 would make the speed ratio a division by zero.
  speed->baseValue = 0;
  speed->cachedValue = 4;
  maps->LoadMap(0);
  HoldAndDrag({400, 0});
  StepSeconds(0.5);
  EXPECT_EQ(Model()->GetFloat(PlayerAnimator::xMotionKey), 0.0f);
  EXPECT_EQ(Model()->GetFloat(PlayerAnimator::zMotionKey), 0.0f);
  EXPECT_TRUE(std::isfinite(Model()->GetFloat(PlayerAnimator::moveMultiplierKey)));
}

TEST_F(PlayerTest, TheCameraPullsBackWithTheTorchRange) {
  auto* follower = game::CameraPlayerFollower::instance.Get();
  ASSERT_NE(follower, nullptr);
  // The camera looks at a point offset.y above the player, so the distance is measured from there
  // and not from the feet.
  auto distance = [&] {
    const Vector3 focus = movement->position + Vector3::up * follower->offset.y;
    return Vector3::Distance(follower->transform()->position(), focus);
  };
  StepSeconds(1.5);
  EXPECT_NEAR(distance(), follower->baseZoom, 0.05f) << "at the base the torch is out";
  maps->LoadMap(0);
  StepSeconds(2.0);
  // Each unit of range above minRange adds zoomRangeMultiplier to the distance: 3 units at a
  // multiplier of 0.5 would add 1.5.
  const float expected = follower->mapZoom + (torch->GetRange() - follower->minRange) * follower->zoomRangeMultiplier;
  ASSERT_GT(torch->GetRange(), follower->minRange);
  EXPECT_NEAR(distance(), expected, 0.05f);
  torch->remainingDistance = -1000;  // spent: the range falls to 2, below minRange
  StepSeconds(2.0);
  // Below minRange the extra term is held at 0. Otherwise it would turn negative and bring the
  // camera closer than mapZoom.
  EXPECT_NEAR(distance(), follower->mapZoom, 0.05f);
}

}  // namespace

/*
 * Checks what moves and turns the player in the game scene: the held stick, map and base loads,
 * death, an attack target and a kinematic body. A test usually loads a map and steps a few frames,
 * so that movement->position holds a sample from the new place, then applies input with
 * HoldAndDrag and lets time pass. Results are read from the sampled position where the movement
 * code's own view counts, and from the transform where the real placement does.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/time.h"
#include "game/world/camera_manager.h"
#include "player_test.h"

using namespace engine;
using playertest::Flat;
using playertest::PlayerTest;

namespace {

TEST_F(PlayerTest, TheGameSceneWithThePlayerLoadsCleanAndStartsAtTheBase) {
  maps->LoadMap(1);
  StepSeconds(0.5);
  maps->LoadBase();
  // The old map is removed about a second after the base loads, so this wait lets messages from
  // its removal reach the log too.
  StepSeconds(1.5);
  EXPECT_EQ(log.CountOfType(LogType::Error), 0) << log.Dump();
  EXPECT_EQ(log.CountOfType(LogType::Exception), 0) << log.Dump();
  EXPECT_EQ(log.CountOfType(LogType::Warning), 0) << log.Dump();
  EXPECT_TRUE(maps->IsAtBase());
  EXPECT_TRUE(player->unit && player->movement && player->orientation && player->animator && player->pointLight);
}

TEST_F(PlayerTest, AHeldStickWalksRelativeToTheCameraAtTheSpeedStatAndReleaseStops) {
  const float speed = game::StatManager::instance->GetStat(game::StatManager::StatType::Speed)->GetValue();
  RemoveBow();  // an enemy near the start would turn the still player to its target
  maps->LoadMap(0);
  Step(3);
  // Converted once the map is up, so the direction belongs to the camera the player will walk
  // under.
  const Vector3 camRight = game::CameraManager::instance->ConvertToCameraRelativeInput({1, 0});
  HoldAndDrag({400, 0});  // past the stick's range: full deflection to the right
  // The first second is for getting up to speed. Only the half second after it is measured, so
  // acceleration doesn't lower the result.
  StepSeconds(1.0);
  const Vector3 from = movement->position;
  StepSeconds(0.5);
  const Vector3 walked = movement->position - from;
  // At a speed of 5, half a second covers 2.5 units, and dividing by 0.5 gives the speed back.
  // Five percent is allowed for frame timing.
  EXPECT_NEAR(Flat(walked) / 0.5f, speed, 0.05f * speed);
  EXPECT_GT(Vector3::Dot(walked.Normalized(), camRight), 0.99f) << "walks along the camera's flattened right";
  EXPECT_GT(Vector3::Dot(player->transform()->forward(), camRight), 0.98f) << "turns toward the walk";
  EXPECT_TRUE(movement->IsMoving());

  Release();
  StepSeconds(1.0);
  EXPECT_FALSE(movement->IsMoving());
  EXPECT_LT(Flat(movement->velocity.currentValue), 0.01f);
  EXPECT_GT(Vector3::Dot(player->transform()->forward(), camRight), 0.98f) << "keeps its facing when still";
}

TEST_F(PlayerTest, MapAndBaseLoadsWarpThePlayerToTheAnchorsWithoutAJump) {
  // The stick stays held through all the loads, so each warp happens to a player who is already
  // being steered.
  HoldAndDrag({0, 400});
  StepSeconds(0.3);
  for (int index : {0, 1}) {
    SCOPED_TRACE("map " + std::to_string(index));
    maps->LoadMap(index);
    const Transform* anchor = maps->GetActiveMap()->playerAnchor.Get();
    // Read before any frame runs, so the load itself has to place the player.
    EXPECT_NEAR(Vector3::Distance(player->transform()->position(), anchor->position()), 0.0f, 1e-4f);
    EXPECT_EQ(movement->displacementMag, 0.0f);
    EXPECT_NEAR(Vector3::Dot(player->orientation->forward.currentValue, anchor->forward()), 1.0f, 1e-4f);
    Step();
    // The held stick may already walk the player a little, so this is not exactly 0, but a warp
    // counted as movement would be far larger.
    EXPECT_LT(movement->displacementMag, 1.0f) << "the next sample measures no jump";
    maps->LoadBase();
    EXPECT_NEAR(Vector3::Distance(player->transform()->position(), maps->basePlayerAnchor->position()), 0.0f, 1e-4f);
    // Outlasts the removal of the old map before the next index is loaded.
    StepSeconds(1.1);
  }
}

TEST_F(PlayerTest, ADeadPlayerIsNotSteeredAndKeepsItsFacing) {
  maps->LoadMap(0);
  Step(2);
  unit->TakeDamage(1e6f);
  ASSERT_FALSE(unit->IsAlive());
  // Taken after the death, so the comparison below covers only what the stick does to a dead
  // player.
  const Vector3 facing = player->transform()->forward();
  HoldAndDrag({400, 0});
  StepSeconds(0.5);
  EXPECT_LT(Flat(movement->velocity.currentValue), 1e-3f);
  EXPECT_GT(Vector3::Dot(player->transform()->forward(), facing), 0.999f);
}

// Stands where the test puts it: a target for the facing and the aim rig.
class FixedTarget : public Behaviour, public game::IPlayerAttackTarget {
  ENGINE_OBJECT(FixedTarget, Behaviour)
 public:
  // Reports a target even when it stands on the player, which makes the case without a direction
  // reachable.
  bool HasTarget() const override { return true; }
  Vector3 TargetPosition() const override { return at; }
  Vector3 at;
};

TEST_F(PlayerTest, FacesTheAttackTargetAndATargetOnThePlayerGivesNoBrokenRotation) {
  RemoveBow();
  maps->LoadMap(0);
  Step(2);
  // Adding the component to the player's object is the only link the test makes, with no separate
  // registration.
  auto* target = player->gameObject()->AddComponent<FixedTarget>();
  // The target is 3 units higher, yet the facing has to stay level: a tilted look along (-10, 3,
  // 0) would give a dot of only about 0.96 with left.
  target->at = movement->position + Vector3(-10, 3, 0);
  StepSeconds(1.0);
  EXPECT_GT(Vector3::Dot(player->transform()->forward(), Vector3::left), 0.99f);
  EXPECT_NEAR(player->animator->aimTarget->position().x, target->at.x, 1e-3f);

  // The difference between target and player has length 0 here, and normalising that could put
  // values that are not numbers into the rotation.
  target->at = movement->position;  // no direction at all
  StepSeconds(0.5);
  const Quaternion q = player->transform()->rotation();
  EXPECT_TRUE(std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z) && std::isfinite(q.w));
  EXPECT_GT(Vector3::Dot(player->transform()->forward(), Vector3::left), 0.99f) << "keeps the last facing";
}

}  // namespace

namespace {

TEST_F(PlayerTest, InsideRangeMeasuresFromTheSampledPositionStrictlyBelowTheRange) {
  maps->LoadMap(0);
  Step(2);
  // The offsets are added to the same sample that InsideRange measures from, so the exact edge at
  // 3 can be tested.
  const Vector3 at = movement->position;
  struct Case {
    Vector3 offset;
    bool discardVertical;
    bool inside;
  };
  // The offset (0, 5, 2) is about 5.4 long and so outside a range of 3, but without its height it
  // is only 2 and inside. A distance of exactly 3 counts as outside.
  const Case cases[] = {{{2.9f, 0, 0}, false, true},
                        {{3, 0, 0}, false, false},
                        {{0, 5, 2}, false, false},
                        {{0, 5, 2}, true, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.offset.x << "," << c.offset.y << "," << c.offset.z << " flat " << c.discardVertical);
    EXPECT_EQ(game::PlayerMovement::InsideRange(at + c.offset, 3, c.discardVertical), c.inside);
  }
}

TEST_F(PlayerTest, AKinematicBodyIsNeverDriven) {
  maps->LoadMap(0);
  Step(2);
  movement->rb->SetIsKinematic(true);
  const Vector3 from = player->transform()->position();
  HoldAndDrag({400, 0});
  StepSeconds(0.5);
  // Compared on the transform, so a body that is pushed would show even if the sampled position
  // stood still.
  EXPECT_LT(Vector3::Distance(player->transform()->position(), from), 1e-4f);
}

}  // namespace

/*
 * Checks how BlendedMovementAnimator turns an object's movement into the animator's "Motion"
 * parameter, a value from 0 to 1. A Mover shifts the body, the component measures the speed
 * against maxSpeed and blends the parameter towards that ratio, and the tests read it back from
 * the Animator on a child model. The controller asset is written in SetUp and loaded in Make, so
 * it has to exist before an object is built.
 */
#include <gtest/gtest.h>

#include "engine/animation/animator.h"
#include "engine/core/content.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "foundation/blending/blended_movement_animator.h"
#include "support/engine_test.h"

using namespace engine;
using zelto::BlendedMovementAnimator;

namespace {

// Moves its object by a fixed velocity every frame step (before the animator measures it).
class Mover : public Behaviour {
  ENGINE_OBJECT(Mover, Behaviour)
 public:
  Vector3 velocity;
  void Update() override { transform()->SetPosition(transform()->position() + velocity * Time::deltaTime()); }
};

class MovementAnimator : public testsupport::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    WriteContent("assets/anim/motion.asset.json", R"({"type": "AnimatorController",
      "parameters": [{"name": "Motion", "type": "Float"}],
      "layers": [{"name": "Base", "states": [{"name": "Move", "clip": {"length": 1, "loop": true}}]}]})");
  }

  // An object with the animator on a child model, as characters have it.
  BlendedMovementAnimator* Make(float maxSpeed, bool discardVertical = false, bool local = false) {
    body = GameObject::Create("Body");
    GameObject* model = GameObject::Create("Model");
    model->transform()->SetParent(body->transform());
    animator = model->AddComponent<Animator>();
    animator->SetController(Content::LoadAsset<AnimatorController>("anim/motion"));
    mover = body->AddComponent<Mover>();
    // Fields are set as content would set them, before the creation step.
    body->SetActive(false);
    auto* a = body->AddComponent<BlendedMovementAnimator>();
    a->maxSpeed = maxSpeed;
    a->discardVerticalMovement = discardVertical;
    a->useLocalPosition = local;
    // Reactivating starts the creation step, which now finds the fields set. Had the component
    // been added to an active body, that step would have run with the defaults.
    body->SetActive(true);
    return a;
  }

  [[nodiscard]] float Motion() const { return animator->GetFloat("Motion"); }

  GameObject* body = nullptr;
  Animator* animator = nullptr;
  Mover* mover = nullptr;
};

struct SpeedCase {
  const char* name;
  Vector3 velocity;
  float maxSpeed;
  bool discardVertical;
  float expected;
};

class MotionBySpeed : public MovementAnimator, public ::testing::WithParamInterface<SpeedCase> {};

// Expected values are speed / maxSpeed, limited to 1: (0.6, 0, 0.8) has length 1, and 1 / 2 = 0.5.
// In the last row maxSpeed 0.01 counts as 0.1, so 0.05 / 0.1 = 0.5 where 0.01 itself would give 1.
TEST_P(MotionBySpeed, SettlesOnTheSpeedRatio) {
  const SpeedCase c = GetParam();
  Make(c.maxSpeed, c.discardVertical);
  mover->velocity = c.velocity;
  StepSeconds(3);  // smoothing 10: the remaining gap is e^-30
  EXPECT_NEAR(Motion(), c.expected, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MotionBySpeed,
    ::testing::Values(SpeedCase{"StandingStill", {0, 0, 0}, 2, false, 0},
                      SpeedCase{"AtMaxSpeed", {0, 0, 2}, 2, false, 1},
                      SpeedCase{"FasterIsClampedToOne", {6, 0, 0}, 2, false, 1},
                      SpeedCase{"HalfSpeed", {0.6f, 0, 0.8f}, 2, false, 0.5f},
                      SpeedCase{"VerticalCountsByDefault", {0, 1, 0}, 2, false, 0.5f},
                      SpeedCase{"VerticalDiscarded", {0, 1, 0}, 2, true, 0},
                      SpeedCase{"MaxSpeedBelowTenthIsRaised", {0, 0, 0.05f}, 0.01f, false, 0.5f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MovementAnimator, MotionRisesSmoothlyNotAtOnce) {
  Make(1);
  mover->velocity = Vector3(1, 0, 0);
  // A frame of 1/60 s at smoothing 10 closes about 1 - e^(-10/60) = 0.15 of the gap.
  Step();
  const float first = Motion();
  EXPECT_GT(first, 0.0f);
  EXPECT_LT(first, 0.5f);
  Step();
  EXPECT_GT(Motion(), first);
}

TEST_F(MovementAnimator, ReparentingInLocalSpaceShowsNoJump) {
  GameObject* near = GameObject::Create("Near");
  GameObject* far = GameObject::Create("Far");
  far->transform()->SetPosition(Vector3(100, 0, 0));
  Make(1, false, true);
  body->transform()->SetParent(near->transform());
  body->transform()->SetLocalPosition(Vector3(5, 0, 0));
  // Two seconds let the motion from the move to x 5 die away, so that the check after the
  // reparenting starts from zero.
  Step(120);
  ASSERT_NEAR(Motion(), 0.0f, 1e-4f);
  body->transform()->SetParent(far->transform(), true);  // local x jumps from 5 to -95, world stays
  // Taken as movement, 100 units in one frame would be far above maxSpeed and would lift Motion
  // well past the tolerance.
  Step();
  EXPECT_NEAR(Motion(), 0.0f, 1e-4f);
}

TEST_F(MovementAnimator, LocalSpaceIgnoresTheParentsOwnMovement) {
  GameObject* platform = GameObject::Create("Platform");
  Make(1, false, true);
  body->transform()->SetParent(platform->transform());
  // The body's own mover has no velocity. The platform carries it at 3 units per second, which
  // would read as full motion in world space, but its local position stays the same.
  platform->AddComponent<Mover>()->velocity = Vector3(3, 0, 0);
  StepSeconds(2);
  EXPECT_NEAR(Motion(), 0.0f, 1e-4f);
}

}  // namespace

/*
 * Checks exponential smoothing and what is built on it: the Decay function, the blendable value
 * types and the canvas fade controller. Decay is tested as plain arithmetic with the time passed
 * in. The blendables and the fade read the engine's frame time, so those tests step a frame before
 * they expect a change.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/ui/canvas.h"
#include "foundation/blending/blendable.h"
#include "foundation/blending/canvas_visibility_controller.h"
#include "foundation/utilities/zelto_utilities.h"
#include "support/engine_test.h"

using namespace engine;
using zelto::ZeltoUtilities;

namespace {

struct DecayCase {
  float from, to, lambda, dt, expected;
};

class DecayTable : public ::testing::TestWithParam<DecayCase> {};

// The gap shrinks by e^(-lambda * dt): from 0 to 1 at rate 10 for 0.1 s leaves e^-1 of it, about
// 0.37. The vector has equal components, so checking y against the same number is enough.
TEST_P(DecayTable, ApproachesByTheExponentialFactor) {
  const auto c = GetParam();
  EXPECT_NEAR(ZeltoUtilities::Decay(c.from, c.to, c.lambda, c.dt), c.expected, 1e-5f);
  const Vector3 v = ZeltoUtilities::Decay(Vector3(c.from, c.from, c.from), Vector3(c.to, c.to, c.to), c.lambda, c.dt);
  EXPECT_NEAR(v.y, c.expected, 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(Cases, DecayTable,
                         ::testing::Values(DecayCase{2, 5, 10, 0, 2},                            // no time, no move
                                           DecayCase{2, 5, 1000, 1, 5},                          // huge rate lands
                                           DecayCase{2, 5, -3, 0.1f, 2},                         // negative rate holds
                                           DecayCase{2, 5, 3, -0.1f, 2},                         // negative time holds
                                           DecayCase{0, 1, 10, 0.1f, 1 - std::exp(-1.0f)}));     // 63 % in 1/lambda

// The factors multiply, e^-0.2 * e^-0.2 = e^-0.4, so the result, about 3.297, does not depend on
// how the time is cut into frames.
TEST(Decay, TwoHalfStepsEqualOneWholeStep) {
  const float twice = ZeltoUtilities::Decay(ZeltoUtilities::Decay(0, 10, 4, 0.05f), 10, 4, 0.05f);
  EXPECT_NEAR(twice, ZeltoUtilities::Decay(0, 10, 4, 0.1f), 1e-5f);
}

class Blending : public testsupport::EngineTest {};

TEST_F(Blending, NegativeSmoothingIsStoredAsZeroAndHolds) {
  zelto::BlendableFloat f;
  f.currentValue = 1;
  f.targetValue = 3;
  f.smoothing = -4;
  // Gives the frame a length; with no time passed the value would hold whatever the smoothing.
  Step();
  f.Blend(1);
  EXPECT_EQ(f.smoothing, 0.0f);
  EXPECT_EQ(f.currentValue, 1.0f);
}

TEST_F(Blending, SphericalKindsLandWhenTheFractionReachesOne) {
  Step();  // a frame of 1/60 s
  zelto::BlendableVector3_Slerp v;
  v.currentValue = Vector3(1, 0, 0);
  v.targetValue = Vector3(0, 0, 2);
  // The fraction is smoothing times frame time, 60 / 60 = 1, so one blend lands; exponential decay
  // would cover only 63 %. The quaternion's 120 / 60 = 2 is past the end and must land as well.
  v.smoothing = 60;
  v.Blend(1);
  EXPECT_NEAR(v.currentValue.z, 2, 1e-4f);
  zelto::BlendableQuaternion q;
  q.targetValue = Quaternion::Euler(0, 90, 0);
  q.smoothing = 120;
  q.Blend(1);
  EXPECT_TRUE(q.currentValue == q.targetValue);
}

TEST_F(Blending, UnscaledBlendKeepsMovingAtTimeScaleZero) {
  // Set before the step, so that the frame has a scaled time of zero while its unscaled time still
  // advances.
  Time::SetTimeScale(0);
  Step();
  zelto::BlendableFloat scaled, unscaled;
  scaled.targetValue = unscaled.targetValue = 1;
  scaled.smoothing = unscaled.smoothing = 10;
  unscaled.useUnscaledTime = true;
  scaled.Blend(1);
  unscaled.Blend(1);
  EXPECT_EQ(scaled.currentValue, 0.0f);
  EXPECT_GT(unscaled.currentValue, 0.0f);
}

class CanvasFading : public testsupport::EngineTest {
 protected:
  zelto::CanvasVisibilityController* Make(bool hidden) {
    GameObject* go = GameObject::Create("Canvas");
    // Inactive while it is put together, so startHidden is set before the controller's creation
    // step applies it.
    go->SetActive(false);
    group = go->AddComponent<CanvasGroup>();
    auto* c = go->AddComponent<zelto::CanvasVisibilityController>();
    c->startHidden = hidden;
    go->SetActive(true);
    return c;
  }
  CanvasGroup* group = nullptr;
};

TEST_F(CanvasFading, ShowFadesInAndReceivesTouchesOnlyWhenNearlyOpaque) {
  auto* c = Make(true);
  EXPECT_EQ(group->alpha, 0.0f);
  EXPECT_FALSE(group->blocksRaycasts);
  c->Show();
  float last = 0;
  int frames = 0;
  // The frame limit makes a fade that never finishes fail the check below instead of looping
  // forever.
  while (group->alpha < 1.0f && frames < 200) {
    Step();
    ++frames;
    EXPECT_GE(group->alpha, last);
    EXPECT_EQ(group->blocksRaycasts, group->alpha > 0.99f) << "alpha " << group->alpha;
    last = group->alpha;
  }
  EXPECT_EQ(group->alpha, 1.0f) << "snaps to exactly 1 within 0.01";
  EXPECT_TRUE(group->blocksRaycasts);
}

TEST_F(CanvasFading, HideStopsBlockingInTheFirstFrameAndToggleReversesMidFade) {
  auto* c = Make(false);
  EXPECT_TRUE(group->blocksRaycasts);
  c->Hide();
  Step();
  EXPECT_FALSE(group->blocksRaycasts);
  EXPECT_LT(group->alpha, 1.0f);
  // Flips the target, not the current alpha: Hide has just set the target to 0, so it becomes 1
  // although the fade out is unfinished.
  c->Toggle();  // target 0 -> 1
  EXPECT_EQ(c->targetAlpha(), 1.0f);
  StepSeconds(1);
  EXPECT_EQ(group->alpha, 1.0f);
  c->Toggle();
  EXPECT_EQ(c->targetAlpha(), 0.0f);
  StepSeconds(1);
  EXPECT_EQ(group->alpha, 0.0f);
}

}  // namespace

/*
 * Tests how the joystick turns a held finger into an output vector and moves its cradle, knob and
 * arrow. It reacts to touches only while switched on, which the level's start and end or SetActive
 * control. The first continue of a hold sets the cradle under the finger; later ones measure from
 * that centre, limit the offset to the range and pass it through the input curve. Letting go or
 * switching off zeroes the output at once, while the parts ease back over the following frames.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/time.h"
#include "engine/math/quaternion.h"
#include "joystick_test.h"

using namespace engine;
using inputtest::JoystickTest;

namespace {

void ExpectNear(const Vector2& actual, const Vector2& expected, float tolerance = 1e-4f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
}

// Signed angle of the arrow about the screen's normal.
float ArrowAngle(const RectTransform* arrow) {
  // An arrow pointing up gives 0; pointing right gives -90 and pointing left gives 90.
  const Vector3 up = arrow->rotation() * Vector3::up;
  return Vector3::SignedAngle(Vector3::up, up, Vector3::forward);
}

TEST_F(JoystickTest, RestsAtItsScreenFractionAndStaysOffUntilTheLevelStarts) {
  MakeJoystick();
  ExpectNear(Vector2(cradle->position()), kRest);
  EXPECT_FALSE(arrow->gameObject()->activeSelf());
  Hold({300, 500});
  TouchInjector::Move(0, {400, 500});
  Step();
  EXPECT_FALSE(joystick->isActive);
  ExpectNear(joystick->screenDelta, {0, 0});
  ExpectNear(Vector2(cradle->position()), kRest);

  // Switching on happens inside this call, since no frame runs before the check.
  manager->StartGame();
  EXPECT_TRUE(joystick->isActive);
}

TEST_F(JoystickTest, FirstContinueOfAHoldMovesOnlyTheCradle) {
  MakeJoystick();
  manager->StartGame();
  Hold({300, 500});
  // The cradle has come to the finger, so the offset is zero and a touch never begins with a jump
  // in the output.
  ExpectNear(Vector2(cradle->position()), {300, 500});
  ExpectNear(Vector2(stick->localPosition()), {0, 0});
  ExpectNear(joystick->screenDelta, {0, 0});
  EXPECT_TRUE(arrow->gameObject()->activeSelf());

  TouchInjector::Move(0, {300 + kRangePx / 2, 500});
  Step();
  ExpectNear(joystick->screenDelta, {0.4f, 0});  // half way out, through a curve of 0.8 at full range
  // The curve shapes only the output: the knob stands right under the finger, and the cradle keeps
  // the centre of the hold.
  ExpectNear(Vector2(stick->position()), {300 + kRangePx / 2, 500}, 1e-2f);
  ExpectNear(Vector2(cradle->position()), {300, 500});
}

// Knob and output are listed apart because the knob is limited in pixels only, while the output
// also goes through the curve.
struct Drag {
  const char* name;
  Vector2 offset;        // finger from the hold's centre, pixels
  Vector2 screenDelta;   // expected output
  Vector2 knob;          // expected knob offset from the centre, pixels
  float arrowDegrees;
};

class StickDeflection : public JoystickTest, public ::testing::WithParamInterface<Drag> {};

TEST_P(StickDeflection, KnobIsClampedToTheRangeAndOutputShaped) {
  const Drag d = GetParam();
  MakeJoystick();
  manager->StartGame();
  const Vector2 centre{500, 800};
  Hold(centre);
  TouchInjector::Move(0, centre + d.offset);
  Step();
  ExpectNear(joystick->screenDelta, d.screenDelta);
  ExpectNear(Vector2(stick->position()), centre + d.knob, 1e-2f);
  EXPECT_NEAR(ArrowAngle(arrow), d.arrowDegrees, 1e-3f);
}

constexpr float kRangePx = 108.0f;
const float kDiag = kRangePx / std::sqrt(2.0f);
// The range and twice the range give the same length of 0.8, which shows the limit. The diagonal
// offset of (300, 300) is about 424 pixels long and is cut to 108 in the same direction, so each
// axis gets about 76.4 pixels of knob and 0.566 of output.
INSTANTIATE_TEST_SUITE_P(
    Cases, StickDeflection,
    ::testing::Values(Drag{"RightAtTwiceTheRange", {2 * kRangePx, 0}, {0.8f, 0}, {kRangePx, 0}, -90},
                      Drag{"LeftAtTheRange", {-kRangePx, 0}, {-0.8f, 0}, {-kRangePx, 0}, 90},
                      Drag{"UpHalfWay", {0, kRangePx / 2}, {0, 0.4f}, {0, kRangePx / 2}, 0},
                      Drag{"DiagonalBeyondTheRange", {300, 300}, {0.8f / std::sqrt(2.0f), 0.8f / std::sqrt(2.0f)},
                           {kDiag, kDiag}, -45}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(JoystickTest, FingerBackOnTheCentreZeroesTheOutputAndLeavesTheKnob) {
  MakeJoystick();
  manager->StartGame();
  Hold({500, 800});
  TouchInjector::Move(0, {560, 800});
  Step();
  // An offset of zero has no direction, so the output drops to 0 while the knob keeps its last
  // place, 60 pixels to the right.
  TouchInjector::Move(0, {500, 800});
  Step();
  ExpectNear(joystick->screenDelta, {0, 0});
  ExpectNear(Vector2(stick->position()), {560, 800}, 1e-2f);
}

TEST_F(JoystickTest, SwitchingOffDuringAHoldZeroesTheOutputAtOnce) {
  MakeJoystick();
  manager->StartGame();
  joystick->SetActive(true);  // already on: nothing happens
  Hold({500, 800});
  TouchInjector::Move(0, {560, 800});
  Step();
  ASSERT_GT(joystick->screenDelta.x, 0.0f);

  // The three checks after this call run before the next frame, so SetActive itself must clear the
  // output and reset the arrow.
  joystick->SetActive(false);
  ExpectNear(joystick->screenDelta, {0, 0});
  EXPECT_FALSE(arrow->gameObject()->activeSelf());
  EXPECT_EQ(arrow->rotation(), Quaternion::identity);
  TouchInjector::Move(0, {600, 800});
  Step();
  ExpectNear(joystick->screenDelta, {0, 0});

  // Back on mid-touch: the next continue begins a new hold under the finger.
  joystick->SetActive(true);
  TouchInjector::Move(0, {610, 800});
  Step();
  // The new centre is the finger's present place and not the old 500, so no offset is left over
  // from the earlier hold.
  ExpectNear(Vector2(cradle->position()), {610, 800});
  ExpectNear(joystick->screenDelta, {0, 0});
}

TEST_F(JoystickTest, LevelEndEndsTheHoldAndSwitchesOff) {
  MakeJoystick();
  manager->StartGame();
  Hold({500, 800});
  TouchInjector::Move(0, {560, 800});
  Step();
  // No step follows, so the end of the level must reach the joystick and clear its output within
  // this call.
  manager->EndGame(false);
  EXPECT_FALSE(joystick->isActive);
  ExpectNear(joystick->screenDelta, {0, 0});
}

TEST_F(JoystickTest, ReleasedKnobAndCradleEaseBackToRest) {
  MakeJoystick();
  manager->StartGame();
  Hold({500, 800});
  TouchInjector::Move(0, {700, 800});
  Step(3);  // held: nothing eases back
  ExpectNear(Vector2(stick->localPosition()), {kRangePx, 0}, 1e-2f);
  ExpectNear(Vector2(cradle->position()), {500, 800});

  TouchInjector::Up(0);
  Step();  // the end frame: the touch reads End, not yet None
  ExpectNear(Vector2(stick->localPosition()), {kRangePx, 0}, 1e-2f);
  Step();
  // One frame at a rate of 10 per second leaves e^(-1/6), about 0.846, of the distance. The knob
  // goes from 108 to about 91.4 pixels, and the cradle closes the same share of its way to kRest.
  const float k = std::exp(-10.0f / 60.0f);
  ExpectNear(Vector2(stick->localPosition()), {kRangePx * k, 0}, 1e-2f);
  ExpectNear(Vector2(cradle->position()), kRest + (Vector2(500, 800) - kRest) * k, 1e-2f);

  StepSeconds(3);
  ExpectNear(Vector2(stick->localPosition()), {0, 0}, 1e-3f);
  ExpectNear(Vector2(cradle->position()), kRest, 1e-3f);
}

TEST_F(JoystickTest, FadeOutAtReleaseShowsOnlyWhileHeldAndKeepsTheCradle) {
  MakeJoystick(true);
  manager->StartGame();
  Step();
  // The target alpha is checked, not the current one, because the fade itself takes further
  // frames.
  EXPECT_EQ(fade->targetAlpha(), 0.0f);
  Hold({500, 800});
  EXPECT_EQ(fade->targetAlpha(), 1.0f);
  TouchInjector::Move(0, {560, 800});
  Step();
  TouchInjector::Up(0);
  Step();
  EXPECT_EQ(fade->targetAlpha(), 0.0f);
  StepSeconds(3);
  // In this variant the cradle stays where the hold was, and only the knob returns to its centre.
  ExpectNear(Vector2(cradle->position()), {500, 800});
  ExpectNear(Vector2(stick->localPosition()), {0, 0}, 1e-3f);
}

struct Shape {
  Vector2 input, expected;
};

class InputCurveShaping : public JoystickTest, public ::testing::WithParamInterface<Shape> {};

TEST_P(InputCurveShaping, KeepsTheDirectionAndReshapesTheLength) {
  MakeJoystick();
  ExpectNear(joystick->ApplyInputCurve(GetParam().input), GetParam().expected, 1e-5f);
}

// The length 1 of (0.6, 0.8) becomes 0.8, and the length 0.5 of the second case becomes 0.4.
// Scaling alone would turn 0.0005 into 0.0004, well above the tolerance of 1e-5, so the expected
// zero shows that very short input is dropped. Zero input must give zero and not fail for want of
// a direction.
INSTANTIATE_TEST_SUITE_P(Cases, InputCurveShaping,
                         ::testing::Values(Shape{{0.6f, 0.8f}, {0.48f, 0.64f}},
                                           Shape{{0.3f, -0.4f}, {0.24f, -0.32f}},
                                           Shape{{0.0005f, 0.0005f}, {0, 0}},
                                           Shape{{0, 0}, {0, 0}}));

}  // namespace

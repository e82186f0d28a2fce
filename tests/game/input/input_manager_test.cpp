/*
 * Tests how presses, moves and lifts of injected fingers become start, continue and end events. A
 * test injects input, steps a frame so that the manager takes it in, and then reads the recorded
 * events along with the manager's state and current data. Other tests cover smoothing, a second
 * finger, ends that come from something other than a lift, and covers that keep a press from the
 * surface.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/time.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_driver.h"
#include "foundation/blending/canvas_visibility_controller.h"
#include "input_test.h"

using namespace engine;
using game::InputManager;
using inputtest::InputTest;

namespace {

// Both axes are divided by the screen width, so y = 960 becomes 960 / 1080, about 0.889. A unit is
// thus the same length in both directions, and y can exceed 1.
constexpr float kW = 1080.0f;

// z must be exactly 0 whatever was expected; expected.z is not read.
void ExpectVec(const Vector3& actual, const Vector3& expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-5f);
  EXPECT_NEAR(actual.y, expected.y, 1e-5f);
  EXPECT_EQ(actual.z, 0.0f);
}

TEST_F(InputTest, StartContinueAndEndCarryScreenWidthUnits) {
  TouchInjector::Down(0, {540, 960});
  Step();
  ASSERT_EQ(Kinds(), (std::vector<std::string>{"start"}));  // no continue in the press frame
  EXPECT_EQ(input->touchState, InputManager::TouchState::Start);
  ExpectVec(raised[0].data.currentPos, {0.5f, 960 / kW, 0});
  ExpectVec(raised[0].data.initialPos, {0.5f, 960 / kW, 0});
  ExpectVec(raised[0].data.absoluteDelta, {0, 0, 0});
  ExpectVec(raised[0].data.frameDelta, {0, 0, 0});
  ExpectVec(input->fingerScreenPos, {540, 960, 0});

  Step();
  EXPECT_EQ(Kinds(), (std::vector<std::string>{"start", "continue"}));
  EXPECT_EQ(input->touchState, InputManager::TouchState::Continue);

  // From (540, 960) to (550, 900) is 10 right and 60 down. The previous frame was still at the
  // press position, so both deltas are equal here and part only in the next frame.
  TouchInjector::Move(0, {550, 900});
  Step();
  ASSERT_EQ(raised.size(), 3u);
  ExpectVec(raised[2].data.currentPos, {550 / kW, 900 / kW, 0});
  ExpectVec(raised[2].data.absoluteDelta, {10 / kW, -60 / kW, 0});
  ExpectVec(raised[2].data.frameDelta, {10 / kW, -60 / kW, 0});
  ExpectVec(input->fingerScreenPos, {550, 900, 0});

  Step();  // standing still: no movement since the previous frame
  ExpectVec(raised[3].data.frameDelta, {0, 0, 0});
  ExpectVec(raised[3].data.absoluteDelta, {10 / kW, -60 / kW, 0});

  TouchInjector::Up(0, {560, 900});
  Step();
  ASSERT_EQ(raised.back().kind, "end");
  ExpectVec(raised.back().data.currentPos, {560 / kW, 900 / kW, 0});
  EXPECT_EQ(input->touchState, InputManager::TouchState::End);
  ExpectVec(input->touchData.currentPos, {560 / kW, 900 / kW, 0});  // readable for one frame
  ExpectVec(input->fingerScreenPos, {560, 900, 0});

  // The reset to None clears the data but raises no event, so the count stays at one start, three
  // continues and one end.
  Step();
  EXPECT_EQ(input->touchState, InputManager::TouchState::None);
  ExpectVec(input->touchData.currentPos, {0, 0, 0});
  EXPECT_EQ(raised.size(), 5u);
}

TEST_F(InputTest, FingerLiftedBeforeTheFirstContinueFrameStartsAndEndsOnly) {
  // Press and lift both come before any frame has run, yet neither is lost, and the end carries
  // the position of the press.
  TouchInjector::Down(0, {300, 400});
  TouchInjector::Up(0);
  Step(3);
  EXPECT_EQ(Kinds(), (std::vector<std::string>{"start", "end"}));
  ExpectVec(raised[1].data.currentPos, {300 / kW, 400 / kW, 0});
}

TEST_F(InputTest, TrailingPositionLagsWithSmoothing) {
  input->frameDeltaSmoothing = 0.1f;
  TouchInjector::Down(0, {100, 100});
  Step(2);
  TouchInjector::Move(0, {110, 100});
  Step();
  EXPECT_NEAR(raised.back().data.frameDelta.x, 10 / kW, 1e-6f);  // measured from before the move
  Step();
  // The trailing position closed 1 - e^(-dt / 0.1) of the gap after the move frame.
  const float left = std::exp(-(1.0f / 60.0f) / 0.1f);
  // dt / 0.1 is 1/6, so left is about 0.846. The finger stands still, but a delta of about 0.0078
  // remains, where without smoothing it would be 0.
  EXPECT_NEAR(raised.back().data.frameDelta.x, 10 / kW * left, 1e-6f);
}

TEST_F(InputTest, LosingFocusDuringAHoldEndsItOnce) {
  TouchInjector::Down(0, {540, 960});
  Step(3);
  // The first call ends the hold and the second finds none to end. The two frames after it show
  // that the finger, though still down, does not start a new touch.
  Engine::SetApplicationFocus(false);
  Engine::SetApplicationFocus(false);
  Step(2);
  EXPECT_EQ(Kinds(), (std::vector<std::string>{"start", "continue", "continue", "end"}));
  EXPECT_EQ(input->touchState, InputManager::TouchState::None);
}

TEST_F(InputTest, PointerUpEndsTheHoldAtOnceAndOnlyOnce) {
  TouchInjector::Down(0, {540, 960});
  Step(2);
  // No frame runs between these calls and the check, so the end must be raised inside the first
  // call, with the last known position.
  input->OnPointerUp();
  input->OnPointerUp();
  EXPECT_EQ(Kinds(), (std::vector<std::string>{"start", "continue", "end"}));
  ExpectVec(raised.back().data.currentPos, {0.5f, 960 / kW, 0});
  Step(2);  // the finger is still down, but no longer tracked
  EXPECT_EQ(raised.size(), 3u);
  EXPECT_EQ(input->touchState, InputManager::TouchState::None);
}

TEST_F(InputTest, ASecondFingerNeverTakesOver) {
  TouchInjector::Down(0, {100, 100});
  Step(2);
  TouchInjector::Down(1, {900, 900});
  // Only this move may show in the data: had finger 1 taken over, the position would be 900 / 1080
  // on both axes.
  TouchInjector::Move(0, {120, 100});
  Step();
  EXPECT_EQ(Kinds(), (std::vector<std::string>{"start", "continue", "continue"}));
  ExpectVec(raised.back().data.currentPos, {120 / kW, 100 / kW, 0});
  TouchInjector::Up(1);
  Step();
  EXPECT_EQ(raised.back().kind, "continue");  // the other finger's lift ends nothing
}

// The tracked finger is the one that pressed the surface, not whichever finger is down first.
TEST_F(InputTest, TracksTheFingerThatPressedTheSurface) {
  // The 5 places this canvas above the touch canvas, which was made with 1, so the button takes
  // presses that fall on it.
  Canvas* hud = MakeCanvas("Hud", 5);
  auto* buttonGo = GameObject::Create("Button", RectTransform::StaticType());
  auto* rt = static_cast<RectTransform*>(buttonGo->transform());
  rt->SetParent(hud->transform(), false);
  rt->SetSizeDelta({200, 200});
  // Counted from the screen centre: 540 - 440 and 960 - 860 both give 100. With a size of 200 the
  // button spans 0 to 200 on each axis.
  rt->SetAnchoredPosition({-440, -860});  // centred at pixel (100, 100)
  buttonGo->AddComponent<Image>();
  buttonGo->AddComponent<Button>();

  TouchInjector::Down(0, {100, 100});  // on the button: starts no touch
  Step(2);
  EXPECT_TRUE(raised.empty());
  TouchInjector::Down(1, {700, 1200});  // on the surface
  Step();
  ASSERT_EQ(Kinds(), (std::vector<std::string>{"start"}));
  EXPECT_EQ(input->activeFinger, 1);
  ExpectVec(raised[0].data.currentPos, {700 / kW, 1200 / kW, 0});

  // Finger 0 came down first but is not the tracked one, so its move and its lift must neither
  // shift nor end the touch.
  TouchInjector::Move(0, {150, 150});
  TouchInjector::Up(0);
  Step(2);
  ExpectVec(raised.back().data.currentPos, {700 / kW, 1200 / kW, 0});
  EXPECT_EQ(raised.back().kind, "continue");
}

// The finger can be gone by the time the touch ends (the manager was switched off over the
// lift): the end keeps the position last seen instead of reading the empty touch at (0, 0).
TEST_F(InputTest, EndAfterTheFingerVanishedKeepsItsLastPosition) {
  TouchInjector::Down(0, {540, 960});
  Step(2);
  // Moving first makes the last seen position differ from the press, so the end at 640 cannot be
  // mistaken for the starting point.
  TouchInjector::Move(0, {640, 960});
  Step();
  input->SetEnabled(false);
  TouchInjector::Up(0);
  Step(3);
  input->SetEnabled(true);
  Step();
  ASSERT_EQ(raised.back().kind, "end");
  ExpectVec(raised.back().data.currentPos, {640 / kW, 960 / kW, 0});
  ExpectVec(input->fingerScreenPos, {640, 960, 0});
}

TEST_F(InputTest, PressWithoutAFingerOnTheScreenWarnsAndChangesNothing) {
  ASSERT_TRUE(UiDriver::Tap({540, 960}));  // the driver's taps use no finger
  EXPECT_EQ(log.Count("OnPointerDown is called but there is no finger!"), 1) << log.Dump();
  EXPECT_TRUE(raised.empty());
  EXPECT_EQ(input->touchState, InputManager::TouchState::None);
}

// What lies above the surface decides whether a press reaches it.
struct Cover {
  const char* name;
  bool raycastTarget;
  float alpha;  // of the popup-like cover's fade; 1 is fully shown
  bool startsTouch;
};

class HitRules : public InputTest, public ::testing::WithParamInterface<Cover> {};

TEST_P(HitRules, PressReachesTheSurfaceOnlyWhenNothingTakesItAbove) {
  const Cover c = GetParam();
  Canvas* popup = MakeCanvas("Popup", 10);
  popup->gameObject()->AddComponent<CanvasGroup>();
  auto* fade = popup->gameObject()->AddComponent<zelto::CanvasVisibilityController>();
  GameObject* panel = Stretch("Panel", popup->gameObject());
  panel->AddComponent<Image>()->raycastTarget = c.raycastTarget;
  // A partly faded cover has to be caught in the middle of its fade: it is hidden, given 200
  // frames to fade out, then shown and stepped until it reaches the wanted alpha. Because alpha
  // grows in frame steps, the press may meet a slightly higher value than the one in the table,
  // which is why the failure message prints the real one.
  if (c.alpha < 1.0f) {
    fade->Hide();
    Step(200);
    fade->Show();
    while (fade->currentAlpha() < c.alpha) Step();
  }
  TouchInjector::Down(0, {540, 960});
  Step();
  EXPECT_EQ(!raised.empty(), c.startsTouch) << "alpha " << fade->currentAlpha();
}

INSTANTIATE_TEST_SUITE_P(Cases, HitRules,
                         ::testing::Values(Cover{"ShownPanelTakesThePress", true, 1.0f, false},
                                           Cover{"FadingPanelLetsItThrough", true, 0.5f, true},
                                           Cover{"NearlyOpaqueFadeStillLetsItThrough", true, 0.985f, true},
                                           Cover{"PanelThatIsNoTargetLetsItThrough", false, 1.0f, true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

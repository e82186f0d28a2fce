/*
 * Checks that the real game scene is wired for touch play: first that it holds one of each needed
 * component, then that a timed finger script moves the joystick and lets it return. The script
 * runs while frames are stepped, so each check belongs to a moment between two of its lines.
 */
#include <gtest/gtest.h>

#include "engine/core/content.h"
#include "engine/core/scene.h"
#include "engine/input/touch_replay.h"
#include "engine/input/touch_script.h"
#include "engine/ui/ui_driver.h"
#include "game/flow/game_manager.h"
#include "game/input/joystick_manager.h"
#include "game/player/player_accessor.h"
#include "input_test.h"

using namespace engine;

namespace {

// The game scene as shipped, driven by a touch script as `zelto play --input` drives it.
class JoystickContent : public testsupport::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    LoadGameScene();
    // Read only after the scene is loaded, as the instance comes from it.
    joystick = game::JoystickManager::instance.Get();
  }
  game::JoystickManager* joystick = nullptr;
};

// Counts objects that carry a T, not the components themselves: two on one object add only 1.
template <class T>
int CountInScene() {
  int n = 0;
  SceneManager::GetActiveScene()->ForEachObject([&](GameObject* go) { n += go->GetComponent<T>() ? 1 : 0; });
  return n;
}

TEST_F(JoystickContent, TheShippedSceneHoldsOnePlayerOneJoystickAndOneTouchInput) {
  EXPECT_EQ(CountInScene<game::PlayerAccessor>(), 1);
  EXPECT_EQ(CountInScene<game::JoystickManager>(), 1);
  EXPECT_EQ(CountInScene<game::InputManager>(), 1);
  EXPECT_EQ(CountInScene<game::TouchSurface>(), 1);
}

TEST_F(JoystickContent, TouchScriptMovesTheStickAndReleaseReturnsIt) {
  ASSERT_TRUE(joystick);
  ASSERT_TRUE(game::InputManager::instance);
  // The joystick ignores touches until the level is active, so the replay must not begin earlier.
  ASSERT_TRUE(RunUntil([] { return game::GameManager::instance->isLevelActive; }, 10));
  const Vector2 rest(joystick->screenRestPosition.x * 1080, joystick->screenRestPosition.y * 1920);
  EXPECT_NEAR(joystick->cradle->position().x, rest.x, 1e-3f);
  EXPECT_NEAR(joystick->cradle->position().y, rest.y, 1e-3f);
  EXPECT_TRUE(UiDriver::IsVisible("JoystickCanvas/Cradle/Stick")) << UiDriver::Visibility("JoystickCanvas/Cradle/Stick").reason;

  // Percentages refer to width and height, so the press lands at (540, 576). The checks fall at
  // about 0.4 s, 0.7 s and 1.2 s: after the first move, after the second and after the lift.
  TouchReplay::Start(ParseTouchScript("at 0.1 down 0 50% 30%\n"
                                      "at 0.3 move 0 60% 30%\n"
                                      "at 0.5 move 0 70% 31%\n"
                                      "at 1.0 up 0\n",
                                      "drag.txt"));
  StepSeconds(0.4);
  EXPECT_NEAR(joystick->cradle->position().x, 540, 1e-2f);
  EXPECT_NEAR(joystick->cradle->position().y, 0.3f * 1920, 1e-2f);
  EXPECT_GT(joystick->screenDelta.x, 0.5f);
  EXPECT_NEAR(joystick->screenDelta.y, 0.0f, 1e-4f);
  StepSeconds(0.3);
  // The second move lies 216 pixels right and about 19 up from the cradle.
  EXPECT_NEAR(joystick->screenDelta.Magnitude(), 1.0f, 1e-3f);  // beyond the range: full deflection
  EXPECT_GT(joystick->screenDelta.y, 0.0f);

  StepSeconds(0.5);
  EXPECT_EQ(joystick->screenDelta, Vector2::zero);
  // The output is zero soon after the lift, but the cradle eases back and needs more time.
  StepSeconds(2);
  EXPECT_NEAR(joystick->cradle->position().x, rest.x, 0.5f);
  EXPECT_NEAR(joystick->cradle->position().y, rest.y, 0.5f);
  EXPECT_EQ(log.CountOfType(LogType::Error) + log.CountOfType(LogType::Exception), 0) << log.Dump();
}

}  // namespace

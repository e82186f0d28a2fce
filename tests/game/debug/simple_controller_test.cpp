// The developer test mover, driven through the input manager's touch events.
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "game/debug/simple_controller.h"
#include "game/flow/game_flow_test.h"
#include "game/input/input_manager.h"

using namespace engine;
using game::InputManager;

namespace {

class SimpleControllerTest : public testsupport::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    // The input manager is created before the mover, and the Step lets both start, so the mover
    // can be listening when Drag raises its first event.
    input = GameObject::Create("Input")->AddComponent<InputManager>();
    mover = GameObject::Create("Mover")->AddComponent<game::SimpleController>();
    Step();
  }
  // Raises the event directly, without a real touch, and fills in just absoluteDelta; the other
  // fields keep their defaults.
  void Drag(const Vector3& absoluteDelta) {
    InputManager::TouchData data;
    data.absoluteDelta = absoluteDelta;
    input->TouchContinueEvent.Raise(data);
  }
  InputManager* input = nullptr;
  game::SimpleController* mover = nullptr;
};

TEST_F(SimpleControllerTest, TheDragIsScaledByTenAndClampedToLengthOne) {
  // The drag is clamped to length 0.1 and then multiplied by ten, with screen y becoming world z.
  // (0.3, 0.4) has length 0.5, shrinks to (0.06, 0.08) and gives (0.6, 0, 0.8); (0.05, 0.02) is
  // short enough to be scaled alone.
  struct Case {
    Vector3 delta, target;
  } cases[] = {
      {{0.05f, 0.02f, 0}, {0.5f, 0, 0.2f}},
      {{0.3f, 0.4f, 0}, {0.6f, 0, 0.8f}},  // length 0.5 cut to 0.1
      {{0, 0, 0}, {0, 0, 0}},
  };
  for (const Case& c : cases) {
    Drag(c.delta);
    EXPECT_NEAR(mover->targetInput.x, c.target.x, 1e-5f);
    EXPECT_NEAR(mover->targetInput.y, 0, 1e-5f);
    EXPECT_NEAR(mover->targetInput.z, c.target.z, 1e-5f);
  }
  // A non-zero target first, so that the zero after the touch ends is a real change.
  Drag({0.1f, 0, 0});
  input->TouchEndEvent.Raise({});
  EXPECT_EQ(mover->targetInput, Vector3::zero);
}

TEST_F(SimpleControllerTest, ItWalksTowardsTheDragAndStaysInsideItsBounds) {
  // At this speed three seconds would carry the mover far past its bounds, so the end position is
  // set by the clamp and not by the time stepped.
  mover->movementSpeed = 20;
  Drag({0.1f, 0, 0});  // to the right (+x)
  StepSeconds(3);
  EXPECT_FLOAT_EQ(mover->transform()->position().x, 4.0f) << "x stops at 4";
  // One event is enough for the three seconds: the target holds until another event replaces it.
  Drag({0, -0.1f, 0});  // towards -z
  StepSeconds(3);
  EXPECT_FLOAT_EQ(mover->transform()->position().z, -2.0f) << "z stops at -2";
  EXPECT_GE(mover->transform()->position().x, -4.0f);
}

}  // namespace

// The developer input label: its text byte for byte, and what it does without its managers.
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/math/vector_text.h"
#include "game/debug/input_test_info_canvas.h"
#include "game/flow/game_flow_test.h"

using namespace engine;
using game::InputManager;

namespace {

// Values are rounded, not cut: 959.6 becomes 960 and -0.0006 becomes -0.001, while 0.0004 falls to
// 0.000.
TEST(VectorText, FixedDecimalsRoundAndKeepTheSign) {
  EXPECT_EQ(ToFixedString(Vector3(1, 2.5f, -3), 3), "(1.000, 2.500, -3.000)");
  EXPECT_EQ(ToFixedString(Vector3(540.4f, 959.6f, 0), 0), "(540, 960, 0)");
  EXPECT_EQ(ToFixedString(Vector3(0.0004f, -0.0006f, 0.12345f), 3), "(0.000, -0.001, 0.123)");
}

// The finger position is in pixels and printed without decimals, so 324.4 shows as 324; the other
// vectors are small fractions and keep three decimals. The text has no line break at its end.
TEST(InputInfo, TheTextIsLaidOutLineByLine) {
  InputManager::TouchData data;
  data.initialPos = Vector3(0.1f, 0.2f, 0);
  data.currentPos = Vector3(0.3f, 0.25f, 0);
  data.absoluteDelta = Vector3(0.2f, 0.05f, 0);
  data.frameDelta = Vector3(0.01f, 0, 0);
  EXPECT_EQ(game::InputInfoText(true, InputManager::TouchState::Continue, Vector3(324.4f, 480, 0), data),
            "isLevelActive: True\n"
            "\n"
            "touchState:\n    Continue\n"
            "fingerScreenPos:\n    (324, 480, 0)\n"
            "initialPos:\n    (0.100, 0.200, 0.000)\n"
            "currentPos:\n    (0.300, 0.250, 0.000)\n"
            "absoluteDelta:\n    (0.200, 0.050, 0.000)\n"
            "frameDelta:\n    (0.010, 0.000, 0.000)");
}

class InputInfoCanvas : public testsupport::GameTest {};

TEST_F(InputInfoCanvas, WithoutTheManagersItSaysSoOnceAndShowsNothing) {
  auto* canvas = GameObject::Create("Info")->AddComponent<game::InputTestInfoCanvas>();
  canvas->infoText = GameObject::Create("Text")->AddComponent<Text>();
  // Three frames against an expected count of one: a message repeated in each update would be
  // caught here, and so would text written without the managers.
  Step(3);
  EXPECT_EQ(log.Count("Info: needs an InputManager and a GameManager in the scene"), 1) << log.Dump();
  EXPECT_EQ(canvas->infoText->text, "");
}

}  // namespace

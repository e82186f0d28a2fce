// The immediate-mode GUI: the record of a pass, pointer presses from the touches, the driver.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "engine/imgui/gui.h"
#include "engine/input/touch_injector.h"
#include "support/engine_test.h"

using namespace engine;

namespace {

// Draws one button and one text field in each pass, and keeps what they return so that the tests
// can read it.
class Panel : public GuiBehaviour {
  ENGINE_OBJECT(Panel, GuiBehaviour)
 public:
  int presses = 0;
  std::string field = "start";
  void OnGUI() override {
    // Set before the button, because a control is recorded with the colour current at its call.
    Gui::backgroundColor = Color(1, 0, 0, 1);
    if (Gui::Button({100, 100, 200, 50}, "Go")) ++presses;
    // The result is stored and passed in again, so typed text shows up in the record of a later
    // pass.
    field = Gui::TextField({100, 200, 200, 50}, field, 20);
  }
};

class GuiTest : public testsupport::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // The height matters for flipping touches: 1000 - 125 = 875.
    Screen::SetCurrentResolution({1000, 1000, {60, 1}});
    panel = GameObject::Create("Panel")->AddComponent<Panel>();
    // Runs one frame so that each test starts with a recorded pass.
    Step();
  }
  Panel* panel = nullptr;
};

TEST_F(GuiTest, EachPassRecordsItsControlsInOrder) {
  ASSERT_EQ(Gui::controls().size(), 2u);
  EXPECT_EQ(Gui::controls()[0].kind, GuiControl::Kind::Button);
  EXPECT_EQ(Gui::controls()[0].text, "Go");
  EXPECT_EQ(Gui::controls()[0].backgroundColor, Color(1, 0, 0, 1));
  EXPECT_EQ(Gui::controls()[1].text, "start");
  panel->gameObject()->SetActive(false);
  Step();
  EXPECT_TRUE(Gui::controls().empty()) << "a disabled behaviour draws nothing";
}

TEST_F(GuiTest, AFingerLiftedInsideTheButtonItWentDownInPressesItOnce) {
  // GUI rectangles are top-down; touches bottom-up: (200, 125) from the top is y 875 from the bottom.
  struct Case {
    Vector2 down, up;
    int presses;
  } cases[] = {
      {{200, 875}, {210, 870}, 1},  // inside to inside
      {{200, 125}, {200, 125}, 0},  // the mirrored point: outside
      {{200, 875}, {600, 500}, 0},  // dragged out before lifting
      {{600, 500}, {200, 875}, 0},  // dragged in
  };
  // The button covers y 100 to 150 from the top, which is 850 to 900 in touch coordinates.
  for (const Case& c : cases) {
    // The cases share one panel, so the count starts afresh.
    panel->presses = 0;
    TouchInjector::Down(0, c.down);
    Step();
    EXPECT_EQ(panel->presses, 0) << "not on the way down";
    TouchInjector::Up(0, c.up);
    // The extra frames would reveal a second press, and they let the finger disappear before the
    // next case reuses its id.
    Step(3);
    EXPECT_EQ(panel->presses, c.presses) << c.down.x << "," << c.down.y << " -> " << c.up.x << "," << c.up.y;
  }
}

TEST_F(GuiTest, TheDriverPressesByLabelAndTypesIntoAField) {
  EXPECT_EQ(Gui::PressButton("Go"), "");
  Step(3);
  EXPECT_EQ(panel->presses, 1);
  // The index counts text fields only: this is field 0 although it is control 1.
  EXPECT_EQ(Gui::TypeIntoField(0, "typed"), "");
  Step();
  EXPECT_EQ(panel->field, "typed");
  EXPECT_EQ(Gui::controls()[1].text, "typed");
  // A request that cannot be met returns a message built from the last pass. With one field
  // recorded, index 1 is already past the end.
  EXPECT_EQ(Gui::PressButton("Stop"), "no button 'Stop' in the last GUI pass (2 controls)");
  EXPECT_EQ(Gui::TypeIntoField(1, "x"), "no text field 1 in the last GUI pass (1 fields)");
}

}  // namespace

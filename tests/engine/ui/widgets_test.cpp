/*
 * Checks Toggle, Slider and Button: which changes raise events, how values are clamped, and what a
 * tap does when the widget is off. Listeners append to local vectors or counters, so both the
 * number and the order of events are compared. Taps go through UiDriver and need the event system
 * made in SetUp. The last test loads a button from prefab content whose click handler is named by
 * a string.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/content.h"
#include "engine/core/type_info.h"
#include "engine/ui/button.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_driver.h"
#include "ui_test.h"

using namespace engine;

namespace {

class ClickTarget : public Behaviour {
  ENGINE_OBJECT(ClickTarget, Behaviour)
 public:
  int pings = 0;
  // Called by name through the method registry, not directly by the tests.
  void Ping() { ++pings; }
};

class Widgets : public uitest::UiTest {
 protected:
  Canvas* canvas = nullptr;
  void SetUp() override {
    UiTest::SetUp();
    MakeEventSystem();
    canvas = MakeCanvas("Canvas");
  }
};

TEST_F(Widgets, ToggleRaisesOnlyOnAChangeAndShowsItsCheckMark) {
  Image* box = MakeImage("Sound", canvas);
  auto* toggle = box->gameObject()->AddComponent<Toggle>();
  Image* check = MakeImage("Check", box, {}, {50, 50});
  toggle->graphic = check;
  std::vector<bool> changes;
  toggle->onValueChanged.Subscribe([&](bool on) { changes.push_back(on); });

  // The toggle starts on, so the first click turns it off and records false.
  ASSERT_TRUE(UiDriver::Click("Canvas/Sound"));
  EXPECT_FALSE(toggle->isOn());
  EXPECT_FALSE(check->enabled());
  toggle->SetIsOn(false);  // no change: no event
  // Turns it on without an event, which is why the list holds two false entries and no true
  // between them.
  toggle->SetIsOnWithoutNotify(true);
  EXPECT_TRUE(check->enabled());
  ASSERT_TRUE(UiDriver::Click("Canvas/Sound/Check")) << "the check mark sits on the toggle";
  EXPECT_EQ(changes, (std::vector<bool>{false, false}));
  toggle->interactable = false;
  // Click refuses a widget that is not interactable, whereas Tap only needs something to take the
  // touch, and the image still does.
  EXPECT_FALSE(UiDriver::Click("Canvas/Sound"));
  EXPECT_TRUE(UiDriver::Tap(kCentre)) << "taken, and ignored";
  EXPECT_EQ(changes.size(), 2u);
}

TEST_F(Widgets, SliderClampsAndRaisesOnChange) {
  Image* bar = MakeImage("Bar", canvas, {}, {400, 40});
  auto* slider = bar->gameObject()->AddComponent<Slider>();
  RectTransform* fill = Make("Fill", bar);
  fill->SetAnchorMin({0, 0});
  fill->SetAnchorMax({1, 1});
  // The fill starts as wide as the whole bar, so a width of 400 * 0.25 = 100 can only come from
  // the slider.
  fill->SetSizeDelta({0, 0});
  slider->fillRect = fill;
  std::vector<float> changes;
  slider->onValueChanged.Subscribe([&](float v) { changes.push_back(v); });

  slider->SetValue(0.25f);
  EXPECT_EQ(fill->rect().width, 100.0f) << "a quarter of the bar";
  slider->SetValue(7);
  EXPECT_EQ(slider->value(), 1.0f);
  slider->SetValue(2);  // clamps to 1 again: no change
  slider->SetValueWithoutNotify(0.5f);
  slider->SetMaxValue(0.4f);  // the range moves the value
  EXPECT_EQ(slider->value(), 0.4f);
  EXPECT_EQ(slider->normalizedValue(), 1.0f);
  slider->SetMinValue(0);
  slider->SetMaxValue(10);
  // Rounds the current 0.4 to 0 and raises an event for it; the two range changes before it leave
  // the value alone and raise none.
  slider->SetWholeNumbers(true);
  slider->SetValue(3.6f);
  EXPECT_EQ(slider->value(), 4.0f);
  EXPECT_EQ(changes, (std::vector<float>{0.25f, 1.0f, 0.4f, 0.0f, 4.0f})) << "whole numbers round 0.4 down";
}

// Uses Tap because Click would refuse the button that is not interactable. All three taps land on
// the image, but only the first counts.
TEST_F(Widgets, AButtonRaisesOnClickOnlyWhileInteractableAndEnabled) {
  auto* button = MakeImage("Go", canvas)->gameObject()->AddComponent<Button>();
  int clicks = 0;
  button->onClick.Subscribe([&] { ++clicks; });
  ASSERT_TRUE(UiDriver::Tap(kCentre));
  button->interactable = false;
  ASSERT_TRUE(UiDriver::Tap(kCentre));
  button->interactable = true;
  button->SetEnabled(false);
  ASSERT_TRUE(UiDriver::Tap(kCentre)) << "the image still takes the touch";
  EXPECT_EQ(clicks, 1);
}

TEST_F(Widgets, AButtonCallsTheMethodsItsContentNamesBeforeItsListeners) {
  // Type and method have to be registered before the prefab is loaded, because the content refers
  // to both by name.
  TypeRegistry::Add<ClickTarget>();
  MethodRegistry::Add<ClickTarget, &ClickTarget::Ping>("Ping");
  WriteContent("prefabs/ping_button.prefab.json", R"({"root": {"id": 1, "name": "PingButton",
    "transform": {"type": "RectTransform", "sizeDelta": [100, 100]},
    "components": [{"type": "Image"}, {"type": "ClickTarget", "id": 2},
                   {"type": "Button", "onClick": [{"target": {"ref": 2}, "method": "Ping"}]}]}})");
  auto* go = Instantiate(Content::LoadPrefab("ping_button"), canvas->transform());
  // The counter read is the one on the instance, so the content's reference to id 2 must lead to
  // the instance's own component.
  auto* target = go->GetComponent<ClickTarget>();
  std::vector<int> pingsSeenByListener;
  go->GetComponent<Button>()->onClick.Subscribe([&] { pingsSeenByListener.push_back(target->pings); });
  ASSERT_TRUE(UiDriver::Tap(kCentre));
  EXPECT_EQ(target->pings, 1);
  // The listener already sees 1, so the method named in the content ran first.
  EXPECT_EQ(pingsSeenByListener, std::vector<int>{1});

  // The unknown method name is rejected on loading, before any click could call it.
  WriteContent("prefabs/bad_button.prefab.json", R"({"root": {"id": 1, "name": "BadButton",
    "components": [{"type": "ClickTarget", "id": 2},
                   {"type": "Button", "onClick": [{"target": {"ref": 2}, "method": "Pong"}]}]}})");
  try {
    (void)Content::LoadPrefab("bad_button");
    FAIL() << "a method the target does not offer must not load";
  } catch (const ContentError& e) {
    EXPECT_NE(std::string(e.what()).find("'ClickTarget' has no method 'Pong'"), std::string::npos) << e.what();
  }
}

}  // namespace

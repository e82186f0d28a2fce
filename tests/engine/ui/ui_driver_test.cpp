/*
 * Checks UiDriver, which finds UI objects by a slash-separated path and taps or inspects them. A
 * small two-canvas scene is shared by plain tests and by a table of refusals, in which a row
 * breaks one condition and states the exact reason text expected back. The click counter shows
 * whether a tap really reached the button, independently of the result the driver returns.
 */
#include "engine/ui/ui_driver.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/ui/button.h"
#include "engine/ui/rect_clip.h"
#include "engine/ui/text.h"
#include "ui_test.h"

using namespace engine;

namespace {

// Canvas / Panel (group) / Button (image, button) / Label (text); Overlay / Cover, off to the side.
class DriverScene : public uitest::UiTest {
 public:
  // Public because the set-up functions in the refusal table change the scene from outside the
  // class.
  Canvas* canvas = nullptr;
  CanvasGroup* group = nullptr;
  Button* button = nullptr;
  Text* label = nullptr;
  Image* cover = nullptr;
  int clicks = 0;

  void SetUp() override {
    UiTest::SetUp();
    MakeEventSystem();
    canvas = MakeCanvas("Canvas");
    RectTransform* panel = Make("Panel", canvas, {}, {400, 400});
    group = panel->gameObject()->AddComponent<CanvasGroup>();
    Image* image = MakeImage("Button", panel, {}, {200, 100});
    button = image->gameObject()->AddComponent<Button>();
    button->onClick.Subscribe([this] { ++clicks; });
    label = MakeWith<Text>("Label", image, {}, {100, 50});
    label->text = "Play";
    // Lets a touch at the label's centre fall through to the button image behind it.
    label->raycastTarget = false;
    Canvas* overlay = MakeCanvas("Overlay", 1);
    // At y 1310..1610 the cover starts well above the panel, whose top is at 1160.
    cover = MakeImage("Cover", overlay, {0, 500}, {300, 300});
  }
  // Puts the cover at x 450..750 and y 810..1110. The button's centre (540, 960) is under it,
  // though a strip 10 pixels wide at the button's left edge stays free.
  void MoveCoverOverTheButton() { static_cast<RectTransform*>(cover->transform())->SetAnchoredPosition({60, 0}); }
};

// An empty subclass gives the plain tests a suite of their own, while Refusals adds a parameter to
// the same scene.
class Driver : public DriverScene {};

TEST_F(Driver, ClickTapsTheWidgetThroughTheEventSystem) {
  const UiResult r = UiDriver::Click("Canvas/Panel/Button");
  EXPECT_TRUE(r.ok) << r.reason;
  EXPECT_EQ(r.target, "Canvas/Panel/Button");
  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(UiDriver::Click("Canvas/Panel/Button/Label")) << "a child taps its parent's button";
  EXPECT_EQ(clicks, 2);
}

struct Refusal {
  const char* name;
  // Called for every row, so a row with nothing to change passes an empty lambda; calling an empty
  // std::function would throw.
  std::function<void(DriverScene&)> setup;
  const char* path;
  const char* reason;
};

class Refusals : public DriverScene, public ::testing::WithParamInterface<Refusal> {};

// The row's change comes after SetUp has built a button that can be clicked, so the refusal is due
// to that change or to the path. A refused click must also leave the counter at 0.
TEST_P(Refusals, SayWhy) {
  GetParam().setup(*this);
  const UiResult r = UiDriver::Click(GetParam().path);
  EXPECT_FALSE(r.ok);
  EXPECT_EQ(r.reason, GetParam().reason);
  EXPECT_EQ(clicks, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Table, Refusals,
    ::testing::Values(
        Refusal{"Missing", [](DriverScene&) {}, "Canvas/Panel/Nope",
                "'Canvas/Panel/Nope' not found: no child 'Nope' under 'Canvas/Panel'"},
        Refusal{"NoRoot", [](DriverScene&) {}, "Menu/Button", "'Menu/Button' not found: no root object 'Menu' in the loaded scenes"},
        Refusal{"Inactive", [](DriverScene& s) { s.group->gameObject()->SetActive(false); }, "Canvas/Panel/Button",
                "'Canvas/Panel/Button' is hidden: 'Canvas/Panel' is inactive"},
        Refusal{"ZeroAlpha", [](DriverScene& s) { s.group->alpha = 0; }, "Canvas/Panel/Button",
                "'Canvas/Panel/Button' is hidden: alpha 0 in the canvas group on 'Canvas/Panel'"},
        Refusal{"DisabledCanvas", [](DriverScene& s) { s.canvas->SetEnabled(false); }, "Canvas/Panel/Button",
                "'Canvas/Panel/Button' is hidden: the canvas on 'Canvas' is disabled"},
        Refusal{"NotInteractable", [](DriverScene& s) { s.button->interactable = false; }, "Canvas/Panel/Button",
                "'Canvas/Panel/Button' is not interactable"},
        Refusal{"GroupNotInteractable", [](DriverScene& s) { s.group->interactable = false; }, "Canvas/Panel/Button",
                "'Canvas/Panel/Button' is not interactable: the canvas group on 'Canvas/Panel' is not interactable"},
        Refusal{"Covered", [](DriverScene& s) { s.MoveCoverOverTheButton(); }, "Canvas/Panel/Button",
                "'Canvas/Panel/Button' is covered by 'Overlay/Cover'"},
        Refusal{"PassesTouchesThrough", [](DriverScene& s) { s.group->blocksRaycasts = false; }, "Canvas/Panel/Button",
                "'Canvas/Panel/Button' takes no touches: the canvas group on 'Canvas/Panel' does not block raycasts"},
        Refusal{"OffScreen",
                [](DriverScene& s) {
                  // The button moves along with its panel, so its centre ends up at 540 + 2000 =
                  // 2540, beyond the screen width of 1080.
                  static_cast<RectTransform*>(s.group->transform())->SetAnchoredPosition({2000, 0});
                },
                "Canvas/Panel/Button", "'Canvas/Panel/Button' is off the screen: its centre is at (2540, 960)"},
        Refusal{"ClippedAway",
                [](DriverScene& s) {
                  s.group->gameObject()->AddComponent<RectClip>();
                  // The centre moves to 960 + 300 = 1260, above the panel's top at 1160 but still
                  // on the screen and below the cover, which leaves the clip as the reason.
                  static_cast<RectTransform*>(s.button->transform())->SetAnchoredPosition({0, 300});
                },
                "Canvas/Panel/Button",
                "'Canvas/Panel/Button' is clipped away: its centre (540, 1260) is outside the clip on 'Canvas/Panel'"},
        Refusal{"NoHandler", [](DriverScene&) {}, "Overlay/Cover",
                "'Overlay/Cover' does not handle taps: no click or pointer-down handler on it or above it"}),
    [](const auto& info) { return std::string(info.param.name); });

// Tap works on a point and succeeds once something takes the touch, even without a tap handler;
// Click on the same cover is refused in the table above.
TEST_F(Driver, TapHitsWhateverIsOnTopAtAPoint) {
  MoveCoverOverTheButton();
  UiResult r = UiDriver::Tap(kCentre);
  EXPECT_TRUE(r.ok) << r.reason;
  EXPECT_EQ(r.target, "Overlay/Cover");
  EXPECT_EQ(clicks, 0) << "the cover took it";
  r = UiDriver::Tap({5, 5});
  EXPECT_FALSE(r.ok);
  EXPECT_EQ(r.reason, "nothing takes touches at (5, 5)");
}

TEST_F(Driver, ReadsTextsColoursAlphasVisibilityAndRectangles) {
  EXPECT_EQ(UiDriver::TextOf("Canvas/Panel/Button/Label"), "Play");
  label->color = Color(1, 0, 0, 0.5f);
  group->alpha = 0.5f;
  EXPECT_EQ(UiDriver::ColorOf("Canvas/Panel/Button/Label"), Color(1, 0, 0, 0.5f));
  // The label's own alpha times the group's: 0.5 * 0.5 = 0.25. ColorOf leaves the group out.
  EXPECT_NEAR(UiDriver::AlphaOf("Canvas/Panel/Button/Label"), 0.25f, 1e-6f);
  EXPECT_TRUE(UiDriver::IsVisible("Canvas/Panel/Button"));
  const Rect r = UiDriver::ScreenRectOf("Canvas/Panel/Button");
  // Position and size in pixels: the left edge is 540 - 100 and the bottom 960 - 50.
  EXPECT_EQ(r, Rect(440, 910, 200, 100));
  group->alpha = 0;
  EXPECT_EQ(UiDriver::Visibility("Canvas/Panel/Button").reason,
            "'Canvas/Panel/Button' is hidden: alpha 0 in the canvas group on 'Canvas/Panel'");
  // The panel exists but has no text, and the next path does not exist; both throw instead of
  // returning an empty string.
  EXPECT_THROW((void)UiDriver::TextOf("Canvas/Panel"), std::runtime_error);
  EXPECT_THROW((void)UiDriver::TextOf("Canvas/Gone"), std::runtime_error);
}

TEST_F(Driver, WithoutAnEventSystemNothingIsTapped) {
  // Destroyed at once, since no step runs before the click.
  Object::DestroyImmediate(GameObject::Find("EventSystem"));
  EXPECT_EQ(UiDriver::Click("Canvas/Panel/Button").reason, "no event system is active in the loaded scenes");
  EXPECT_EQ(clicks, 0);
}

}  // namespace

/*
 * Drives popups through real engine frames and checks what players and other code can see: the
 * shown flag, events, draw order, fade alpha, touches, panel scale and canvas switching. The tests
 * rest on a split in timing: Show() and Hide() change the flag, the events and the fade's target
 * within the call, while the alpha and the scale move only as frames are stepped. Popups are built
 * inactive and switched on last, so the fade, the panel's companions and the popup are all in
 * place when the object wakes. Frame counts in the tests stand for sixtieths of a second.
 */
#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "engine/input/touch_injector.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_driver.h"
#include "game/ui/popups/popup_animator.h"
#include "game/ui/popups/popup_hider.h"
#include "game/ui/popups/popup_manager.h"
#include "game/ui/popups/popup_render_optimizer.h"
#include "popup_test.h"

using namespace engine;
using game::PopupManager;
using popuptest::OtherPopup;
using popuptest::PopupTest;
using popuptest::SamplePopup;

namespace {

TEST_F(PopupTest, ShowAndHideSwitchAtOnceAndRaiseTheirEventsEveryTime) {
  auto* popup = MakePopup<SamplePopup>("Sample");
  std::vector<std::string> events;
  // The handlers read isShown while the event is being raised, so the recorded digit proves that
  // the flag is switched before the subscribers run. Raising first would record "shown:0".
  popup->PopupShownEvent.Subscribe([&] { events.push_back("shown:" + std::to_string(popup->isShown)); });
  popup->PopupHiddenEvent.Subscribe([&] { events.push_back("hidden:" + std::to_string(popup->isShown)); });
  EXPECT_FALSE(popup->isShown);

  popup->Show();
  EXPECT_TRUE(popup->isShown);
  EXPECT_EQ(Fade(popup)->targetAlpha(), 1.0f);
  EXPECT_EQ(Fade(popup)->currentAlpha(), 0.0f);  // the fade follows in the late frame steps
  popup->Show();
  popup->Hide();
  EXPECT_EQ(Fade(popup)->targetAlpha(), 0.0f);
  popup->Hide();  // already hidden: raised again
  EXPECT_EQ(events, (std::vector<std::string>{"shown:1", "shown:1", "hidden:0", "hidden:0"}));
}

TEST_F(PopupTest, ShowingBringsThePopupAboveThoseShownEarlier) {
  auto* first = MakePopup<SamplePopup>("First");
  auto* second = MakePopup<OtherPopup>("Second");
  first->Show();
  // With two siblings, index 1 is the last and topmost. First starts at 0 and moves to 1 on
  // showing; showing Second then takes 1 and pushes First back to 0.
  EXPECT_EQ(first->transform()->GetSiblingIndex(), 1);
  second->Show();
  EXPECT_EQ(second->transform()->GetSiblingIndex(), 1);
  EXPECT_EQ(first->transform()->GetSiblingIndex(), 0);
}

// A full-screen panel on the popup and a probe below it: touches reach the popup only once it
// is fully shown, and fall through again from the first frame of its fade-out.
class PointerCounter : public Behaviour, public IPointerDownHandler {
  ENGINE_OBJECT(PointerCounter, Behaviour)
 public:
  int downs = 0;
  // Counts presses only; releases and drags leave the number alone.
  void OnPointerDown(const PointerEventData&) override { ++downs; }
};

TEST_F(PopupTest, HiddenMidFadeTurnsBackFromWhereItWasAndLetsTouchesThrough) {
  auto* below = GameObject::Create("Below", RectTransform::StaticType());
  // The lower sorting order puts this canvas behind the popup's, so the floor is hit only when the
  // popup lets a touch through.
  below->AddComponent<Canvas>()->sortingOrder = -1;
  GameObject* floor = Stretch("Floor", below);
  floor->AddComponent<Image>();
  auto* underneath = floor->AddComponent<PointerCounter>();

  GameObject* go = PopupObject("Sample");
  Stretch("Panel", go)->AddComponent<Image>();
  auto* popup = go->AddComponent<SamplePopup>();
  go->SetActive(true);
  auto tap = [&] {
    // The point is the centre of the 1080 x 1920 screen, covered by both the panel and the floor.
    // The steps let the event system deliver the touch, and a running fade moves on during them.
    TouchInjector::Down(0, {540, 960});
    TouchInjector::Up(0);
    Step(2);
  };

  popup->Show();
  Step(4);
  const float mid = Fade(popup)->currentAlpha();
  // These bounds make sure the sample lies inside the fade. At either end the checks below could
  // not tell turning back from starting afresh.
  ASSERT_GT(mid, 0.3f);
  ASSERT_LT(mid, 0.99f);
  tap();
  EXPECT_EQ(underneath->downs, 1);  // fading in: the touch passes

  popup->Hide();
  Step();
  const float after = Fade(popup)->currentAlpha();
  EXPECT_LT(after, mid);  // turned back from where it was, not from 1
  EXPECT_GT(after, 0.0f);

  popup->Show();
  // The exact comparison with 1 needs the fade to land on its target, not merely close to it.
  ASSERT_TRUE(RunUntil([&] { return Fade(popup)->currentAlpha() == 1.0f; }));
  tap();
  EXPECT_EQ(underneath->downs, 1);  // fully shown: the popup takes it

  popup->Hide();
  Step();
  tap();
  EXPECT_EQ(underneath->downs, 2);  // first frame of the fade-out: through again
  ASSERT_TRUE(RunUntil([&] { return Fade(popup)->currentAlpha() == 0.0f; }));
}

// A popup becomes reachable for the manager in its own start step. Early starts one frame before
// the manager exists, so it stays shown; Late starts in the Step after both Show() calls and is
// hidden.
TEST_F(PopupTest, HideAllReachesOnlyPopupsStartedWhileAManagerExisted) {
  auto* early = MakePopup<SamplePopup>("Early", false);
  Step();  // its start step runs without a manager
  auto* manager = GameObject::Create("PopupManager")->AddComponent<PopupManager>();
  auto* late = MakePopup<OtherPopup>("Late", false);
  early->Show();
  late->Show();
  Step();
  manager->HideAllPopups();
  EXPECT_TRUE(early->isShown);
  EXPECT_FALSE(late->isShown);
}

class Counting : public game::BasePopup<Counting> {
  ENGINE_OBJECT(Counting, game::BasePopup<Counting>)
 public:
  int hides = 0;
  void Hide() override {
    ++hides;
    // Counting alone would leave the popup shown; the base call keeps the normal hiding and its
    // event.
    BasePopup::Hide();
  }
};

TEST_F(PopupTest, HideAllCallsTheOverriddenHide) {
  auto* manager = GameObject::Create("PopupManager")->AddComponent<PopupManager>();
  auto* popup = MakePopup<Counting>("Counting", false);
  Step();
  manager->HideAllPopups();
  // Exactly one call: the manager's signal must go through the virtual Hide(), and must not reach
  // the popup twice.
  EXPECT_EQ(popup->hides, 1);
}

TEST_F(PopupTest, SecondPopupOfATypeIsDestroyed) {
  auto* first = MakePopup<SamplePopup>("First");
  // A Ref turns false once its object is destroyed, where a raw pointer would dangle. The shared
  // instance must still be the first popup afterwards, not cleared or replaced by the second.
  Ref<SamplePopup> second = MakePopup<SamplePopup>("Second");
  Step();
  EXPECT_FALSE(second);
  EXPECT_EQ(SamplePopup::instance.Get(), first);
}

TEST_F(PopupTest, HiderButtonHidesItsPopup) {
  GameObject* go = PopupObject("Sample", false);
  GameObject* close = Stretch("Panel", go);
  auto* closeRect = static_cast<RectTransform*>(close->transform());
  // With both anchors on the centre, the size delta is the size itself: a 200 x 100 button in the
  // middle of the popup.
  closeRect->SetAnchorMin({0.5f, 0.5f});
  closeRect->SetAnchorMax({0.5f, 0.5f});
  closeRect->SetSizeDelta({200, 100});
  close->AddComponent<Image>();
  close->AddComponent<Button>();
  close->AddComponent<game::PopupHider>();
  auto* popup = go->AddComponent<SamplePopup>();
  go->SetActive(true);
  popup->Show();
  Step();
  ASSERT_TRUE(UiDriver::Click("PopupCanvas/Sample/Panel")) << UiDriver::Click("PopupCanvas/Sample/Panel").reason;
  EXPECT_FALSE(popup->isShown);
}

TEST_F(PopupTest, CompanionsWithoutAPopupSayWhere) {
  // The canvas is already active, so both companions look for their popup as they are added; the
  // messages are read without stepping a frame.
  GameObject* stray = Stretch("Loose", popupCanvas->gameObject());
  stray->AddComponent<game::PopupAnimator>();
  stray->AddComponent<game::PopupHider>();
  EXPECT_TRUE(log.Contains("PopupAnimator on 'Loose' finds no popup")) << log.Dump();
  EXPECT_TRUE(log.Contains("PopupHider on 'Loose' finds no popup")) << log.Dump();
  EXPECT_TRUE(log.Contains("PopupHider on 'Loose' has no Button")) << log.Dump();
}

// The panel's scale animations: on real time, and the later-started one wins.
class PopupAnimation : public PopupTest {
 protected:
  void SetUp() override {
    PopupTest::SetUp();
    GameObject* go = PopupObject("Sample");
    GameObject* panelGo = Stretch("Panel", go);
    panelGo->AddComponent<game::PopupAnimator>();
    panel = static_cast<RectTransform*>(panelGo->transform());
    popup = go->AddComponent<SamplePopup>();
    go->SetActive(true);
    // Lets the start step pass before a test shows the popup, so that frame counts begin at
    // Show().
    Step();
  }
  [[nodiscard]] float ScaleY() const { return panel->localScale().y; }
  RectTransform* panel = nullptr;
  SamplePopup* popup = nullptr;
};

TEST_F(PopupAnimation, AppearGrowsFromFoldedToFullInAQuarterSecondOfRealTime) {
  Time::SetTimeScale(0);
  popup->Show();
  EXPECT_NEAR(ScaleY(), 0.01f, 1e-6f);  // at once
  EXPECT_FLOAT_EQ(panel->localScale().x, 1.0f);
  Step(6);  // 0.1 s: out-back overshoots past 1 on the way
  const float early = ScaleY();
  EXPECT_GT(early, 0.5f);
  // Twelve frames are 0.2 s, or 0.8 of the duration, where out-back with its usual constant is
  // about 1.05.
  Step(6);
  EXPECT_GT(ScaleY(), 1.0f);
  Step(4);  // past 0.25 s
  EXPECT_FLOAT_EQ(ScaleY(), 1.0f);
  EXPECT_FALSE(Tween::IsTweening(panel));
}

TEST_F(PopupAnimation, DisappearShrinksFromFullToFolded) {
  popup->Show();
  // Twenty frames, about 0.33 s, let the appear finish, so the shrink is tested alone.
  Step(20);
  popup->Hide();
  EXPECT_FLOAT_EQ(ScaleY(), 1.0f);
  Step(3);
  EXPECT_GT(ScaleY(), 0.5f);  // in-cubic: slow at first
  Step(13);
  EXPECT_NEAR(ScaleY(), 0.01f, 1e-6f);
}

TEST_F(PopupAnimation, HidingMidAppearHandsTheScaleToTheDisappear) {
  popup->Show();
  Step(5);
  popup->Hide();
  EXPECT_EQ(Tween::ActiveCount(), 1);  // the appear ended where it stood
  // Read after Hide(), so a jump made by the start of the disappear itself does not count as
  // growth.
  float previous = ScaleY();
  for (int i = 0; i < 16; ++i) {
    Step();
    EXPECT_LE(ScaleY(), previous) << "frame " << i;  // only shrinking: nothing pulls it back up
    previous = ScaleY();
  }
  EXPECT_NEAR(ScaleY(), 0.01f, 1e-6f);
  // Runs well past the time the interrupted appear would have ended, in case a leftover of it
  // still wrote to the scale.
  Step(30);
  EXPECT_NEAR(ScaleY(), 0.01f, 1e-6f);
}

// Hide() raises its event even on a hidden popup, and the animator answers each time by setting
// the scale to full and shrinking again.
TEST_F(PopupAnimation, HidingAHiddenPopupReplaysTheShrink) {
  popup->Hide();
  EXPECT_FLOAT_EQ(ScaleY(), 1.0f);
  Step(16);
  EXPECT_NEAR(ScaleY(), 0.01f, 1e-6f);
}

// Render switching follows the canvas group's alpha around the 0.01 line.
TEST_F(PopupTest, RenderOptimizerSwitchesTheCanvasOnlyWhenCrossingTheLine) {
  auto* go = GameObject::Create("Culled", RectTransform::StaticType());
  go->transform()->SetParent(popupCanvas->transform(), false);
  auto* canvas = go->AddComponent<Canvas>();
  auto* group = go->AddComponent<CanvasGroup>();
  go->AddComponent<game::PopupRenderOptimizer>();
  struct Frame {
    float alpha;
    bool enabled;
  };
  // The line itself keeps the state it is reached in: after 0.0099 has switched the canvas off,
  // 0.01 leaves it off; after 0.0101 has switched it on, 0.01 leaves it on. The rows therefore
  // depend on their order.
  const Frame frames[] = {{1.0f, true}, {0.02f, true}, {0.0099f, false}, {0.01f, false}, {0.0101f, true},
                          {0.01f, true}, {0.0f, false}, {0.0f, false}, {0.5f, true}};
  for (const Frame& f : frames) {
    group->alpha = f.alpha;
    Step();
    EXPECT_EQ(canvas->enabled(), f.enabled) << "alpha " << f.alpha;
  }
}

}  // namespace

/*
 * Checks the toast's timer, message and animation, first on a hand-built popup and then on the one
 * in the project's prefab. ShowAnimated() sets the text, shows the popup and starts a countdown on
 * real time that ends in a hide; a newer call replaces the countdown still running. Most checks
 * count hides, because a leftover timer would show up as one hide too many or too early.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/content.h"
#include "engine/core/time.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_driver.h"
#include "game/ui/popups/popup_animator.h"
#include "game/ui/popups/toast_message_popup.h"
#include "popup_test.h"

using namespace engine;
using game::ToastMessagePopup;
using popuptest::PopupTest;

namespace {

class Toast : public PopupTest {
 protected:
  void SetUp() override {
    PopupTest::SetUp();
    GameObject* go = PopupObject("Toast");
    GameObject* panelGo = Stretch("Panel", go);
    panelGo->AddComponent<game::PopupAnimator>();
    panel = panelGo->transform();
    label = Stretch("Message", panelGo)->AddComponent<Text>();
    toast = go->AddComponent<ToastMessagePopup>();
    // Set before activation, so the toast has its label when it wakes.
    toast->messageLabel = label;
    go->SetActive(true);
    toast->PopupHiddenEvent.Subscribe([this] { ++hides; });
    Step();
  }
  Transform* panel = nullptr;
  Text* label = nullptr;
  ToastMessagePopup* toast = nullptr;
  int hides = 0;
};

TEST_F(Toast, RunsOutOnRealTimeWhileTheGameIsPaused) {
  Time::SetTimeScale(0);
  toast->ShowAnimated("Kill the Boss!", 3);
  EXPECT_EQ(label->text, "Kill the Boss!");
  EXPECT_TRUE(toast->isShown);
  EXPECT_FLOAT_EQ(panel->localScale().y, 0.01f);
  Step(20);
  EXPECT_FLOAT_EQ(panel->localScale().y, 1.0f);  // the appear plays on real time too
  // Three seconds are 180 frames. The toast is still up after 179 and gone after 181, which leaves
  // one frame of tolerance on either side.
  Step(179 - 20);
  EXPECT_TRUE(toast->isShown);
  Step(2);
  EXPECT_FALSE(toast->isShown);
  EXPECT_EQ(hides, 1);
}

// The first message would end at 2 s. The second starts at 1 s and so ends at 3 s: at 2.5 s it is
// still shown, with no hide raised in between, and at 3.1 s it is gone.
TEST_F(Toast, NewerMessageReplacesTheOldAndStaysItsFullDuration) {
  toast->ShowAnimated("Nightmare creatures are coming!", 2);
  StepSeconds(1);
  ASSERT_FLOAT_EQ(panel->localScale().y, 1.0f);
  toast->ShowAnimated("You need more Gold!", 2);
  EXPECT_EQ(label->text, "You need more Gold!");
  EXPECT_FLOAT_EQ(panel->localScale().y, 0.01f);  // the appear plays again
  StepSeconds(1.5);  // past the first message's end
  EXPECT_TRUE(toast->isShown);
  EXPECT_EQ(hides, 0);
  StepSeconds(0.6);
  EXPECT_FALSE(toast->isShown);
  EXPECT_EQ(hides, 1);
}

TEST_F(Toast, AHiddenHandlerMayShowTheNextMessage) {
  bool chained = false;
  toast->PopupHiddenEvent.Subscribe([&] {
    // Without this guard the handler would answer the end of every message with another one.
    if (!chained) {
      chained = true;
      toast->ShowAnimated("Second", 1);
    }
  });
  toast->ShowAnimated("First", 1);
  StepSeconds(1.05);
  EXPECT_TRUE(toast->isShown);
  EXPECT_EQ(label->text, "Second");
  // Second started at about 1 s and would end at about 2 s; Third starts at 1.05 s and ends at
  // about 2.05 s. Only First and Third run out, so two hides are expected; a surviving timer of
  // Second would hide Third early.
  toast->ShowAnimated("Third", 1);  // must cancel "Second": only one timer may run
  StepSeconds(0.5);
  EXPECT_TRUE(toast->isShown);
  StepSeconds(0.6);
  EXPECT_FALSE(toast->isShown);
  EXPECT_EQ(hides, 2);
}

// The toast as the popup canvas prefab holds it.
class ToastContent : public PopupTest {
 protected:
  void SetUp() override {
    PopupTest::SetUp();
    // Must come before the load, which finds the prefab by name in the project's content. The base
    // fixture has already made a "PopupCanvas", and the copy is told apart by its "(Clone)"
    // suffix.
    UseProjectContent();
    Instantiate(Content::LoadPrefab("popup_canvas"));
  }
};

TEST_F(ToastContent, FadesInAndOutWhilePausedAndSwitchesItsCanvasOffWhenGone) {
  Step();
  ToastMessagePopup* toast = ToastMessagePopup::instance.Get();
  ASSERT_TRUE(toast);
  auto* canvas = toast->GetComponent<Canvas>();
  EXPECT_FALSE(canvas->enabled());  // starts hidden: culled
  EXPECT_FALSE(UiDriver::IsVisible("PopupCanvas(Clone)/ToastPopup/Panel/Message"));

  Time::SetTimeScale(0);
  toast->ShowAnimated("Error displaying ad. Wait a little bit, then try again please.", 2);
  StepSeconds(1);
  EXPECT_TRUE(canvas->enabled());
  EXPECT_EQ(UiDriver::AlphaOf("PopupCanvas(Clone)/ToastPopup"), 1.0f);
  EXPECT_EQ(UiDriver::TextOf("PopupCanvas(Clone)/ToastPopup/Panel/Message"),
            "Error displaying ad. Wait a little bit, then try again please.");
  EXPECT_TRUE(UiDriver::IsVisible("PopupCanvas(Clone)/ToastPopup/Panel/Message"));

  // Three seconds after showing: two for the message and the rest for the fade-out, after which
  // the canvas is off again. All of it has to run at time scale 0.
  StepSeconds(2);
  EXPECT_FALSE(toast->isShown);
  EXPECT_FALSE(canvas->enabled());
}

}  // namespace

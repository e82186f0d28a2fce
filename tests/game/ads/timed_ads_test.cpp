/*
 * Checks two features that run on scaled game time: the interstitial break with its countdown, and
 * the offer button that slides in at the base. TimedProvider stamps each request with the time it
 * came, and RunTo steps the game to a given time while noting when the countdown appears and what
 * it says. The Offer fixture reuses these helpers on the loaded game scene, where it follows the
 * button's position, the held item and the gain banner. In both parts a test answers the ad itself
 * by raising the provider's finished event.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/content.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_driver.h"
#include "foundation/blending/canvas_visibility_controller.h"
#include "game/ads/ads_manager.h"
#include "game/ads/interstitial_manager.h"
#include "game/ads/offer_controller.h"
#include "game/flow/game_flow_test.h"
#include "game/inventory/inventory_manager.h"
#include "game/ui/resource_gain/resource_gain_animator.h"
#include "game/world/map_manager.h"
#include "support/ui_builders.h"

using namespace engine;
using namespace game::AdsIntegration;
using game::InterstitialManager;
using game::OfferController;

namespace {

// A provider answered by hand; it notes when each request came.
class TimedProvider : public Behaviour, public IAdsIntegrationProvider {
  ENGINE_OBJECT(TimedProvider, Behaviour)
 public:
  // The stamp uses the same scaled clock as RunTo, so arrival times can be compared directly with
  // the configured delays.
  void ShowAd(const AdRequest& request) override { requests.push_back({request, Time::time()}); }
  void SetBanner(bool) override {}
  struct Asked {
    AdRequest request;
    float at;
  };
  std::vector<Asked> requests;
};

class TimedAds : public testsupport::GameTest, public testsupport::UiBuilders {
 protected:
  void MakeAds() {
    GameObject* go = GameObject::Create("Ads");
    go->SetActive(false);
    provider = go->AddComponent<TimedProvider>();
    go->AddComponent<AdsManager>();
    go->SetActive(true);
  }
  InterstitialManager* MakeTimer() {
    GameObject* canvas = MakeCanvas("Countdown")->gameObject();
    // The canvas is kept inactive until the delays and the text are set, so the timer never runs
    // with other values.
    canvas->SetActive(false);
    canvas->AddComponent<CanvasGroup>();
    visibility = canvas->AddComponent<zelto::CanvasVisibilityController>();
    text = Stretch("Text", canvas)->AddComponent<Text>();
    auto* timer = canvas->AddComponent<InterstitialManager>();
    timer->initialDelay = 60;
    timer->interstitialDelay = 120;
    timer->timerText = text;
    canvas->SetActive(true);
    return timer;
  }
  // Judged by the alpha the controller is heading for, so a fade that has only just begun already
  // counts.
  [[nodiscard]] bool Shown() const { return visibility->targetAlpha() > 0.5f; }
  // Steps until scaled time reaches `t`, noting the first moment the countdown shows.
  void RunTo(float t) {
    while (Time::time() < t) {
      Step();
      // A value of -1 means hidden. It is restored whenever the countdown hides, so a later
      // reading gives the start of the current showing and not of an earlier one.
      if (Shown() && countdownAt < 0) countdownAt = Time::time();
      if (!Shown()) countdownAt = -1;
      if (Shown()) texts.push_back(text->text);
    }
  }
  TimedProvider* provider = nullptr;
  zelto::CanvasVisibilityController* visibility = nullptr;
  Text* text = nullptr;
  float countdownAt = -1;
  std::vector<std::string> texts;
};

// A success reported at 70 s restarts the wait, so the next break comes at 70 + 120 = 190 s with
// its countdown from 185 s. A failure leaves the wait running from the break at 60 s, which gives
// 180 s and 175 s.
TEST_F(TimedAds, TheBreaksFollowTheirDelaysAndASuccessRestartsTheWait) {
  struct Case {
    AdResult result;
    float countdown, breakAt;
  };
  for (const Case& c : {Case{AdResult::Success, 185, 190}, Case{AdResult::Fail, 175, 180}}) {
    // The fixture is already set up when the body starts, so each case first tears it down and
    // builds a fresh game whose clock starts again.
    TearDown();
    SetUp();
    MakeAds();
    MakeTimer();
    int shown = 0;
    InterstitialManager::instance->InterstitialShownEvent.Subscribe([&] { ++shown; });
    RunTo(54.9f);
    EXPECT_FALSE(Shown());
    RunTo(59.99f);
    EXPECT_NEAR(countdownAt, 55, 0.05);
    // The seconds left are cut down to whole numbers: just after 55 s a little under 5 s remain
    // and the text reads 4, and in the last second it reads 0.
    EXPECT_EQ(texts.front(), "Ads in 4...");
    EXPECT_EQ(texts.back(), "Ads in 0...");
    EXPECT_TRUE(provider->requests.empty());
    RunTo(60.1f);
    ASSERT_EQ(provider->requests.size(), 1u);
    EXPECT_NEAR(provider->requests[0].at, 60, 0.05);  // just after 60 s: elapsed > delay
    EXPECT_EQ(provider->requests[0].request.rwItem, "ad_break");
    EXPECT_FALSE(Shown());

    RunTo(70);
    // The report comes from a worker thread: the restart takes the time of the next frame step.
    std::thread([&] { provider->AdFinishedEvent_ThreadUnsafe.Raise(AdType::Interstitial, c.result); }).join();
    RunTo(c.breakAt - 5.1f);
    EXPECT_FALSE(Shown());
    texts.clear();
    RunTo(c.breakAt - 0.01f);
    EXPECT_NEAR(countdownAt, c.countdown, 0.05);
    EXPECT_EQ(provider->requests.size(), 1u);
    RunTo(c.breakAt + 0.1f);
    ASSERT_EQ(provider->requests.size(), 2u);
    EXPECT_NEAR(provider->requests[1].at, c.breakAt, 0.05);
    // Only a successful interstitial raises the shown event; a failed one is passed over in
    // silence.
    EXPECT_EQ(shown, c.result == AdResult::Success ? 1 : 0);
    if (c.result == AdResult::Success) { EXPECT_TRUE(log.Contains("InterstitialManager | Invoking InterstitialShownEvent...")); }
  }
}

TEST_F(TimedAds, ARewardedSuccessPushesTheBreakBackAndAPauseFreezesTheCountdown) {
  MakeAds();
  MakeTimer();
  RunTo(30);
  AdsManager::ShowAd({AdType::Rewarded, "revive"}, nullptr);
  provider->AdFinishedEvent_ThreadUnsafe.Raise(AdType::Rewarded, AdResult::Success);  // on the main thread: at once
  RunTo(87);  // the first break now waits for 30 + 60 s
  // This one request is the rewarded ad itself. The break that was due at 60 s has not been asked
  // for, because the success at 30 s moved it to 90 s.
  EXPECT_EQ(provider->requests.size(), 1u);
  ASSERT_TRUE(Shown());
  const std::string frozen = text->text;
  Time::SetTimeScale(0);
  // Frames are counted here because RunTo would never return: with a time scale of 0 the scaled
  // time stands still.
  Step(240);
  EXPECT_EQ(text->text, frozen);
  EXPECT_EQ(provider->requests.size(), 1u);
  Time::SetTimeScale(1);
  RunTo(90.1f);
  EXPECT_EQ(provider->requests.size(), 2u);
}

TEST_F(TimedAds, DelaysOfZeroOrLessAreRefusedInContent) {
  for (const char* fields : {R"({"initialDelay": 0})", R"({"interstitialDelay": -5})"}) {
    GameObject* go = GameObject::Create("Countdown");
    // The object is never activated, so the exception can only come from reading the fields.
    go->SetActive(false);
    auto* timer = go->AddComponent<InterstitialManager>();
    EXPECT_THROW(Content::ReadFields(*timer, nlohmann::json::parse(fields), "countdown"), ContentError) << fields;
    Object::DestroyImmediate(go);
  }
}

// The game scene's own offer button, with a shorter cool-down.
class Offer : public TimedAds {
 protected:
  void SetUp() override {
    TimedAds::SetUp();
    LoadGameScene();
    Step(3);
    MakeAds();
    GameObject* go = UiDriver::Find("GameCanvas/OfferSlot/OfferButton");
    ASSERT_NE(go, nullptr);
    button = go->GetComponent<Button>();
    offer = go->GetComponent<OfferController>();
    // A failed assertion here makes gtest skip the test body, so the tests can use both pointers
    // without checking them.
    ASSERT_TRUE(button && offer);
    offer->OfferShownDuration = 30;
    Step();
  }
  // Back from a map: the base-loaded event.
  static void GoToBase() {
    game::MapManager::instance->LoadMap(0);
    game::MapManager::instance->LoadBase();
  }
  [[nodiscard]] float X() const { return offer->transform()->localPosition().x; }
  [[nodiscard]] int Held() const {
    return game::InventoryManager::instance->GetItem(offer->toItem.Get()).amount;
  }
  static game::ResourceGainView* Banner() { return game::ResourceGainAnimator::instance->SlotView(0); }
  Button* button = nullptr;
  OfferController* offer = nullptr;
};

TEST_F(Offer, ItSlidesInAtTheBaseGivesItsItemOnceAndComesBackAfterTheCoolDown) {
  const float hidden = X();
  EXPECT_NEAR(hidden, 257, 0.01) << "out of sight at the right edge";
  EXPECT_FALSE(button->interactable);
  GoToBase();
  // The offer waits before it slides: after 1.4 s it has not moved, and by 2.1 s it is in place at
  // -104.
  StepSeconds(1.4);
  EXPECT_EQ(X(), hidden);
  StepSeconds(0.7);
  EXPECT_NEAR(X(), -104, 0.01);
  ASSERT_TRUE(button->interactable);

  const int before = Held();
  button->onClick.Raise();
  EXPECT_FALSE(button->interactable);  // no second tap while the ad runs
  ASSERT_EQ(provider->requests.size(), 1u);
  EXPECT_EQ(provider->requests[0].request.rwItem, "timed_offer");
  provider->AdFinishedEvent_ThreadUnsafe.Raise(AdType::Rewarded, AdResult::Success);
  Step();
  EXPECT_EQ(Held(), before + 100);
  // The item is granted in the frame that delivers the result, while the banner is checked one
  // frame later.
  Step();
  ASSERT_NE(Banner(), nullptr) << "the scene's gain banner shows the reward";
  EXPECT_EQ(Banner()->countText->text, "+100");
  EXPECT_EQ(Banner()->nameText->text, "Gold");
  EXPECT_FALSE(offer->isTimerActive());  // the cool-down starts when the slide out ends
  StepSeconds(0.6);
  EXPECT_NEAR(X(), 257, 0.01);
  EXPECT_TRUE(offer->isTimerActive());

  GoToBase();  // a base load during the cool-down does not bring it early
  // The cool-down began somewhere within the 0.6 s stepped above, so 29 s later it is still short
  // of its 30 s. The further 1.7 s cover the rest of it and the slide back in.
  StepSeconds(29);
  EXPECT_NEAR(X(), 257, 0.01);
  StepSeconds(1.7);
  EXPECT_NEAR(X(), -104, 0.01);
  EXPECT_TRUE(button->interactable);
}

TEST_F(Offer, AFailedAdGrantsNothingAndLeavesTheOfferOnScreen) {
  GoToBase();
  StepSeconds(2.1);
  const int before = Held();
  button->onClick.Raise();
  provider->AdFinishedEvent_ThreadUnsafe.Raise(AdType::Rewarded, AdResult::Fail);
  Step(2);
  EXPECT_EQ(Held(), before);
  EXPECT_EQ(Banner(), nullptr);
  // A slide out is over within 0.6 s, so finding the button still at -104 after a full second
  // shows that none was started.
  StepSeconds(1);
  EXPECT_NEAR(X(), -104, 0.01);
  EXPECT_TRUE(button->interactable);
}

}  // namespace

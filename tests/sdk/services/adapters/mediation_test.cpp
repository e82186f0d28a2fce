/*
 * Drives the mediation adapter through the facade's action slots and checks three things against a
 * scripted ad SDK: the answers given, the SDK calls recorded and the log. A test usually runs the
 * initialisation routine to its end, uses `delivery` and `scripts` to choose when and how the SDK
 * reports, and then invokes a readiness slot followed by a show slot. Success and failure
 * callbacks append tagged texts to one `answers` list, so comparing the whole list checks the
 * order and the number of answers at once. The SDK is a single shared instance, so a script or
 * delivery mode has to be set before the request that is to meet it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "adapter_test.h"
#include "engine/core/application.h"
#include "partners/mediation/mediation_sdk.h"
#include "sdk/services/adapters/mediation/korval_mediation.h"

using namespace korval;
using partners::AdScript;
using partners::Delivery;
using partners::MediationSdk;
using partners::ShowStep;

namespace {

class Mediation : public adaptertest::AdapterTest {
 protected:
  // The base step runs first because `config`, written through just below, belongs to the base
  // fixture. The three units get different names so that a recorded call or a script entry shows
  // which ad format it concerns.
  void SetUp() override {
    AdapterTest::SetUp();
    config->mediation_sdkKey = "sdk-key-secret";
    config->mediation_adUnitAndroidBanner = "unit-b";
    config->mediation_adUnitAndroidInterstitial = "unit-i";
    config->mediation_adUnitAndroidRewarded = "unit-r";
    adapter = Make<KorvalMediation>("KorvalMediation");
  }
  // Steps until the routine stops running and fails with the log dump if the bound of 1200 is used
  // up first. It only asks that the routine ends, not that it succeeds, so the time-out test uses
  // it too. An ASSERT inside a helper leaves the helper alone; the calling test carries on after
  // it.
  void InitToTheEnd() {
    const engine::RoutineHandle init = InitAsync(adapter);
    ASSERT_TRUE(RunUntil([&] { return !init.IsRunning(); }, 1200)) << log.Dump();
  }
  // Captures the tag by value because the adapter may keep the callback and call it frames later.
  // It also captures `this`, so it must not be called once the fixture is gone.
  SuccessCallback Ok(const std::string& tag) {
    return [this, tag] { answers.push_back(tag + " ok"); };
  }
  // Keeps the error text after the tag: `Failed("has")` called with "x" appends "has fail: x".
  FailCallback Failed(const std::string& tag) {
    return [this, tag](const std::string& e) { answers.push_back(tag + " fail: " + e); };
  }
  // Loads the ad of `unit` through the facade's readiness slot and shows it.
  void LoadAndShowRewarded() {
    // The readiness request has to come first, since a show without it is refused with "you must
    // invoke HasRewarded first!". Nothing steps between the two calls, so this helper suits tests
    // in which the SDK reports the load inside the call itself.
    Korval::ActionMediationHasRewarded.Invoke(Ok("has"), Failed("has"));
    Korval::ActionMediationShowRewarded.Invoke("revive", Ok("show"), Failed("show"));
  }

  MediationSdk& sdk = MediationSdk::Instance();
  KorvalMediation* adapter = nullptr;
  std::vector<std::string> answers;
};

TEST_F(Mediation, InitialisesWithConsentAndTheConfiguredKeyWithoutLoggingIt) {
  // The adapter looks its consent up under this key. The second half of the test empties the map
  // to show that a missing entry reads as a refusal.
  consents = {{"fHczTMzX8", true}};
  ccpaFlag = true;
  sdk.countryCode = "DE";
  // A report one frame later keeps the routine waiting, which is what makes the IsRunning check
  // below meaningful.
  sdk.delivery.Set("Sdk.OnSdkInitializedEvent", Delivery::NextFrame);
  const engine::RoutineHandle init = InitAsync(adapter);
  EXPECT_TRUE(init.IsRunning());
  ASSERT_TRUE(RunUntil([&] { return !init.IsRunning(); }, 10));
  // The full list fixes the order: user id and privacy choices go in before the key and
  // `InitializeSdk()`, so the SDK never starts without them. One extra or moved call fails the
  // comparison.
  EXPECT_EQ(sdk.record.calls(), (std::vector<std::string>{"SetUserId(user-7)", "SetHasUserConsent(true)",
                                                          "SetDoNotSell(true)", "SetSdkKey(sdk-key-secret)",
                                                          "InitializeSdk()"}));
  EXPECT_EQ(adapter->countryCode(), "DE");
  EXPECT_TRUE(log.Contains("KorvalMediation.OnSdkInitializedEvent"));
  EXPECT_TRUE(log.Contains("KorvalMediation.Initialize end"));
  // The key has to reach the SDK, as the list above shows, but must not appear in any log line.
  EXPECT_FALSE(log.Contains("sdk-key-secret"));

  // The record accumulates, so it is cleared to look at the second initialisation alone. Without
  // consent no user id is passed on, and the refusal becomes the very first call.
  sdk.record.Clear();
  consents.clear();
  InitToTheEnd();
  EXPECT_EQ(sdk.record.Count("SetUserId"), 0);  // ads are still asked for without consent
  EXPECT_EQ(sdk.record.calls()[0], "SetHasUserConsent(false)");
}

TEST_F(Mediation, AnInitialisationThatNeverReportsLeavesAdsUnavailable) {
  // A held event is kept back until `ReleaseHeld()`, so the routine can only end through its own
  // time-out.
  sdk.delivery.Set("Sdk.OnSdkInitializedEvent", Delivery::Held);
  // The limit also appears in the logged error, hence "within 1 s" below.
  adapter->initializeTimeoutSeconds = 1;
  InitToTheEnd();
  EXPECT_TRUE(log.Contains("KorvalMediation.Initialize end with error: the mediation SDK did not report its "
                           "initialisation within 1 s"));
  // Both requests fail, each for its own reason: readiness because the SDK is not initialised, the
  // show because no readiness request has succeeded. No load may reach the SDK in this state.
  LoadAndShowRewarded();
  EXPECT_EQ(answers, (std::vector<std::string>{
                         "has fail: KorvalMediationHasRewarded end error: the mediation SDK is not initialised",
                         "show fail: KorvalMediation.ShowRewarded end error: you must invoke HasRewarded first!"}));
  EXPECT_EQ(sdk.record.Count("LoadRewardedAd"), 0);

  // Giving up ends the routine but not the subscription, so the report still counts when it comes
  // and the same two requests now succeed.
  sdk.delivery.ReleaseHeld();  // a late report makes ads available
  answers.clear();
  LoadAndShowRewarded();
  EXPECT_EQ(answers, (std::vector<std::string>{"has ok", "show ok"}));
}

TEST_F(Mediation, ReadinessOfALoadedAdAnswersAtOnceAndLoadsNothing) {
  InitToTheEnd();
  Korval::ActionMediationHasInterstitial.Invoke(Ok("first"), Failed("first"));
  EXPECT_EQ(answers, (std::vector<std::string>{"first ok"}));
  // Clearing here leaves only what the second request does. The exact list then proves that it
  // asks whether the ad is ready and starts no second load.
  sdk.record.Clear();
  Korval::ActionMediationHasInterstitial.Invoke(Ok("second"), Failed("second"));
  EXPECT_EQ(answers.back(), "second ok");
  EXPECT_EQ(sdk.record.calls(), (std::vector<std::string>{"IsInterstitialReady(unit-i)"}));
  EXPECT_TRUE(log.Contains("KorvalMediationHasInterstitial end was ready"));
}

TEST_F(Mediation, OfTwoReadinessRequestsDuringALoadOnlyTheSecondIsAnswered) {
  InitToTheEnd();
  // Puts the load's end one frame later, so that both requests arrive while the same load is under
  // way.
  sdk.delivery.Set("Rewarded.OnAdLoadedEvent", Delivery::NextFrame);
  Korval::ActionMediationHasRewarded.Invoke(Ok("first"), Failed("first"));
  // The second pair of callbacks replaces the first. The first caller gets neither success nor
  // failure, so code that waits for an answer must not overlap its readiness requests.
  Korval::ActionMediationHasRewarded.Invoke(Ok("second"), Failed("second"));
  EXPECT_TRUE(answers.empty());
  Step(2);
  EXPECT_EQ(answers, (std::vector<std::string>{"second ok"}));
  // Both requests log that they ended in a load, although only one is answered; the log count
  // therefore says nothing about the number of answers.
  EXPECT_EQ(log.Count("KorvalMediationHasRewarded end loading"), 2);
}

// Plays different event orders for a rewarded ad and expects a single show answer from each.
TEST_F(Mediation, ShownAdsEndWithExactlyOneAnswer) {
  InitToTheEnd();
  struct Case {
    std::string name;
    std::vector<ShowStep> steps;
    std::string answer;
  };
  // The first event that settles the outcome decides. With Displayed, Hidden, Reward, the close
  // already answers with the failsafe text and the reward that follows adds nothing. With
  // DisplayFailed, Hidden, the failure answers and the close stays silent.
  for (const Case& c : std::vector<Case>{
           {"reward then close", {ShowStep::Displayed, ShowStep::Reward, ShowStep::Hidden}, "show ok"},
           {"close before the reward",
            {ShowStep::Displayed, ShowStep::Hidden, ShowStep::Reward},
            std::string("show fail: ") + KorvalMediation::kFailsafeText},
           {"display failure",
            {ShowStep::DisplayFailed, ShowStep::Hidden},
            "show fail: AdDisplayFailed : the network failed to show"}}) {
    // Emptied for each case, so the two-element comparison below also catches a second show
    // answer.
    answers.clear();
    sdk.scripts["unit-r"].show = c.steps;
    LoadAndShowRewarded();
    EXPECT_EQ(answers, (std::vector<std::string>{"has ok", c.answer})) << c.name;
  }
  // The log is not cleared between the cases, so lines from the first and the last one can both be
  // checked after the loop.
  EXPECT_TRUE(log.Contains("KorvalMediation.OnAdReceivedRewardEventRewarded, amount = 1 name = coins"));
  EXPECT_TRUE(log.Contains("KorvalMediation.OnAdDisplayFailedEventRewarded, code :  AdDisplayFailed, description : the "
                           "network failed to show"));
}

TEST_F(Mediation, AnInterstitialSucceedsWhenItIsClosedNotWhenItIsDisplayed) {
  InitToTheEnd();
  // Holds only the close back by a frame. The ad is then displayed but not yet closed, and the
  // list must still contain nothing but the readiness answer.
  sdk.delivery.Set("Interstitial.OnAdHiddenEvent", Delivery::NextFrame);
  Korval::ActionMediationHasInterstitial.Invoke(Ok("has"), Failed("has"));
  Korval::ActionMediationShowInterstitial.Invoke(Ok("show"), Failed("show"));
  EXPECT_TRUE(log.Contains("KorvalMediation.OnAdDisplayedEventInterstitial"));
  EXPECT_EQ(answers, (std::vector<std::string>{"has ok"}));
  Step();
  EXPECT_EQ(answers, (std::vector<std::string>{"has ok", "show ok"}));

  // Showing uses the loaded ad up: the earlier readiness answer does not cover a second show,
  // which needs a new HasInterstitial.
  Korval::ActionMediationShowInterstitial.Invoke(Ok("again"), Failed("again"));  // nothing loaded
  EXPECT_EQ(answers.back(), "again fail: KorvalMediation.ShowInterstitial end error: you must invoke HasInterstitial first!");
}

TEST_F(Mediation, FailedAndSilentLoadsAnswerFailure) {
  InitToTheEnd();
  // A reported failure is passed on at once, as code and description joined by " : ".
  sdk.scripts["unit-i"].load = AdScript::Load::Fails;
  Korval::ActionMediationHasInterstitial.Invoke(Ok("failing"), Failed("failing"));
  EXPECT_EQ(answers, (std::vector<std::string>{"failing fail: NoFill : no network had an ad"}));
  EXPECT_TRUE(log.Contains("KorvalMediation.OnAdLoadFailedEventInterstitial, code: NoFill, description: no network had an ad"));

  // Here the SDK stays silent, so the answer has to come from the adapter's own load time-out.
  sdk.scripts["unit-r"].load = AdScript::Load::NeverAnswers;
  adapter->loadTimeoutSeconds = 2;
  Korval::ActionMediationHasRewarded.Invoke(Ok("silent"), Failed("silent"));
  // 1.9 s is just short of the 2 s limit, so the list still holds only the answer from the failing
  // interstitial. The second answer must then follow within the next few frames.
  StepSeconds(1.9);
  EXPECT_EQ(answers.size(), 1u);
  ASSERT_TRUE(RunUntil([&] { return answers.size() == 2; }, 30));
  EXPECT_EQ(answers.back(),
            "silent fail: KorvalMediation.OnAdLoadTimeoutRewarded: the mediation SDK did not answer the load within 2 s");
}

TEST_F(Mediation, CallbacksFromAForeignThreadAreAnsweredOnTheMainThread) {
  InitToTheEnd();
  // Every rewarded event that this test triggers is moved to another thread, so no step of the
  // load or the show can slip through on the main one.
  for (const char* event : {"Rewarded.OnAdLoadedEvent", "Rewarded.OnAdDisplayedEvent", "Rewarded.OnAdRevenuePaidEvent",
                            "Rewarded.OnAdReceivedRewardEvent", "Rewarded.OnAdHiddenEvent"})
    sdk.delivery.Set(event, Delivery::ForeignThread);
  Korval::ActionMediationHasRewarded.Invoke(Ok("has"), Failed("has"));
  // After the flush the SDK's callback has run on the other thread, yet no answer is there. The
  // adapter hands it over to the main thread, where the next step delivers it. Game callbacks rely
  // on this; `answers` itself is a plain vector without a lock.
  sdk.delivery.FlushForeign();
  EXPECT_TRUE(answers.empty());
  Step();
  ASSERT_EQ(answers, (std::vector<std::string>{"has ok"}));
  Korval::ActionMediationShowRewarded.Invoke("revive", Ok("show"), Failed("show"));
  sdk.delivery.FlushForeign();
  EXPECT_EQ(answers.size(), 1u);
  Step();
  EXPECT_EQ(answers, (std::vector<std::string>{"has ok", "show ok"}));
}

TEST_F(Mediation, RevenueGoesToAnalyticsThenAttributionWithLoadedNetworksOnly) {
  // Both slots write into this one list, so its order shows that analytics is told before
  // attribution.
  std::vector<std::string> reports;
  Korval::Korvalytics::ActionKorvalyticsOnAdRevenueEarnedMediation.Bind(
      [&](const std::string& platform, const std::string& adType, const std::string& adUnitId,
          const std::string& placement, double revenue, const std::string& precision, const std::string& network,
          const std::string& networkPlacement, const std::string& dspName, const std::string& creativeId,
          const std::string& waterfallName, const std::string& testName, int64_t latency,
          const NetworkLatencies& latencyNetwork) {
        // `std::to_string` prints a double with six decimals, so a revenue of 0.0125 reads as
        // 0.012500 in the expected texts.
        std::string text = "analytics " + platform + " " + adType + " " + adUnitId + " " + placement + " " +
                           std::to_string(revenue) + " " + precision + " " + network + " " + networkPlacement + " " +
                           dspName + " " + creativeId + " " + waterfallName + " " + testName + " " +
                           std::to_string(latency);
        // Appends one name=ms pair for each network handed over. A network that did not load would
        // show up here as an extra pair and break the comparison.
        for (const auto& [name, ms] : latencyNetwork) text += " " + name + "=" + std::to_string(ms);
        reports.push_back(text);
      });
  Korval::ActionAttributionAdRevenueEventMediation.Bind(
      [&](const std::string& network, double revenue, const std::string& adType, const std::string& adUnitId,
          const std::string& country, const std::string& placement, const std::string& currency) {
        reports.push_back("attribution " + network + " " + std::to_string(revenue) + " " + adType + " " + adUnitId +
                          " " + country + " " + placement + " " + currency);
      });
  std::vector<std::string> displays;
  Korval::Korvalytics::ActionKorvalyticsOnAdDisplaySuccessMediation.Bind(
      [&](const std::string&, const std::string& adType, const std::string&, const std::string& placement, double,
          const std::string&, const std::string&, const std::string&, const std::string&, const std::string&,
          const std::string&, const std::string&, int64_t, const NetworkLatencies& latencies) {
        // Records only the number of latencies; the expected 1 matches the single NetworkA pair in
        // the revenue report.
        displays.push_back(adType + " " + placement + " " + std::to_string(latencies.size()));
      });
  // Set before the initialisation, which is where the adapter picks up the country. It comes back
  // as FR in the attribution report.
  sdk.countryCode = "FR";
  InitToTheEnd();
  // The placement "revive" in both reports is the one given to the show request, while the revenue
  // itself arrives as an event in the middle of the show.
  sdk.scripts["unit-r"].show = {ShowStep::Displayed, ShowStep::Revenue, ShowStep::Reward, ShowStep::Hidden};
  LoadAndShowRewarded();
  EXPECT_EQ(reports, (std::vector<std::string>{
                         "analytics MAX REWARDED unit-r revive 0.012500 exact NetworkA network-placement-1 dsp-1 "
                         "creative-1 Default Waterfall control 250 NetworkA=120",
                         "attribution NetworkA 0.012500 REWARDED unit-r FR revive USD"}));
  EXPECT_EQ(displays, (std::vector<std::string>{"REWARDED revive 1"}));
  EXPECT_TRUE(log.Contains("KorvalMediation.OnAdRevenuePaidEventRewarded adInfo: [AdInfo adUnitIdentifier: unit-r, "
                           "adFormat: REWARDED"));
}

TEST_F(Mediation, ADisplayFailureWithoutInformationReportsDashesAndNoLatency) {
  std::vector<std::string> reports;
  Korval::Korvalytics::ActionKorvalyticsOnAdDisplayFailMediation.Bind(
      [&](const std::string& platform, const std::string& adType, const std::string& adUnitId,
          const std::string& placement, const std::string& network, const std::string& networkPlacement,
          const std::string& dspName, const std::string& creativeId, const std::string& waterfallName,
          const std::string& testName, int64_t latency, const std::string& errorCode,
          const std::string& errorDescription) {
        reports.push_back(platform + "|" + adType + "|" + adUnitId + "|" + placement + "|" + network + "|" +
                          networkPlacement + "|" + dspName + "|" + creativeId + "|" + waterfallName + "|" + testName +
                          "|" + std::to_string(latency) + "|" + errorCode + "|" + errorDescription);
      });
  InitToTheEnd();
  // The failure arrives without ad information. The nine texts that would describe the ad become
  // "-" and the latency 0, while the platform and the error still get through. Even the placement
  // is a dash, although the show request named one.
  sdk.scripts["unit-r"].show = {ShowStep::DisplayFailedWithoutInfo};
  LoadAndShowRewarded();
  EXPECT_EQ(answers.back(), "show fail: AdDisplayFailed : the network failed to show");
  EXPECT_EQ(reports, (std::vector<std::string>{"MAX|-|-|-|-|-|-|-|-|-|0|AdDisplayFailed|the network failed to show"}));
}

TEST_F(Mediation, TheBannerFollowsTheWantedState) {
  InitToTheEnd();
  sdk.record.Clear();
  // The second request finds the banner already wanted and must leave the SDK alone. The exact
  // list below holds one creation and one show, with the extra parameter and the background colour
  // set before the banner exists.
  Korval::ActionMediationShowBanner.Invoke();
  Korval::ActionMediationShowBanner.Invoke();
  EXPECT_EQ(sdk.record.Count("CreateBanner"), 1);
  EXPECT_EQ(sdk.record.calls(), (std::vector<std::string>{
                                    "SetBannerExtraParameter(unit-b, adaptive_banner, false)",
                                    "SetBannerBackgroundColor(unit-b, 1 1 1 1)",
                                    "CreateBanner(unit-b, BottomCenter)",
                                    "ShowBanner(unit-b)",
                                }));
  ASSERT_EQ(sdk.banners.size(), 1u);
  EXPECT_TRUE(sdk.banners["unit-b"].shown);

  Korval::ActionMediationDestroyBanner.Invoke();
  EXPECT_TRUE(sdk.banners.empty());
  // Delays the load so that the banner is destroyed while it is still loading.
  sdk.delivery.Set("Banner.OnAdLoadedEvent", Delivery::NextFrame);
  Korval::ActionMediationShowBanner.Invoke();
  Korval::ActionMediationDestroyBanner.Invoke();
  // Only calls made after the destroy matter from here. The handler still runs, as the log line
  // shows, but it must see that the banner is no longer wanted and not show it.
  sdk.record.Clear();
  Step();  // the load ends after the destroy
  EXPECT_EQ(sdk.record.Count("ShowBanner"), 0);
  EXPECT_TRUE(log.Contains("KorvalMediation.OnAdLoadedEventBanner"));
}

TEST_F(Mediation, TheDisableStepUnsubscribesEverythingButTheInitialisedEvent) {
  // The subscription exists before any initialisation has run, so creating the adapter is enough
  // to make it listen.
  const size_t handlers = sdk.rewarded.OnAdLoadedEvent.SubscriberCount();
  EXPECT_EQ(handlers, 1u);
  // Disabling drops the ad events but keeps the initialised event, so its count stays at 1
  // throughout.
  adapter->SetEnabled(false);
  EXPECT_EQ(sdk.rewarded.OnAdLoadedEvent.SubscriberCount(), 0u);
  EXPECT_EQ(sdk.banner.OnAdCollapsedEvent.SubscriberCount(), 0u);
  EXPECT_EQ(sdk.OnSdkInitializedEvent.SubscriberCount(), 1u);
  // The counts must return to 1 and not grow to 2; a doubled subscription would handle each event
  // twice.
  adapter->SetEnabled(true);
  EXPECT_EQ(sdk.rewarded.OnAdLoadedEvent.SubscriberCount(), 1u);
  EXPECT_EQ(sdk.OnSdkInitializedEvent.SubscriberCount(), 1u);
}

TEST_F(Mediation, InTheEditorRequestsSucceedAtOnceAndNothingElseHappens) {
  // No initialisation is run here. In the editor both requests succeed without it, and the empty
  // record shows that not even the banner request reaches the SDK.
  engine::Application::SetIsEditor(true);
  Korval::ActionMediationHasRewarded.Invoke(Ok("has"), Failed("has"));
  Korval::ActionMediationShowRewarded.Invoke("revive", Ok("show"), Failed("show"));
  Korval::ActionMediationShowBanner.Invoke();
  EXPECT_EQ(answers, (std::vector<std::string>{"has ok", "show ok"}));
  EXPECT_TRUE(sdk.record.calls().empty());
}

}  // namespace

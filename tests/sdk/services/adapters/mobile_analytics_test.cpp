/*
 * Checks how the mobile analytics adapter waits for the SDK's dependency check, applies consent
 * and turns facade events into SDK events. The initialisation routine starts the check and waits
 * for its answer; only a successful answer, taken over on the main thread, makes the adapter
 * ready. Events invoked before that are dropped, not queued. The SDK instance sorts what it
 * receives into lists such as `logged` and `uncollected`, and the tests compare these lists, the
 * recorded calls and the log.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "adapter_test.h"
#include "partners/mobile_analytics/mobile_analytics.h"
#include "sdk/services/adapters/mobile_analytics/korval_mobile_analytics.h"

using namespace korval;
using partners::Delivery;
using partners::DependencyStatus;
using partners::MobileAnalytics;

namespace {

class MobileAnalyticsAdapter : public adaptertest::AdapterTest {
 protected:
  void SetUp() override {
    AdapterTest::SetUp();
    adapter = Make<KorvalMobileAnalytics>("KorvalMobileAnalytics");
  }
  // Runs the routine hook to its end.
  void InitToTheEnd() {
    // Asks only that the routine ends, because a failed dependency check ends it as well. Success
    // is a separate question, answered by `initialized()`.
    const engine::RoutineHandle init = InitAsync(adapter);
    ASSERT_TRUE(RunUntil([&] { return !init.IsRunning(); }, 1200)) << log.Dump();
  }
  MobileAnalytics& sdk = MobileAnalytics::Instance();
  KorvalMobileAnalytics* adapter = nullptr;
};

TEST_F(MobileAnalyticsAdapter, ASuccessfulCheckAppliesConsentAndMakesTheAdapterReady) {
  struct Case {
    bool consent, ccpa;
    std::vector<std::string> calls;
  };
  // The CCPA flag outweighs consent: with both set, personalisation signals and collection are
  // switched off and no user id is passed on. In both rows the dependency check comes first,
  // before any setting is touched.
  for (const Case& c : std::vector<Case>{
           {true, false,
            {"CheckAndFixDependenciesAsync()", "SetUserProperty(allow_ad_personalization_signals, YES)",
             "SetAnalyticsCollectionEnabled(true)", "SetUserId(user-7)", "DefaultInstance()"}},
           {true, true,
            {"CheckAndFixDependenciesAsync()", "SetUserProperty(allow_ad_personalization_signals, NO)",
             "SetAnalyticsCollectionEnabled(false)", "DefaultInstance()"}}}) {
    // The calls are compared case by case, so the record starts empty each time. The log is left
    // to grow, which is why its "end" line is counted as 2 after the loop.
    sdk.record.Clear();
    consents = {{"uNl9XGnZC", c.consent}};
    ccpaFlag = c.ccpa;
    InitToTheEnd();
    EXPECT_EQ(sdk.record.calls(), c.calls);
    EXPECT_TRUE(adapter->initialized());
  }
  EXPECT_EQ(log.Count("KorvalMobileAnalytics.InitializeAsync end"), 2);
}

TEST_F(MobileAnalyticsAdapter, EventsBeforeTheCheckHasReportedAreDropped) {
  // Lets the check answer on another thread, which separates the moment it is answered from the
  // moment the adapter learns of it.
  sdk.delivery.Set("CheckAndFixDependencies", Delivery::ForeignThread);
  const engine::RoutineHandle init = InitAsync(adapter);
  Korval::ActionsAnalyticsLevelStart.Invoke(1);
  sdk.delivery.FlushForeign();
  Korval::ActionsAnalyticsLevelStart.Invoke(2);  // answered, but not yet on the main thread
  ASSERT_TRUE(RunUntil([&] { return !init.IsRunning(); }, 60));
  // The first event that finds the adapter ready. Levels 1 and 2 are missing from the list below,
  // so earlier events are lost rather than sent later.
  Korval::ActionsAnalyticsLevelStart.Invoke(3);
  EXPECT_EQ(sdk.uncollected, (std::vector<std::string>{"korval_level_start(level=3)"}));  // no consent: not collected
}

TEST_F(MobileAnalyticsAdapter, AFailedCheckLeavesTheAdapterNotReady) {
  // The check does report, but with a failure. The routine still ends instead of blocking the
  // start, and the adapter then ignores events.
  sdk.dependencyStatus = DependencyStatus::UnavailableUpdateRequired;
  InitToTheEnd();
  EXPECT_TRUE(log.Contains("KorvalMobileAnalytics.InitializeAsync could not resolve all of the mobile analytics SDK's "
                           "dependencies: UnavailableUpdateRequired"));
  EXPECT_TRUE(log.Contains("KorvalMobileAnalytics.InitializeAsync end with error!"));
  Korval::ActionsAnalyticsLevelStart.Invoke(1);
  EXPECT_EQ(sdk.record.Count("LogEvent"), 0);
}

TEST_F(MobileAnalyticsAdapter, ACheckThatNeverReportsIsGivenUpAndItsLateAnswerIgnored) {
  sdk.delivery.Set("CheckAndFixDependencies", Delivery::Held);
  // With the answer held back, this limit is what ends the routine. At 0.9 s it must still be
  // waiting, and soon after 1 s it must have given up.
  adapter->dependencyCheckTimeoutSeconds = 1;
  const engine::RoutineHandle init = InitAsync(adapter);
  StepSeconds(0.9);
  EXPECT_TRUE(init.IsRunning());
  ASSERT_TRUE(RunUntil([&] { return !init.IsRunning(); }, 120));
  EXPECT_TRUE(log.Contains("KorvalMobileAnalytics.InitializeAsync the mobile analytics SDK's dependency check did not "
                           "report within 1 s"));
  EXPECT_TRUE(log.Contains("KorvalMobileAnalytics.InitializeAsync end with error!"));

  // Giving up is final, unlike in the mediation adapter, where a late report still counts. The
  // record holds nothing but the check itself, so neither consent nor a user id is applied
  // afterwards.
  sdk.delivery.ReleaseHeld();  // the answer comes after all
  EXPECT_FALSE(adapter->initialized());
  EXPECT_EQ(sdk.record.calls(), (std::vector<std::string>{"CheckAndFixDependenciesAsync()"}));
  Korval::ActionsAnalyticsLevelStart.Invoke(1);
  EXPECT_EQ(sdk.record.Count("LogEvent"), 0);
}

TEST_F(MobileAnalyticsAdapter, FacadeEventsBecomeKorvalEvents) {
  consents = {{"uNl9XGnZC", true}};
  InitToTheEnd();
  Korval::ActionsAnalyticsLevelStart.Invoke(3);
  Korval::ActionsAnalyticsLevelComplete.Invoke(3);
  Korval::ActionsAnalyticsMinutePlayed.Invoke(10);
  Korval::ActionsAnalyticsTutorialStart.Invoke("intro");
  Korval::ActionsAnalyticsFirstBanner.Invoke();
  Korval::ActionsAnalyticsFirstRewarded.Invoke("revive");
  Korval::ActionsAnalyticsCharacterUnlocked.Invoke("knight");
  // The key is joined to a prefix and its colon becomes an underscore: ":Earned_Soft_Currency"
  // turns into korval_game_economy_Earned_Soft_Currency.
  Korval::ActionsAnalyticsGameEconomyChanged.Invoke(":Earned_Soft_Currency", 5, "gold", "exchange");
  // Colon, space and hyphen each become an underscore, giving Korval_Custom_Player_Death_1. A
  // value that is not a number is still sent.
  Korval::ActionsAnalyticsCustomEvent.Invoke("Korval_Custom:Player Death-1", std::numeric_limits<float>::quiet_NaN());
  EXPECT_EQ(sdk.logged, (std::vector<std::string>{
                            "korval_level_start(level=3)",
                            "korval_level_end(level=3)",
                            "korval_minute_played(minutes=10)",
                            "korval_tutorial_start(tutorialName=intro)",
                            "korval_first_banner()",
                            "korval_first_rewarded(placement=revive)",
                            "korval_character_unlock(characterName=knight)",
                            "korval_game_economy_Earned_Soft_Currency(amount=5, type=gold, where=exchange)",
                            "Korval_Custom_Player_Death_1(value=nan)",
                        }));
  // None of the rewritten names may be refused by the SDK.
  EXPECT_TRUE(sdk.rejected.empty());
  // The economy event is logged twice, once under its facade key and once under the joined name
  // with its parameters. The custom event is logged with its key as given, before any character is
  // replaced.
  for (const char* line : {"KorvalMobileAnalytics.FirstRewarded placement:revive",
                           "KorvalMobileAnalytics.GameEconomyChanged key: :Earned_Soft_Currency",
                           "KorvalMobileAnalytics.CustomEvent key: korval_game_economy_Earned_Soft_Currency , dictionary: "
                           "(amount=5, type=gold, where=exchange)",
                           "KorvalMobileAnalytics.CustomEvent key: Korval_Custom:Player Death-1 , value: NaN"})
    EXPECT_TRUE(log.Contains(line)) << line;
}

TEST_F(MobileAnalyticsAdapter, TheMapFormKeepsTextsNumbersAndFlagsAndSendsNothingWhenEmpty) {
  consents = {{"uNl9XGnZC", true}};
  InitToTheEnd();
  // An empty map must produce neither an SDK call nor a log line under the rewritten name.
  Korval::ActionsAnalyticsCustomEventDictionary.Invoke("Korval_Custom:Empty", ValueMap{});
  EXPECT_EQ(sdk.record.Count("LogEvent"), 0);
  EXPECT_FALSE(log.Contains("Korval_Custom_Empty"));

  // Seven entries go in and six come out, because the one without a value is left out. The others
  // keep their order and kind: `int64_t(1) << 40` arrives as 1099511627776, beyond what 32 bits
  // hold, and the flag is written as True.
  Korval::ActionsAnalyticsCustomEventDictionary.Invoke(
      "Korval_Custom:AdResult", ValueMap{{"text", std::string("ok")}, {"count", int32_t(2)}, {"big", int64_t(1) << 40},
                                         {"ratio", 0.5f}, {"exact", 0.25}, {"won", true}, {"none", Value{}}});
  ASSERT_EQ(sdk.logged.size(), 1u);
  EXPECT_EQ(sdk.logged[0],
            "Korval_Custom_AdResult(text=ok, count=2, big=1099511627776, ratio=0.5, exact=0.25, won=True)");
}

TEST_F(MobileAnalyticsAdapter, APurchaseTokenGoesToTheSdkButNotIntoTheLog) {
  consents = {{"uNl9XGnZC", true}};
  InitToTheEnd();
  Korval::ActionsAnalyticsCustomEventDictionary.Invoke(
      "Korval_Monetization:PurchaseSuccess", ValueMap{{"productId", std::string("gems")}, {"purchaseToken", std::string("tok-1")}});
  ASSERT_EQ(sdk.logged.size(), 1u);
  // The SDK gets the token in full. In the log its value is replaced by its length, 5 for "tok-1",
  // while other parameters such as productId stay readable.
  EXPECT_NE(sdk.logged[0].find("purchaseToken=tok-1"), std::string::npos);
  EXPECT_FALSE(log.Contains("tok-1")) << log.Dump();
  EXPECT_TRUE(log.Contains("dictionary: (productId=gems, purchaseToken=<5 characters, not logged>)")) << log.Dump();
}

}  // namespace

/*
 * Checks how the product analytics adapter passes consent to its SDK and translates facade events
 * into progression and design events. Initialisation sets event submission first, then a user id
 * if consent allows it, and only then starts the SDK. The adapter forwards events whether or not
 * consent was given; the SDK sorts them into `submitted` and `suppressed`. In the editor no event
 * reaches the SDK, whose own error and frame-rate reports are switched off for as long as the
 * adapter exists.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "adapter_test.h"
#include "engine/core/application.h"
#include "partners/product_analytics/product_analytics.h"
#include "sdk/services/adapters/product_analytics/korval_product_analytics.h"

using namespace korval;
using partners::ProductAnalytics;

namespace {

class ProductAnalyticsAdapter : public adaptertest::AdapterTest {
 protected:
  // The SDK's scene object carries both of its components and is handed to the adapter only after
  // `Make` has returned, so it is in place by the time a test calls Init.
  void SetUp() override {
    AdapterTest::SetUp();
    sdkObject = engine::GameObject::Create("ProductAnalytics");
    sdkObject->AddComponent<partners::ProductAnalyticsComponent>();
    sdkObject->AddComponent<partners::ProductAnalyticsSpecialEvents>();
    adapter = Make<KorvalProductAnalytics>("KorvalProductAnalytics");
    adapter->gameObjectProductAnalytics = sdkObject;
  }
  ProductAnalytics& sdk = ProductAnalytics::Instance();
  engine::GameObject* sdkObject = nullptr;
  KorvalProductAnalytics* adapter = nullptr;
};

TEST_F(ProductAnalyticsAdapter, ConsentDecidesSubmissionAndTheUserIdAndCcpaOverridesConsent) {
  struct Case {
    bool consent, ccpa;
    std::vector<std::string> calls;
  };
  // Submission is always set before `Initialize()`, so the SDK never runs with an undecided
  // choice. Consent counts only without the CCPA flag: the third row has both and behaves exactly
  // like the refusal in the second, with no user id.
  for (const Case& c : std::vector<Case>{
           {true, false, {"SetEnabledEventSubmission(true)", "SetCustomId(user-7)", "Initialize()"}},
           {false, false, {"SetEnabledEventSubmission(false)", "Initialize()"}},
           {true, true, {"SetEnabledEventSubmission(false)", "Initialize()"}}}) {
    // The record is emptied for each case, but the log is not, so its start and end lines are
    // counted as 3 after the loop.
    sdk.record.Clear();
    consents = {{"bQTbuxnTb", c.consent}};
    ccpaFlag = c.ccpa;
    Init(adapter);
    EXPECT_EQ(sdk.record.calls(), c.calls) << c.consent << c.ccpa;
    EXPECT_EQ(adapter->hasConsent(), c.consent && !c.ccpa);
    EXPECT_TRUE(sdk.initialized);
  }
  EXPECT_EQ(log.Count("KorvalProductAnalytics.Initialize start"), 3);
  EXPECT_EQ(log.Count("KorvalProductAnalytics.Initialize end"), 3);
}

TEST_F(ProductAnalyticsAdapter, AbsentHookFunctionsReadAsNoConsent) {
  // Passes empty hook functions, which must be checked before they are called: invoking an empty
  // `std::function` throws. With nothing to ask, the adapter falls back to refusing consent and
  // leaves the user id out.
  adapter->Initialize({}, {}, {}, {}, {}, nullptr);
  EXPECT_FALSE(adapter->hasConsent());
  EXPECT_EQ(sdk.record.calls(), (std::vector<std::string>{"SetEnabledEventSubmission(false)", "Initialize()"}));
}

TEST_F(ProductAnalyticsAdapter, FacadeEventsBecomeProgressionAndDesignEvents) {
  consents = {{"bQTbuxnTb", true}};
  Init(adapter);
  // Removes the calls made by the initialisation, so that the list below starts with the first
  // event.
  sdk.record.Clear();
  Korval::ActionsAnalyticsLevelStart.Invoke(3);
  Korval::ActionsAnalyticsLevelComplete.Invoke(3);
  Korval::ActionsAnalyticsLevelFail.Invoke(4);
  // The minute becomes part of the event name, so 5 gives 5_Min_Played, and no separate value is
  // sent.
  Korval::ActionsAnalyticsMinutePlayed.Invoke(5);
  Korval::ActionsAnalyticsTutorialStart.Invoke("intro");
  Korval::ActionsAnalyticsTutorialComplete.Invoke("intro");
  Korval::ActionsAnalyticsFirstInterstitial.Invoke();
  Korval::ActionsAnalyticsFirstBanner.Invoke();
  Korval::ActionsAnalyticsFirstRewarded.Invoke("revive");
  Korval::ActionsAnalyticsFirstPurchase.Invoke("gems");
  Korval::ActionsAnalyticsAreaUnlocked.Invoke("cave");
  Korval::ActionsAnalyticsFeatureUnlocked.Invoke("map");
  Korval::ActionsAnalyticsCharacterUnlocked.Invoke("knight");
  // The design event id is built from "GameEconomy", the key with its leading colon, and the
  // currency type, with the amount as its value. The last argument, "exchange", does not appear in
  // it.
  Korval::ActionsAnalyticsGameEconomyChanged.Invoke(":Earned_Soft_Currency", 5, "gold", "exchange");
  Korval::ActionsAnalyticsCustomEvent.Invoke("Korval_Custom:Tap", 2.5f);
  // NaN is treated as "no value", so the event goes out without one. Infinity, in the next call,
  // is passed on as it is.
  Korval::ActionsAnalyticsCustomEvent.Invoke("Korval_Custom:Nan", std::numeric_limits<float>::quiet_NaN());
  Korval::ActionsAnalyticsCustomEvent.Invoke("Korval_Custom:Inf", std::numeric_limits<float>::infinity());
  EXPECT_EQ(sdk.record.calls(), (std::vector<std::string>{
                                    "NewProgressionEvent(Start, level, 3)",
                                    "NewProgressionEvent(Complete, level, 3)",
                                    "NewProgressionEvent(Fail, level, 4)",
                                    "NewProgressionEvent(Complete, 5_Min_Played)",
                                    "NewProgressionEvent(Start, Tutorial, intro)",
                                    "NewProgressionEvent(Complete, Tutorial, intro)",
                                    "NewProgressionEvent(Complete, First_Inter)",
                                    "NewProgressionEvent(Complete, First_Banner)",
                                    "NewProgressionEvent(Complete, First_Rewarded, revive)",
                                    "NewProgressionEvent(Complete, First_Purchase, gems)",
                                    "NewProgressionEvent(Complete, Area_Unlocked, cave)",
                                    "NewProgressionEvent(Complete, Feature_Unlocked, map)",
                                    "NewProgressionEvent(Complete, Character_Unlocked, knight)",
                                    "NewDesignEvent(GameEconomy:Earned_Soft_Currency:gold, 5)",
                                    "NewDesignEvent(Korval_Custom:Tap, 2.5)",
                                    "NewDesignEvent(Korval_Custom:Nan)",
                                    "NewDesignEvent(Korval_Custom:Inf, inf)",
                                }));
  // One submission for each of the 17 facade calls above.
  EXPECT_EQ(sdk.submitted.size(), 17u);
  for (const char* line : {"KorvalProductAnalytics.LevelStart level: 3", "KorvalProductAnalytics.MinutePlayed minute: 5",
                           "KorvalProductAnalytics.FirstRewarded placement: revive",
                           "KorvalProductAnalytics.CustomEvent key: Korval_Custom:Nan , value: NaN",
                           "KorvalProductAnalytics.CustomEvent key: Korval_Custom:Inf , value: Infinity"})
    EXPECT_TRUE(log.Contains(line)) << line;
  // The economy event gets no log line of its own here, unlike in the mobile analytics adapter.
  EXPECT_FALSE(log.Contains("GameEconomyChanged"));
}

TEST_F(ProductAnalyticsAdapter, WithoutConsentEventsAreSuppressedByTheSdk) {
  // No consent entry is set, so submission is off. The event is still handed over, and it is the
  // SDK that holds it back.
  Init(adapter);
  Korval::ActionsAnalyticsLevelStart.Invoke(1);
  EXPECT_TRUE(sdk.submitted.empty());
  EXPECT_EQ(sdk.suppressed, (std::vector<std::string>{"progression Start level 1"}));
}

TEST_F(ProductAnalyticsAdapter, TheEditorSwitchesTheSdksOwnReportsOffUntilTheAdapterGoes) {
  engine::Application::SetIsEditor(true);
  // Created after the editor flag is set, because the reports are already expected to be off
  // before Init is called. The fixture's own adapter was made earlier, outside the editor.
  auto* editorAdapter = Make<KorvalProductAnalytics>("EditorAdapter");
  EXPECT_FALSE(sdk.Settings()->submitErrors);
  EXPECT_FALSE(sdk.Settings()->submitFpsAverage);
  EXPECT_FALSE(sdk.Settings()->submitFpsCritical);
  Init(editorAdapter);
  Korval::ActionsAnalyticsLevelStart.Invoke(1);
  EXPECT_TRUE(sdk.record.calls().empty());
  // Destroys at once, without a frame in between, so the restored settings can be checked on the
  // next line. If they stayed off, the SDK's shared settings would keep the change after the
  // adapter has gone.
  engine::Object::DestroyImmediate(editorAdapter->gameObject());
  EXPECT_TRUE(sdk.Settings()->submitErrors);
  EXPECT_TRUE(sdk.Settings()->submitFpsCritical);
}

}  // namespace

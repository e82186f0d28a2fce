/*
 * Checks the social SDK adapter: it registers itself for the facade's socials step, starts the SDK
 * without waiting for it, and applies the privacy choices before activating the app once the SDK
 * has reported. Where a report comes from another thread, it takes effect at the next frame on the
 * main one. The adapter also stops game time while the SDK covers the game.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "adapter_test.h"
#include "engine/core/time.h"
#include "partners/social/social_sdk.h"
#include "sdk/services/adapters/social/korval_social_sdk.h"

using namespace korval;
using partners::Delivery;
using partners::SocialSdk;

namespace {

class Social : public adaptertest::AdapterTest {
 protected:
  void SetUp() override {
    AdapterTest::SetUp();
    adapter = Make<KorvalSocialSdk>("KorvalSocialSdk");
  }
  SocialSdk& sdk = SocialSdk::Instance();
  KorvalSocialSdk* adapter = nullptr;
};

TEST_F(Social, RegistersItsInitialisationForTheSocialsStep) {
  // Creating the adapter is enough to register it; invoking the slot with the fixture's hooks then
  // starts the SDK once.
  ASSERT_EQ(Korval::ActionsSocialsInit.size(), 1u);
  Korval::ActionsSocialsInit.Invoke(userId, consent, ccpa, coppa, att, nullptr);
  EXPECT_EQ(sdk.record.Count("Init"), 1);
}

TEST_F(Social, PrivacyChoicesAreAppliedBeforeTheAppIsActivated) {
  struct Case {
    bool consent, ccpa;
    std::vector<std::string> calls;
  };
  // The CCPA flag adds a data-processing restriction ahead of the other settings but does not
  // switch logging off when consent is given. This differs from the two analytics adapters, where
  // the flag overrides consent.
  for (const Case& c : std::vector<Case>{
           {false, false, {"Init()", "SetAutoLogAppEventsEnabled(false)", "SetAdvertiserIDCollectionEnabled(false)", "ActivateApp()"}},
           {true, false, {"Init()", "SetAutoLogAppEventsEnabled(true)", "SetAdvertiserIDCollectionEnabled(true)", "ActivateApp()"}},
           {true, true,
            {"Init()", "SetDataProcessingOptions(LDU, 0, 0)", "SetAutoLogAppEventsEnabled(true)",
             "SetAdvertiserIDCollectionEnabled(true)", "ActivateApp()"}}}) {
    // Resets the whole SDK and not just its record. An SDK that is already initialised skips
    // `Init()`, so the later cases would lack their first call.
    sdk.Reset();
    consents = {{"ocv9HNX_g", c.consent}};
    ccpaFlag = c.ccpa;
    Init(adapter);
    EXPECT_EQ(sdk.record.calls(), c.calls) << c.consent << c.ccpa;
  }
}

TEST_F(Social, TheBootDoesNotWaitForTheSdkAndAnInitialisedSdkIsNotInitialisedAgain) {
  sdk.delivery.Set("Init.complete", Delivery::NextFrame);
  Init(adapter);
  // The adapter has finished although the SDK has not reported. Neither the privacy settings nor
  // the activation may happen before that report.
  EXPECT_EQ(sdk.record.calls(), (std::vector<std::string>{"Init()"}));
  EXPECT_TRUE(log.Contains("KorvalSocialSdk.Initialize end"));
  Step();
  EXPECT_EQ(sdk.activations, 1);

  sdk.record.Clear();
  Init(adapter);  // already initialised: applies and activates at once
  EXPECT_EQ(sdk.record.calls(), (std::vector<std::string>{"SetAutoLogAppEventsEnabled(false)",
                                                          "SetAdvertiserIDCollectionEnabled(false)", "ActivateApp()"}));
}

TEST_F(Social, AFailedInitialisationIsLoggedAndActivatesNothing) {
  sdk.initSucceeds = false;
  // The failure arrives on another thread, so a step is needed before its log line can appear.
  sdk.delivery.Set("Init.complete", Delivery::ForeignThread);
  Init(adapter);
  sdk.delivery.FlushForeign();
  Step();
  EXPECT_TRUE(log.Contains("KorvalSocialSdk.InitCallback the social-network SDK failed to initialise"));
  EXPECT_EQ(sdk.activations, 0);
}

TEST_F(Social, TheGameStopsWhileTheSdkCoversItAndRunsAtExactlyOneAfterwards) {
  Init(adapter);
  // Any scale other than 1 will do: it shows that uncovering sets the scale to 1 and does not
  // bring the earlier 0.5 back.
  engine::Time::SetTimeScale(0.5f);
  sdk.CoverGame(true);
  EXPECT_EQ(engine::Time::timeScale(), 0.0f);
  sdk.delivery.Set("Init.hide", Delivery::ForeignThread);
  sdk.CoverGame(false);
  sdk.delivery.FlushForeign();
  EXPECT_EQ(engine::Time::timeScale(), 0.0f);  // not touched off the main thread
  Step();
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}

}  // namespace

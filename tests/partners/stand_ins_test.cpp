#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/static_state.h"
#include "partners/consent/consent_platform.h"
#include "partners/mediation/mediation_sdk.h"
#include "partners/mobile_analytics/mobile_analytics.h"
#include "partners/product_analytics/product_analytics.h"
#include "partners/register_types.h"
#include "engine/core/game_object.h"
#include "support/engine_test.h"

using namespace partners;

namespace {

using StandIns = testsupport::EngineTest;

TEST_F(StandIns, MobileAnalyticsEnforcesItsNamingRules) {
  MobileAnalytics& sdk = MobileAnalytics::Instance();
  struct Case {
    std::string name;
    bool valid;
  };
  // A valid name has an empty problem text. The refused ones cover an empty name, a leading
  // underscore or digit, a colon, a blank, and 41 letters, which is too long.
  for (const Case& c : std::vector<Case>{{"korval_level_start", true},
                                         {"Korval_Custom_PlayerDeath", true},
                                         {"korval_game_economy_Earned_Soft_Currency", true},  // 39 characters
                                         {"", false},
                                         {"_starts_with_underscore", false},
                                         {"1starts_with_digit", false},
                                         {"Korval_Custom:PlayerDeath", false},
                                         {"has blank", false},
                                         {std::string(41, 'a'), false}})
    EXPECT_EQ(MobileAnalytics::NameProblem(c.name).empty(), c.valid) << c.name;

  // Three separate reasons for refusal: a dash in the event name, a blank in a parameter name, and
  // 26 parameters. Each event is refused whole, so nothing reaches the logged list.
  sdk.LogEvent("bad-name", {{"value", 1.0}});
  sdk.LogEvent("good", {{"bad param", std::string("x")}});
  std::vector<MobileAnalyticsParameter> many;
  for (int i = 0; i < 26; ++i) many.push_back({std::string("p").append(std::to_string(i)), int64_t(i)});
  sdk.LogEvent("crowded", many);
  ASSERT_EQ(sdk.rejected.size(), 3u);
  EXPECT_TRUE(sdk.logged.empty());
  sdk.SetAnalyticsCollectionEnabled(false);
  // With collection off, a valid event goes to a list of its own and counts as neither logged nor
  // rejected.
  sdk.LogEvent("quiet");
  EXPECT_EQ(sdk.uncollected, (std::vector<std::string>{"quiet()"}));
}

TEST_F(StandIns, TheMediationSdkShowsOnlyALoadedAdAndOnlyOnce) {
  MediationSdk& sdk = MediationSdk::Instance();
  std::vector<std::string> events;
  sdk.rewarded.OnAdDisplayFailedEvent.Subscribe(
      [&](const std::string&, const ErrorInfo& e, const std::optional<AdInfo>&) { events.push_back(ErrorCodeName(e.code)); });
  sdk.rewarded.OnAdHiddenEvent.Subscribe([&](const std::string&, const AdInfo& i) { events.push_back("hidden " + i.placement); });
  // Nothing is loaded yet, so this raises the display failure and does not count as a shown ad.
  sdk.ShowRewardedAd("unit", "revive");
  sdk.LoadRewardedAd("unit");
  EXPECT_TRUE(sdk.IsRewardedAdReady("unit"));
  // The loaded ad is used up by this call, and its hidden event arrives before the call returns,
  // as no frame is stepped here.
  sdk.ShowRewardedAd("unit", "revive");
  EXPECT_FALSE(sdk.IsRewardedAdReady("unit"));
  EXPECT_EQ(events, (std::vector<std::string>{"FullscreenAdNotReady", "hidden revive"}));
  EXPECT_EQ(sdk.adsShown, 1);
}

TEST_F(StandIns, ProductAnalyticsNeedsItsComponentAndReportsTheFrameRateWhileAllowed) {
  partners::RegisterPartnerTypes();
  ProductAnalytics& sdk = ProductAnalytics::Instance();
  // Without the component this fails and leaves a reason behind; the same call succeeds further
  // down once the component exists.
  sdk.Initialize("game", "secret");
  EXPECT_FALSE(sdk.initialized);
  EXPECT_EQ(sdk.initializeError, "no ProductAnalyticsComponent in the scene");

  auto* object = engine::GameObject::Create("ProductAnalytics");
  object->AddComponent<ProductAnalyticsComponent>();
  object->AddComponent<ProductAnalyticsSpecialEvents>()->intervalSeconds = 1;
  sdk.Initialize("game", "secret");
  EXPECT_TRUE(sdk.initialized);
  EXPECT_TRUE(sdk.keysGiven);
  // Slightly more than the one-second interval, so exactly one average is reported.
  StepSeconds(1.05);
  EXPECT_EQ(sdk.submitted, (std::vector<std::string>{"design FPS:Average 60"}));
  sdk.Settings()->submitFpsAverage = false;
  // Two more intervals would add reports if the setting were read only once at the start.
  StepSeconds(2);
  EXPECT_EQ(sdk.submitted.size(), 1u);
  sdk.SetEnabledEventSubmission(false);
  // Events sent while submission is off are kept apart in the suppressed list, so a test can tell
  // them from events that were never sent.
  sdk.NewProgressionEvent(ProgressionStatus::Complete, "First_Banner");
  EXPECT_EQ(sdk.suppressed, (std::vector<std::string>{"progression Complete First_Banner"}));
}

TEST_F(StandIns, TheEngineResetReturnsEveryStandInToItsStartState) {
  ConsentPlatform& consent = ConsentPlatform::Instance();
  // Leaves a trace of each kind before the reset: stored data, an open layer, a recorded call, a
  // key and a subscriber.
  consent.storedConsents = {{"t", true, "p", "1", false}};
  consent.ShowFirstLayer([](const ConsentUserResponse&) {});
  MediationSdk::Instance().SetSdkKey("k");
  MediationSdk::Instance().rewarded.OnAdLoadedEvent.Subscribe([](const std::string&, const AdInfo&) {});
  engine::StaticState::ResetAll();
  // Read through the reference taken before the reset, so the reset has to clear the same object
  // in place.
  EXPECT_TRUE(consent.storedConsents.empty());
  EXPECT_FALSE(consent.IsFirstLayerOpen());
  EXPECT_TRUE(consent.record.calls().empty());
  EXPECT_TRUE(MediationSdk::Instance().sdkKey.empty());
  EXPECT_EQ(MediationSdk::Instance().rewarded.OnAdLoadedEvent.SubscriberCount(), 0u);
}

}  // namespace

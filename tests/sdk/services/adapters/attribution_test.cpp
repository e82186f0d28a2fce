/*
 * Drives the attribution adapter in both directions. Outgoing, init hooks and events are called
 * and compared with what the partner SDK recorded. Incoming, the SDK delivers reports, which the
 * adapter logs and forwards through a registry slot bound by the fixture. Reports from a foreign
 * thread reach that slot only after a frame step, and the log is also checked for values that must
 * not appear in it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "adapter_test.h"
#include "partners/attribution/attribution_sdk.h"
#include "sdk/services/adapters/attribution/korval_attribution.h"

using namespace korval;
using partners::AttributionSdk;
using partners::Delivery;

namespace {

class Attribution : public adaptertest::AdapterTest {
 protected:
  void SetUp() override {
    // The base SetUp has to run first, as it creates the configuration object that the next line
    // dereferences.
    AdapterTest::SetUp();
    config->attribution_devKey = "dev-key-secret";
    config->attribution_debugMode = true;
    adapter = Make<KorvalAttribution>("KorvalAttribution");
    // Key, value and type are joined into one string, so a single vector comparison covers all
    // three and the order of arrival.
    Korval::Korvalytics::ActionKorvalyticsOnAttributionChangedAttribution.Bind(
        [this](const std::string& key, const std::string& value, const std::string& type) {
          forwarded.push_back(key + " | " + value + " | " + type);
        });
  }
  AttributionSdk& sdk = AttributionSdk::Instance();
  KorvalAttribution* adapter = nullptr;
  std::vector<std::string> forwarded;
};

TEST_F(Attribution, InitialisesWithTheConfiguredKeyAndTheUserByConsent) {
  consents = {{"Gx9iMF__f", true}};
  // Goes through the registry slot rather than the adapter, which shows that creating the
  // component was enough to bind it. The second half calls the hook directly.
  Korval::ActionAttributionInit.Invoke(userId, consent, ccpa, coppa, att, nullptr);
  // With consent for this template id the SDK gets the user id from the userId hook; without it,
  // it gets AnonymizeUser(true). Either call comes before StartSDK, so the SDK never starts with
  // the identity undecided.
  EXPECT_EQ(sdk.record.calls(), (std::vector<std::string>{"InitSDK(key, no app id, listener)", "SetIsDebug(true)",
                                                          "SetCustomerUserId(user-7)", "StartSDK()"}));
  EXPECT_TRUE(sdk.started);

  // Empties the recorded calls, so the second comparison starts from nothing. Clearing consents
  // makes the consent hook refuse every id.
  sdk.Reset();
  consents.clear();
  config->attribution_getConversionData = false;
  Init(adapter);
  EXPECT_EQ(sdk.record.calls(), (std::vector<std::string>{"InitSDK(key, no app id, no listener)", "SetIsDebug(true)",
                                                          "AnonymizeUser(true)", "StartSDK()"}));
  // With conversion data turned off no listener was registered, so the report has nobody to reach.
  // The step rules out that it is merely queued.
  sdk.DeliverConversionData(R"({"af_status":"Organic"})");
  Step();
  EXPECT_TRUE(forwarded.empty());
  // The key does go to InitSDK, but it must not show up in the log.
  EXPECT_FALSE(log.Contains("dev-key-secret"));
}

TEST_F(Attribution, EveryReportIsForwardedOnTheMainThreadAsOftenAsItComes) {
  Init(adapter);
  // Only the conversion-success callback moves to a foreign thread; the other three still arrive
  // directly. This is why the successes, though delivered first, come last in the expected order.
  sdk.delivery.Set("Listener.onConversionDataSuccess", Delivery::ForeignThread);
  sdk.DeliverConversionData(R"({"af_status":"Organic"})");
  sdk.DeliverConversionData(R"({"af_status":"Non-organic"})");
  sdk.DeliverConversionFailure("timeout");
  sdk.DeliverAppOpenAttribution(R"({"link":"x"})");
  sdk.DeliverAppOpenAttributionFailure("no link");
  // Completes the foreign deliveries before the count. The size is still 3, as the adapter has
  // queued both successes for the main thread, and Step() raises it to 5.
  sdk.delivery.FlushForeign();
  EXPECT_EQ(forwarded.size(), 3u);  // the foreign ones wait for the frame
  Step();
  EXPECT_EQ(forwarded, (std::vector<std::string>{
                           "KorvalAttribution.onConversionDataFail | timeout | onConversionDataFail",
                           "KorvalAttribution.onAppOpenAttribution | {\"link\":\"x\"} | onAppOpenAttribution",
                           "KorvalAttribution.onAppOpenAttributionFailure | no link | onAppOpenAttributionFailure",
                           "KorvalAttribution.onConversionDataSuccess | {\"af_status\":\"Organic\"} | onConversionDataSuccess",
                           "KorvalAttribution.onConversionDataSuccess | {\"af_status\":\"Non-organic\"} | "
                           "onConversionDataSuccess",
                       }));
  EXPECT_TRUE(log.Contains("KorvalAttribution.onConversionDataSuccess conversionData: {\"af_status\":\"Organic\"}"));
  EXPECT_TRUE(log.Contains("KorvalAttribution.onAppOpenAttributionFailure error: no link"));

  // Without a bound receiver a report is still logged, but nothing is forwarded, so the size stays
  // at 5.
  Korval::Korvalytics::ActionKorvalyticsOnAttributionChangedAttribution.Unbind();
  sdk.DeliverConversionFailure("again");
  EXPECT_TRUE(log.Contains("KorvalAttribution.onConversionDataFail error: again"));
  EXPECT_EQ(forwarded.size(), 5u);
}

TEST_F(Attribution, ValidationDataIsNeverLoggedWhole) {
  Init(adapter);
  sdk.DeliverPurchaseValidationInfo("receipt-token-0123456789");
  // Only the length is logged: "receipt-token-0123456789" has 24 characters.
  EXPECT_TRUE(log.Contains("KorvalAttribution.didReceivePurchaseRevenueValidationInfo validationInfo: <24 characters, not logged>"));
  EXPECT_FALSE(log.Contains("receipt-token"));
  // The SDK keeps a log of its own, which must name the callback without carrying the token
  // either.
  ASSERT_EQ(sdk.ownLog.size(), 1u);
  EXPECT_EQ(sdk.ownLog[0].first, "didReceivePurchaseRevenueValidationInfo");
  EXPECT_EQ(sdk.ownLog[0].second.find("receipt-token"), std::string::npos);
}

TEST_F(Attribution, MediationRevenueKeepsEachValueInItsOwnField) {
  // The seven arguments are all different, so two swapped strings would show. The SDK's record has
  // another order than the call: currency comes before revenue, and country, unit, type and
  // placement follow as named extras.
  Korval::ActionAttributionAdRevenueEventMediation.Invoke("NetworkA", 0.0125, "REWARDED", "unit-r", "DE", "revive", "USD");
  EXPECT_TRUE(log.Contains("KorvalAttribution.SendEvent_AD_REVENUE_MEDIATION monetizationNetwork: NetworkA , eventRevenue: "
                           "0.0125 , adType: REWARDED, adUnitId: unit-r , country: DE , placement: revive , "
                           "revenueCurrency: USD"))
      << log.Dump();
  EXPECT_EQ(sdk.adRevenues,
            (std::vector<std::string>{"NetworkA 3 USD 0.0125 (country=DE, ad_unit=unit-r, ad_type=REWARDED, placement=revive)"}));
  EXPECT_TRUE(log.Contains("KorvalAttribution.SendEvent_AD_REVENUE start"));
  EXPECT_TRUE(log.Contains("KorvalAttribution.SendEvent_AD_REVENUE end"));
}

TEST_F(Attribution, InAppEventsLogTheirArgumentsAndGoOutUnderTheSdksNames) {
  struct Case {
    std::function<void()> send;
    const char* line;
    const char* event;
  };
  // Each call is wrapped in a function so that it runs inside the loop, after the clearing. The
  // expected pairs also fix the renaming between the two sides, such as contentID to content_id
  // and tutorialName to content.
  const std::vector<Case> cases{
      {[&] { adapter->SendEvent_LOGIN(); }, "KorvalAttribution.SendEvent_LOGIN", "login()"},
      {[&] { adapter->SendEvent_COMPLETE_REGISTRATION("email"); },
       "KorvalAttribution.SendEvent_COMPLETE_REGISTRATION registrationMethod: email",
       "complete_registration(registration_method=email)"},
      {[&] { adapter->SendEvent_PURCHASE("1.99", "EUR", "2", "gems_1", "order-9", "receipt-3"); },
       "KorvalAttribution.SendEvent_PURCHASE revenue: 1.99 , currency: EUR , quantity: 2 , contentID: gems_1 , "
       "orderID: order-9 , receiptID: receipt-3",
       "purchase(revenue=1.99, currency=EUR, quantity=2, content_id=gems_1, order_id=order-9, receipt_id=receipt-3)"},
      {[&] { adapter->SendEvent_LEVEL_ACHIEVED("4", "1200"); },
       "KorvalAttribution.SendEvent_LEVEL_ACHIEVED level: 4 , score: 1200", "level_achieved(level=4, score=1200)"},
      {[&] { adapter->SendEvent_TUTORIAL_COMPLETION("true", "t-1", "BasicMovement"); },
       "KorvalAttribution.SendEvent_TUTORIAL_COMPLETION success: true , tutorialID: t-1 , tutorialName: BasicMovement",
       "tutorial_completion(success=true, tutorial_id=t-1, content=BasicMovement)"},
      {[&] { adapter->SendEvent_SHARE("level done", "social"); },
       "KorvalAttribution.SendEvent_SHARE description: level done , platform: social",
       "share(description=level done, platform=social)"},
      {[&] { adapter->SendEvent_INVITE("join me"); }, "KorvalAttribution.SendEvent_INVITE description: join me",
       "invite(description=join me)"},
      {[&] { adapter->SendEvent_BONUS_CLAIMED("daily"); }, "KorvalAttribution.SendEvent_BONUS_CLAIMED bonusType: daily",
       "bonus_claimed(bonus_type=daily)"},
  };
  for (const Case& c : cases) {
    // Both records are emptied for each case, so the exact comparisons prove one log line and one
    // SDK event per call, with nothing left over from the case before.
    sdk.events.clear();
    log.Clear();
    c.send();
    EXPECT_EQ(log.Messages(), std::vector<std::string>{c.line}) << c.event;
    EXPECT_EQ(sdk.events, std::vector<std::string>{c.event});
  }
}

}  // namespace

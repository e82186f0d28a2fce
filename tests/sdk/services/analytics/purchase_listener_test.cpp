/*
 * Reports purchases through the Android plug-in's singleton and checks what comes out of the
 * facade's events, the log and the posted requests. The first fixture boots a client, subscribes
 * to two facade events and makes the listener, so its tests can report at once and compare the
 * collected strings. The second fixture leaves the listener to the test body, because platform and
 * fault have to be chosen before the plug-in starts.
 */
#include <gtest/gtest.h>

#include "engine/core/application.h"
#include "korvalytics_client_test.h"
#include "partners/android/purchase_plugin.h"
#include "sdk/core/facade/korval.h"
#include "sdk/services/analytics/korval_purchase_listener.h"

namespace korvalyticstest {
namespace {

using korval::Korval;
using korval::KorvalPurchaseListener;
using korval::ValueMap;
using partners::AndroidPurchasePlugin;

// The listener beside a booted client, the plug-in started, and every event the facade fans out.
class PurchaseListenerTest : public KorvalyticsClientTest {
 protected:
  void SetUp() override {
    KorvalyticsClientTest::SetUp();
    Boot();
    // Both handlers write to one vector, so a test can check the order across the two events as
    // well as their text.
    Korval::ActionsAnalyticsFirstPurchase.Add([this](const std::string& id) { events.push_back("first " + id); });
    Korval::ActionsAnalyticsCustomEventDictionary.Add(
        [this](const std::string& key, const ValueMap& p) { events.push_back(key + " " + korval::LogText(p)); });
    listener = Make<KorvalPurchaseListener>(AndroidPurchasePlugin::kListenerObjectName);
    // A frame runs before the test body, which expects the plug-in's start calls to be recorded by
    // then.
    Step(1);
  }
  AndroidPurchasePlugin& Plugin() { return AndroidPurchasePlugin::GetInstance(); }

  KorvalPurchaseListener* listener = nullptr;
  std::vector<std::string> events;
};

TEST_F(PurchaseListenerTest, OnlyTheFirstSuccessOfASessionIsTheFirstPurchase) {
  // The comparison is exact: an extra, missing or reordered call into the plug-in fails here.
  EXPECT_EQ(Plugin().calls(), (std::vector<std::string>{"getInstance",
                                                         "initializePlugin " + partners::AndroidBridge::Instance().currentActivity,
                                                         AndroidPurchasePlugin::kTestMessageMethod, "getInstance"}));
  // The failure is reported first to show that it does not use up the first purchase.
  Plugin().ReportFailure(R"({"code":3})");
  Plugin().ReportSuccess(R"({"productId":"gems_1","price":1.99,"meta":{"n":[1]}})");
  Plugin().ReportSuccess(R"({"productId":7})");
  // Three reports give four events: the success that counts as first raises "first gems_1" ahead
  // of its own PurchaseSuccess, the later one raises PurchaseSuccess alone.
  EXPECT_EQ(events, (std::vector<std::string>{
                        R"(Korval_Monetization:PurchaseFailure {"code":3})",
                        "first gems_1",
                        R"(Korval_Monetization:PurchaseSuccess {"productId":"gems_1","price":1.99,"meta":{"n":[1]}})",
                        R"(Korval_Monetization:PurchaseSuccess {"productId":7})"}));

  // A new session after a time-out counts the next success as the first again.
  Korval::ActionOnSessionRestart.Invoke();
  // Emptied after the restart, so front() below comes from the report that follows.
  events.clear();
  Plugin().ReportSuccess(R"({"productId":7})");
  EXPECT_EQ(events.front(), "first ");  // a number is no product id
}

TEST_F(PurchaseListenerTest, TokensAndSignaturesNeverReachTheLogAndBadTextIsDropped) {
  Plugin().ReportSuccess(R"({"productId":"gems_1","purchaseToken":"tok-secret","signature":"sig-secret"})");
  // 30 frames at 1/60 s, so entries written on later frames are searched too.
  StepSeconds(0.5);
  EXPECT_FALSE(log.Contains("tok-secret")) << log.Dump();
  EXPECT_FALSE(log.Contains("sig-secret")) << log.Dump();
  // The expected text stops after the token, whose 10 characters became a length note. The
  // signature is covered by the check above.
  EXPECT_TRUE(log.Contains(R"(KorvalPurchaseListener : Purchase Success: {"productId":"gems_1","purchaseToken":"<10 characters, not logged>")"));
  // The service still gets the purchase whole, in whichever order its posts arrive.
  const auto tokenPosted = [&] {
    for (const auto& request : server->requests())
      if (request.body.find("tok-secret") != std::string::npos) return true;
    return false;
  };
  // 3000 steps of 1/60 s make 50 seconds of game time as an upper limit; RunUntil returns as soon
  // as the post is found.
  EXPECT_TRUE(RunUntil(tokenPosted, 3000));

  events.clear();
  Plugin().ReportSuccess("not json tok-secret");
  EXPECT_TRUE(events.empty());
  // The earlier success used up the first purchase, and a dropped message must not bring it back.
  EXPECT_TRUE(listener->isFirstPurchase() == false);
  EXPECT_FALSE(log.Contains("not json"));
}

// A JSON object nesting `depth` levels of objects and arrays.
std::string NestedObject(int depth) {
  // The object is one level and the arrays are the rest: a depth of 3 gives "n":[[]]. The depth
  // has to be at least 2, since 1 leaves "n" without a value.
  return R"({"productId":"gems_1","n":)" + std::string(depth - 1, '[') + std::string(depth - 1, ']') + "}";
}

TEST_F(PurchaseListenerTest, AMessageThatIsNoJsonObjectIsDroppedAndLeavesTheFirstPurchaseToCome) {
  // The second text is valid JSON with an array at its root. 65 levels is one more than the 64
  // accepted at the end of the test.
  for (const std::string& bad : {std::string("not json"), std::string(R"(["productId"])"), NestedObject(65),
                                 NestedObject(10000)}) {
    Plugin().ReportSuccess(bad);
    Plugin().ReportFailure(bad);
    // Cut to 40 characters because the deepest text has about 20,000.
    EXPECT_TRUE(events.empty()) << bad.substr(0, 40);
    EXPECT_TRUE(listener->isFirstPurchase()) << bad.substr(0, 40);
  }
  EXPECT_TRUE(log.Contains("KorvalPurchaseListener : Purchase Success: <8 characters, not logged>"));
  Plugin().ReportSuccess(NestedObject(64));
  // Stops the test when nothing was raised, as front() on an empty vector is undefined.
  ASSERT_FALSE(events.empty());
  EXPECT_EQ(events.front(), "first gems_1");
}

struct StartCase {
  const char* name;
  engine::RuntimePlatform platform;
  AndroidPurchasePlugin::Fault fault;
  bool initialized;
  // Whether a start failure is logged. Linux expects false here and in `initialized`: not starting
  // there is no error.
  bool error;
};

// Built on the client fixture directly, because PurchaseListenerTest already makes a listener in
// SetUp(), before a case could set its platform and fault.
class PurchasePluginStart : public KorvalyticsClientTest, public ::testing::WithParamInterface<StartCase> {};

TEST_P(PurchasePluginStart, StartsOnlyOnAndroidAndAFailureEndsTheStart) {
  const StartCase& c = GetParam();
  engine::Application::SetPlatform(c.platform);
  AndroidPurchasePlugin::SetFault(c.fault);
  Make<KorvalPurchaseListener>(AndroidPurchasePlugin::kListenerObjectName);
  Step(1);
  // The fault is static and would outlast this case, so it is cleared before the instance is asked
  // for.
  AndroidPurchasePlugin::SetFault(AndroidPurchasePlugin::Fault::None);
  EXPECT_EQ(AndroidPurchasePlugin::GetInstance().initialized(), c.initialized);
  EXPECT_EQ(log.Contains("KorvalPurchaseListener: the purchase plug-in did not start: "), c.error) << log.Dump();
}

// The last argument turns each case's name into the test's suffix, so names must be unique and
// made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, PurchasePluginStart,
    ::testing::Values(StartCase{"Android", engine::RuntimePlatform::Android, AndroidPurchasePlugin::Fault::None, true, false},
                      StartCase{"Linux", engine::RuntimePlatform::LinuxPlayer, AndroidPurchasePlugin::Fault::None, false, false},
                      StartCase{"ClassMissing", engine::RuntimePlatform::Android, AndroidPurchasePlugin::Fault::ClassMissing, false, true},
                      StartCase{"CallFails", engine::RuntimePlatform::Android, AndroidPurchasePlugin::Fault::CallFails, false, true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace korvalyticstest

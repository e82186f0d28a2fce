/*
 * Follows a client through its session: registration with the facade, the first session request,
 * remote configuration, pause and resume, and the restart after a time-out. Most tests boot the
 * client against the loopback server, then change the server's answer or fault and look at the
 * next request, the log and the client's state. Settings that the boot reads, such as consent,
 * have to be in place before Boot(). Request numbers count from the session request, so the first
 * request after the boot is number 2.
 */
#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "korvalytics_client_test.h"
#include "sdk/core/facade/korval.h"

namespace korvalyticstest {
namespace {

using korval::Korval;
using korval::Value;
using testsupport::ServerFault;

TEST_F(KorvalyticsClientTest, RegistersOnlyWhenEnabledAndTakesTheSessionTimeOutSlot) {
  int before = 0;
  Korval::ActionsAnalyticSessionTimeout.Bind([&] { ++before; });
  config->korvalytics_isEnabled = false;
  MakeClient();
  EXPECT_FALSE(Korval::Korvalytics::ActionAnalyticsInitKorvalyticsAsync.IsBound());
  // A disabled client leaves the slot alone, so the handler bound above still runs and the count
  // becomes 1.
  Korval::ActionsAnalyticSessionTimeout.Invoke();
  EXPECT_EQ(before, 1);

  config->korvalytics_isEnabled = true;
  client = nullptr;
  MakeClient();
  EXPECT_TRUE(Korval::Korvalytics::ActionAnalyticsInitKorvalyticsAsync.IsBound());
  EXPECT_TRUE(Korval::Korvalytics::FunctionRemoteConfigsGet.IsBound());
  Korval::ActionsAnalyticSessionTimeout.Invoke();  // the client's, which does nothing before a session
  EXPECT_EQ(before, 1);
  // The synchronous Init throws for this client; the other tests boot it through InitAsync.
  EXPECT_THROW(Init(client), std::logic_error);
}

TEST_F(KorvalyticsClientTest, ASessionCarriesTheDescriptionAndTheAdvertisingIdentifier) {
  Boot();
  EXPECT_TRUE(client->ShouldExecute());
  EXPECT_EQ(client->sessionId(), "se-1");
  const auto body = Posted(1);
  EXPECT_EQ(server->requests()[0].path, "/v1/newSession");
  EXPECT_EQ(body["game_id"], "game-7");
  // The flag travels as the text "true", not as a JSON boolean.
  EXPECT_EQ(body["advertising_tracking_enabled"], "true");
  EXPECT_EQ(body["advertising_id"], partners::AndroidBridge::Instance().advertisingId.value());
  // event_data is itself JSON text, hence the comparison with a string. A first session reports
  // first_open, a restarted one re_open.
  EXPECT_EQ(body["event_data"], R"({"appStatus":"first_open"})");
  EXPECT_TRUE(log.Contains("KorvalKorvalytics.InitializeAsync NewSession GaID: ga-1 , BuID: bu-1 , DeID: de-1 , "
                           "GeID: ge-1 , SeID: se-1 , SeNo: 1"));
  EXPECT_TRUE(log.Contains("KorvalKorvalytics.InitializeAsync end"));
}

// One row of the advertising table: the first three flags set up consent and the bridge, the
// remaining fields are what the request and the bridge's call counter must show.
struct AdCase {
  const char* name;
  bool consent, limited, fails;
  const char* trackingEnabled;
  bool idSent;
  int reads;
};

class KorvalyticsAdvertising : public KorvalyticsClientTest, public ::testing::WithParamInterface<AdCase> {};

TEST_P(KorvalyticsAdvertising, LimitedTrackingOrNoConsentSendsNoIdentifier) {
  const AdCase& c = GetParam();
  // Consent and bridge state are set before Boot() because the session request built there depends
  // on them.
  consents[korval::KorvalKorvalytics::kTemplateName] = c.consent;
  partners::AndroidBridge& bridge = partners::AndroidBridge::Instance();
  bridge.limitAdTracking = c.limited;
  bridge.advertisingIdInfoFails = c.fails;
  Boot();
  const auto body = Posted(1);
  // Only limited tracking turns the flag to "false". Without consent, or when the bridge fails, it
  // stays "true" although no identifier is sent.
  EXPECT_EQ(body["advertising_tracking_enabled"], c.trackingEnabled);
  // The member is expected even without an identifier, as null: operator[] on a const JSON object
  // requires the key to exist.
  EXPECT_EQ(!body["advertising_id"].is_null(), c.idSent);
  // The bridge is not asked at all without consent, once when tracking is limited, and twice
  // otherwise, even if it fails.
  EXPECT_EQ(bridge.advertisingIdInfoCalls(), c.reads);
}

INSTANTIATE_TEST_SUITE_P(Cases, KorvalyticsAdvertising,
                         ::testing::Values(AdCase{"Tracked", true, false, false, "true", true, 2},
                                           AdCase{"Limited", true, true, false, "false", false, 1},
                                           AdCase{"NoConsent", false, false, false, "true", false, 0},
                                           AdCase{"BridgeFails", true, false, true, "true", false, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(KorvalyticsClientTest, AFailedSessionStillEndsTheBootAndGatesEverything) {
  server->SetFault(ServerFault::Status500);
  Boot();
  // A failed session still counts as initialized, so the boot can end; ShouldExecute() is what
  // tells the two outcomes apart.
  EXPECT_TRUE(client->initialized());
  EXPECT_TRUE(client->initializedWithErrors());
  EXPECT_FALSE(client->ShouldExecute());
  EXPECT_TRUE(log.Contains("KorvalKorvalytics.InitializeAsync NewSession GaID: Error: "));
  // The boot's own lines contain the prefix searched for below, so they are cleared first.
  log.Clear();
  Korval::ActionsAnalyticSessionTimeout.Invoke();
  client->LevelStart(1);
  StepSeconds(1);
  // The single request is the failed session itself: neither the time-out nor the level event
  // added one.
  EXPECT_EQ(server->requestCount(), 1u);
  EXPECT_FALSE(log.Contains("KorvalKorvalytics.")) << log.Dump();
}

TEST_F(KorvalyticsClientTest, RemoteConfigurationIsLookedUpAfterTheFetchAndKeepsItsKinds) {
  Boot();
  EXPECT_EQ(client->GetRemoteConfig("speed", Value(1)), Value(1));  // before the fetch
  const engine::RoutineHandle h = client->StartRoutine(client->RefreshRemoteConfigs());
  // Waiting for the routine, not just for the request, makes sure the answer has been stored
  // before the lookups.
  ASSERT_TRUE(RunUntil([&] { return !h.IsRunning(); }, 3000));
  const auto body = Posted(2);
  EXPECT_EQ(body["seid"], "se-1");
  EXPECT_EQ(client->GetRemoteConfig("speed", Value(1)), Value(2.5));
  EXPECT_EQ(client->GetRemoteConfig("missing", Value("d")), Value("d"));
  // Nested values keep their structure, and whole numbers come back as int64_t rather than as
  // doubles.
  EXPECT_EQ(client->GetRemoteConfig("nested", Value()),
            Value(korval::ValueMap{{"a", korval::ValueList{Value(int64_t(1)), Value(int64_t(2))}}}));
  EXPECT_EQ(Korval::Instance()->REMOTECONFIG_Get<float>("speed", 1.f), 2.5f);
  EXPECT_TRUE(log.Contains("KorvalKorvalytics.RefreshRemoteConfigs success T: True , ExID: x , ExIDX: xx , Rc: "
                           R"({"speed":2.5,"name":"night","nested":{"a":[1,2]}})"));
}

TEST_F(KorvalyticsClientTest, AFailedFetchLeavesTheDefaults) {
  Boot();
  // Set after the boot, so the session succeeds and only the configuration fetch gets an
  // unreadable answer.
  server->SetFault(ServerFault::NotJson);
  const engine::RoutineHandle h = client->StartRoutine(client->RefreshRemoteConfigs());
  ASSERT_TRUE(RunUntil([&] { return !h.IsRunning(); }, 3000));
  EXPECT_EQ(client->GetRemoteConfig("speed", Value(1)), Value(1));
  EXPECT_TRUE(log.Contains("KorvalKorvalytics.RefreshRemoteConfigs error error: "));
}

TEST_F(KorvalyticsClientTest, APauseBeforeTheSessionSendsNothingAndTheResumeWaitsForScaledTime) {
  MakeClient();
  client->ApplicationPause(true);
  client->ApplicationPause(false);  // one second later the client is not yet active
  // 1.5 s outlasts the one-second delay of the resume, so a late event would have shown up.
  StepSeconds(1.5);
  EXPECT_EQ(server->requestCount(), 0u);

  Boot();
  client->ApplicationPause(true);
  EXPECT_EQ(Posted(2)["event_name"], "Korval_App:Session_Hold");
  // At scale 0 the resume's delay makes no progress: after 2 s of stepping the count is still 2,
  // the session and the hold. Restoring the scale lets the third request out.
  engine::Time::SetTimeScale(0);
  client->ApplicationPause(false);
  StepSeconds(2);
  EXPECT_EQ(server->requestCount(), 2u);
  engine::Time::SetTimeScale(1);
  const auto resume = Posted(3);
  EXPECT_EQ(resume["event_name"], "Korval_App:Session_Resume");
  EXPECT_EQ(EventDataOf(resume)["sessionId"], "se-1");
  EXPECT_TRUE(EventDataOf(resume).contains("time"));
}

TEST_F(KorvalyticsClientTest, ATimeOutRestartsTheSessionOnceAndOnlySuccessCallsTheListeners) {
  Boot();
  int restarts = 0;
  Korval::ActionOnSessionRestart.Add([&] { ++restarts; });
  // New identifiers make it visible whether the restart replaced the old session.
  server->Answer(200, R"({"gaid":"ga-2","buid":"bu-2","deid":"de-2","geid":"ge-2","seid":"se-2","seno":2})");
  Korval::ActionsAnalyticSessionTimeout.Invoke();
  Korval::ActionsAnalyticSessionTimeout.Invoke();  // in flight: no second restart
  // The request is posted 0.2 s later: not after 11 frames (0.183 s), but after 13 (0.217 s).
  const uint64_t posted = engine::Http::stats().sent;
  Step(11);
  // Counted on the sending side, since the server's count rises only once the request has arrived,
  // which is too loose for a check by frames.
  EXPECT_EQ(engine::Http::stats().sent, posted);
  Step(2);
  EXPECT_EQ(engine::Http::stats().sent, posted + 1);
  const auto body = Posted(2);
  EXPECT_EQ(body["event_data"], R"({"appStatus":"re_open"})");
  ASSERT_TRUE(RunUntil([&] { return restarts == 1; }, 3000));
  EXPECT_EQ(client->sessionId(), "se-2");
  // One more second gives a second restart time to appear; the count staying at 2 shows that the
  // repeated time-out was dropped.
  StepSeconds(1);
  EXPECT_EQ(server->requestCount(), 2u);

  server->SetFault(ServerFault::Status500);
  Korval::ActionsAnalyticSessionTimeout.Invoke();
  // The restart counter cannot signal a failed attempt, so the wait is for the error state.
  ASSERT_TRUE(RunUntil([&] { return client->initializedWithErrors(); }, 3000));
  EXPECT_EQ(restarts, 1);
  EXPECT_EQ(client->sessionId(), "se-2");  // the old ids stay
}

}  // namespace
}  // namespace korvalyticstest

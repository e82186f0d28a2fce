/*
 * Checks the analytics web API from the request on the wire to the callback, using an HTTPS server
 * on the loopback interface. The fixture routes two host names to that server; a test hands a
 * routine to `Run`, which steps the engine, and then compares the callbacks noted in `Outcomes`
 * with the requests the server recorded. Separate tests without a server cover writing values as
 * JSON and reading answers. Throughout, a finished request leads to exactly one callback, success
 * or error, and a stopped one to none.
 */
#include "sdk/services/analytics/korvalytics_api.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/static_state.h"
#include "engine_test.h"
#include "loopback_https/loopback_https_server.h"

namespace korval {
namespace {

using testsupport::LoopbackHttpsServer;
using testsupport::ServerCertificate;
using testsupport::ServerFault;
using namespace std::chrono_literals;

// Two different names, so that the Host header shows which of the two services a request was meant
// for.
constexpr const char* kApiHost = "api.korvalytics-test.example";
constexpr const char* kEventHost = "events.korvalytics-test.example";

// Has no behaviour of its own; a routine needs a component to run on, and destroying that
// component's object stops the routine.
class Owner : public engine::Behaviour {
  ENGINE_OBJECT(Owner, engine::Behaviour)
};

// Every callback, in the order called.
struct Outcomes {
  std::vector<std::string> calls;
  KorvalyticsResponseNewSession session;
  KorvalyticsResponseHandleRemoteConfig config;
  std::string error;

  // Notes the call and, if `keep` is given, copies the answer, since the reference may not outlast
  // the callback. Without a pointer T cannot be deduced and has to be written out, as in
  // `out.Success<KorvalyticsResponseCustomEvent>()`. The callback holds `this`, so the Outcomes
  // object must outlive the routine.
  template <class T>
  KorvalyticsCallback<T> Success(T* keep = nullptr) {
    return [this, keep](const T& answer) {
      calls.push_back("success");
      if (keep) *keep = answer;
    };
  }
  KorvalyticsErrorCallback Error() {
    return [this](const KorvalyticsResponse& failed) {
      calls.push_back("error");
      error = failed.Error.value_or("<none>");
    };
  }
};

class KorvalyticsApiTest : public testsupport::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Serve(ServerCertificate::Trusted);
  }
  // The server goes last, so it is still there while the engine is being torn down.
  void TearDown() override {
    EngineTest::TearDown();
    server.reset();
  }
  // Can be called again within a test to change the certificate. The old server is released before
  // the new one starts, and the routing is set again because it comes from the server object. The
  // limits of 2 s and 1 s keep the tests that wait for a time-out short.
  void Serve(ServerCertificate certificate) {
    server.reset();
    server = std::make_unique<LoopbackHttpsServer>(std::vector<std::string>{kApiHost, kEventHost}, certificate);
    engine::Http::SetRouting(server->Routing(KorvalyticsApi::Port));
    engine::HttpLimits limits;
    limits.defaultTimeoutSeconds = 2;
    limits.lowSpeedSeconds = 1;
    engine::Http::SetLimits(limits);
    KorvalyticsApi::SetHosts(kApiHost, kEventHost);
  }
  // Starts the routine on a new object and gives it ten frames. That is enough even for the
  // request that times out after 10 s, because frames wait for requests in flight unless
  // `SetFrameWaits(false)` is set.
  void Run(engine::Routine routine) {
    engine::GameObject::Create("Korvalytics")->AddComponent<Owner>()->StartRoutine(std::move(routine));
    Step(10);
  }
  // Uses EXPECT because ASSERT needs a function that returns void. When nothing was received it
  // returns an empty record, so the caller's comparisons fail instead of reading past the end of
  // the list.
  testsupport::RecordedRequest OnlyRequest() {
    const auto seen = server->requests();
    EXPECT_EQ(seen.size(), 1u);
    return seen.empty() ? testsupport::RecordedRequest{} : seen[0];
  }
  // A POST to `host` and `route` with exactly these headers, in this order.
  static void ExpectPost(const testsupport::RecordedRequest& r, const std::string& host, const std::string& route) {
    EXPECT_EQ(r.method, "POST");
    EXPECT_EQ(r.path, route);
    // Compared as an ordered list, so an additional, missing or moved header fails. The length is
    // taken from the body actually received, and the host includes the port.
    const std::vector<std::pair<std::string, std::string>> headers{{"Host", host + ":8443"},
                                                                   {"Content-Type", "application/json"},
                                                                   {"Accept", "application/json"},
                                                                   {"Content-Length", std::to_string(r.body.size())}};
    EXPECT_EQ(r.headers, headers);
  }

  std::unique_ptr<LoopbackHttpsServer> server;
  Outcomes out;
};

// A complete description with fixed values, shared by the session tests. `firstOpen` is left at
// its default, which the first test expects to be sent as "first_open".
KorvalyticsNewSessionArguments Description() {
  KorvalyticsNewSessionArguments a;
  a.gameId = "game-7";
  a.platform = "Android";
  a.buildVersion = "1.2.3";
  a.companyName = "Zelto Studio";
  a.productName = "Zelto";
  a.identifier = "com.zelto.game";
  a.buildGuid = "0123456789abcdef0123456789abcdef";
  a.engineVersion = "0.1.0";
  a.deviceUniqueIdentifier = "d3v1c3";
  a.advertisingTrackingEnabled = true;
  // An absent value has to be posted as null; the member is not left out.
  a.advertisingId = std::nullopt;
  a.installerName = "com.android.vending";
  a.systemLanguage = "English";
  a.deviceModel = "Pixel 7";
  a.deviceName = "phone";
  a.operatingSystem = "Android OS 14 / API-34";
  a.systemMemorySize = 7680;
  a.processorCount = 8;
  a.processorFrequency = 2850;
  a.processorType = "ARM64 FP ASIMD AES";
  a.graphicsDeviceName = "Mali-G710";
  a.graphicsDeviceType = "Vulkan";
  a.graphicsDeviceVendor = "ARM";
  a.graphicsDeviceVersion = "Vulkan 1.3.0";
  a.graphicsMemorySize = 2048;
  a.graphicsMultiThreaded = true;
  a.graphicsShaderLevel = 50;
  return a;
}

TEST_F(KorvalyticsApiTest, NewSessionPostsTheDescriptionAndReadsTheSessionIds) {
  // The answer contains a member the reader does not know, "extra", which must be ignored and not
  // refused.
  server->Answer(200, R"({"gaid":"g1","buid":"b1","deid":"d1","geid":"e1","seid":"s1","seno":1,"extra":[1,2]})");
  Run(KorvalyticsApi::NewSession(Description(), out.Success(&out.session), out.Error()));

  ASSERT_EQ(out.calls, std::vector<std::string>{"success"}) << out.error;
  EXPECT_EQ(out.session.GaID, "g1");
  EXPECT_EQ(out.session.BuID, "b1");
  EXPECT_EQ(out.session.DeID, "d1");
  EXPECT_EQ(out.session.GeID, "e1");
  EXPECT_EQ(out.session.SeID, "s1");
  EXPECT_EQ(out.session.SeNo, 1);

  const auto r = OnlyRequest();
  ExpectPost(r, kApiHost, "/v1/newSession");
  // Pins the body down to the order of its members. Numbers and flags are sent as text, so a
  // memory size of 7680 becomes "7680" and true becomes "true". The event data is JSON written
  // into a string, which is why its quotes are escaped.
  EXPECT_EQ(r.body,
            R"({"event_name":"Korval_App:New_Session","event_data":"{\"appStatus\":\"first_open\"}","game_id":"game-7",)"
            R"("platform":"Android","build_version":"1.2.3","company_name":"Zelto Studio","product_name":"Zelto",)"
            R"("identifier":"com.zelto.game","build_guid":"0123456789abcdef0123456789abcdef","engine_version":"0.1.0",)"
            R"("device_unique_identifier":"d3v1c3","advertising_tracking_enabled":"true","advertising_id":null,)"
            R"("installer_name":"com.android.vending","system_language":"English","device_model":"Pixel 7",)"
            R"("device_name":"phone","operating_system":"Android OS 14 / API-34","system_memory_size":"7680",)"
            R"("processor_count":"8","processor_frequency":"2850","processor_type":"ARM64 FP ASIMD AES",)"
            R"("graphics_device_name":"Mali-G710","graphics_device_type":"Vulkan","graphics_device_vendor":"ARM",)"
            R"("graphics_device_version":"Vulkan 1.3.0","graphics_memory_size":"2048","graphics_multi_threaded":"true",)"
            R"("graphics_shader_level":"50"})");
}

// Needs no server or engine fixture, since `PostRequest` only builds the request.
TEST(KorvalyticsPost, SetsContentTypeThenAcceptAndTheTimeOutOnlyWhenPositive) {
  const engine::HttpRequest request = KorvalyticsApi::PostRequest("https://h:8443/v1/x", "{}", 10, engine::HttpPriority::High);
  EXPECT_EQ(request.headers, (std::vector<std::pair<std::string, std::string>>{{"Content-Type", "application/json"},
                                                                               {"Accept", "application/json"}}));
  EXPECT_EQ(request.timeoutSeconds, 10);
  EXPECT_EQ(request.priority, engine::HttpPriority::High);
  EXPECT_EQ(KorvalyticsApi::PostRequest("https://h:8443/v1/x", "{}", 0, engine::HttpPriority::Normal).timeoutSeconds, 0);
  // A negative bound is stored as 0 and not passed on, so -5 and 0 give the same request.
  EXPECT_EQ(KorvalyticsApi::PostRequest("https://h:8443/v1/x", "{}", -5, engine::HttpPriority::Normal).timeoutSeconds, 0);
}

TEST_F(KorvalyticsApiTest, TheHostsAreSettingsThatAResetRestores) {
  EXPECT_EQ(KorvalyticsApi::BaseURLAPI(), std::string("https://") + kApiHost + ":8443");
  EXPECT_EQ(KorvalyticsApi::BaseURLEvent(), std::string("https://") + kEventHost + ":8443");
  // A reset drops the hosts set by the fixture and brings the built-in ones back. A test that
  // resets and then sends would have to set them again first.
  engine::StaticState::ResetAll();
  EXPECT_EQ(KorvalyticsApi::BaseURLAPI(), "https://api.korvalytics.example:8443");
  EXPECT_EQ(KorvalyticsApi::BaseURLEvent(), "https://events.korvalytics.example:8443");
}

TEST_F(KorvalyticsApiTest, ARestartedSessionSaysReOpen) {
  auto a = Description();
  // The only difference between a first and a repeated start is this flag, which changes the
  // status inside the event data from first_open to re_open.
  a.firstOpen = false;
  a.advertisingTrackingEnabled = false;
  Run(KorvalyticsApi::NewSession(a, out.Success<KorvalyticsResponseNewSession>(), out.Error()));
  const auto body = OnlyRequest().body;
  EXPECT_NE(body.find(R"("event_data":"{\"appStatus\":\"re_open\"}")"), std::string::npos) << body;
  EXPECT_NE(body.find(R"("advertising_tracking_enabled":"false")"), std::string::npos) << body;
}

TEST_F(KorvalyticsApiTest, RemoteConfigPostsTheIdsAndKeepsTheTableKinds) {
  // Covers each kind a table value can have, including a number too large for a signed 64-bit
  // integer and values inside a list and a nested object.
  server->Answer(200, R"({"t":true,"exid":"x1","exidx":null,"rc":{"lives":3,"speed":1.5,"name":"night",)"
                      R"("on":false,"big":18446744073709551615,"list":[1,"a"],"nested":{"k":2}}})");
  Run(KorvalyticsApi::HandleRemoteConfig("g1", "b1", "d1", "e1", "s1", 1, "Android", "1.2.3",
                                         out.Success(&out.config), out.Error()));
  ASSERT_EQ(out.calls, std::vector<std::string>{"success"}) << out.error;
  EXPECT_TRUE(out.config.T);
  EXPECT_EQ(out.config.ExID, "x1");
  // A null member reads as absent and not as an empty text.
  EXPECT_EQ(out.config.ExIDX, std::nullopt);
  ASSERT_TRUE(out.config.Rc);
  const EventData& rc = *out.config.Rc;
  // The JSON library parses a non-negative whole number as unsigned. The table is expected to hold
  // it as signed, so callers have a single integer kind to handle.
  EXPECT_TRUE(rc["lives"].is_number_integer() && !rc["lives"].is_number_unsigned());
  EXPECT_EQ(rc["lives"].get<int64_t>(), 3);
  EXPECT_EQ(rc["speed"].get<double>(), 1.5);
  EXPECT_EQ(rc["name"], "night");
  EXPECT_EQ(rc["on"], false);
  // 18446744073709551615 is above the signed limit of 9223372036854775807, so it becomes a float
  // and loses precision instead of wrapping to a negative number.
  EXPECT_TRUE(rc["big"].is_number_float());  // beyond 64-bit integers
  EXPECT_EQ(rc["list"][0].get<int64_t>(), 1);
  EXPECT_EQ(rc["nested"]["k"].get<int64_t>(), 2);

  const auto r = OnlyRequest();
  ExpectPost(r, kApiHost, "/v1/handleRemoteConfig");
  // The session number is passed as the integer 1 but posted as the text "1".
  EXPECT_EQ(r.body, R"({"gaid":"g1","buid":"b1","deid":"d1","geid":"e1","seid":"s1","seno":"1","platform":"Android","build_version":"1.2.3"})");
}

TEST_F(KorvalyticsApiTest, AnAnswerWithoutATableLeavesItAbsent) {
  // Passes no build id and a session number of -1: the first is posted as null, the second as
  // "-1", and neither stops the request.
  Run(KorvalyticsApi::HandleRemoteConfig("g1", std::nullopt, "d1", "e1", "s1", -1, "Android", "1.2.3",
                                         out.Success(&out.config), out.Error()));
  ASSERT_EQ(out.calls, std::vector<std::string>{"success"}) << out.error;
  EXPECT_FALSE(out.config.Rc);
  EXPECT_FALSE(out.config.T);
  EXPECT_NE(OnlyRequest().body.find(R"("buid":null,"deid":"d1","geid":"e1","seid":"s1","seno":"-1")"), std::string::npos);
}

TEST_F(KorvalyticsApiTest, AttributionCarriesItsTreeAsJsonTextInsideAString) {
  // "value" is added before "type" and must come out first. The data type keeps insertion order;
  // one that sorted its members would swap the two.
  EventData data = EventData::object();
  data["value"] = EventData::parse(R"({"network":"organic","cost":0.25})");
  data["type"] = "json";
  Run(KorvalyticsApi::HandleAttribution("g1", "b1", "d1", "s1", data,
                                        out.Success<KorvalyticsResponseHandleAttribution>(), out.Error()));
  ASSERT_EQ(out.calls, std::vector<std::string>{"success"}) << out.error;
  const auto r = OnlyRequest();
  ExpectPost(r, kApiHost, "/v1/handleAttribution");
  // The whole tree is written as JSON text and placed in a string, so the nested object's quotes
  // are escaped along with the others.
  EXPECT_EQ(r.body, R"({"gaid":"g1","buid":"b1","deid":"d1","seid":"s1","event_name":"Korval_UA:Attribution",)"
                    R"("event_data":"{\"value\":{\"network\":\"organic\",\"cost\":0.25},\"type\":\"json\"}"})");
}

TEST_F(KorvalyticsApiTest, CustomEventGoesToTheEventHostWithItsParametersInOrder) {
  const ValueMap parameters{{"level", int32_t(3)}, {"time", int32_t(120)}};
  Run(KorvalyticsApi::CustomEvent("g1", "s1", "Korval_Progression:Level_Start", ToJson(parameters),
                                  out.Success<KorvalyticsResponseCustomEvent>(), out.Error()));
  ASSERT_EQ(out.calls, std::vector<std::string>{"success"}) << out.error;
  const auto r = OnlyRequest();
  // Goes to the event host, while the session, configuration and attribution requests go to the
  // API host.
  ExpectPost(r, kEventHost, "/v1/customEvent");
  EXPECT_EQ(r.body, R"({"gaid":"g1","seid":"s1","event_name":"Korval_Progression:Level_Start",)"
                    R"("event_data":"{\"level\":3,\"time\":120}"})");
}

TEST(KorvalyticsJson, ValuesAreWrittenInTheirShortestFormAndNothingThrows) {
  // The float 0.1f would read 0.10000000149011612 if it were widened to double first.
  // 9007199254740993 is 2^53 + 1, which a double cannot hold, so it shows that integers do not
  // pass through one. The literal "a\xff" "b" is split because the b would otherwise be read as
  // part of the hex escape.
  const ValueMap parameters{{"f", 0.1f},
                            {"d", 0.1},
                            {"nan", std::nanf("")},
                            {"inf", std::numeric_limits<double>::infinity()},
                            {"big", int64_t(9007199254740993)},
                            {"none", std::monostate{}},
                            {"yes", true},
                            {"bad", std::string("a\xff" "b")},
                            {"z", 1e-7f}};
  // JSON has no form for NaN or infinity, so both become null, as does the value that is absent.
  // The invalid byte becomes the replacement character, EF BF BD.
  EXPECT_EQ(WriteJson(ToJson(parameters)),
            "{\"f\":0.1,\"d\":0.1,\"nan\":null,\"inf\":null,\"big\":9007199254740993,\"none\":null,\"yes\":true,"
            "\"bad\":\"a\xEF\xBF\xBD" "b\",\"z\":1e-07}");
  // Valid sequences of two and four bytes are left alone. In invalid ones each byte is replaced
  // separately: the cut-off E2 82 gives two replacement characters, and the encoded surrogate ED
  // A0 80 gives three. The result can therefore be longer than the input.
  EXPECT_EQ(ReplaceInvalidUtf8("ok \xC3\xA9 \xE2\x82 \xED\xA0\x80 \xF0\x9F\x98\x80"),
            "ok \xC3\xA9 \xEF\xBF\xBD\xEF\xBF\xBD \xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD \xF0\x9F\x98\x80");
}

struct ReadCase {
  const char* name;
  const char* body;
  const char* error;  // empty: reads
};

class KorvalyticsRead : public ::testing::TestWithParam<ReadCase> {};

// Checks both directions: a readable answer must leave the error empty, and a refused one must
// give exactly the expected text.
TEST_P(KorvalyticsRead, ASessionAnswerReadsOrSaysWhyNot) {
  KorvalyticsResponseNewSession answer;
  std::string error;
  const bool read = ReadResponse(GetParam().body, answer, error);
  EXPECT_EQ(read, std::string(GetParam().error).empty()) << error;
  EXPECT_EQ(error, GetParam().error);
}

INSTANTIATE_TEST_SUITE_P(
    Answers, KorvalyticsRead,
    ::testing::Values(ReadCase{"Full", R"({"gaid":"g","seno":2147483647})", ""},
                      ReadCase{"NullsKeepDefaults", R"({"gaid":null,"seno":null,"error":null})", ""},
                      ReadCase{"EmptyErrorIsNoError", R"({"error":"","gaid":"g"})", ""},
                      ReadCase{"WholeFloatSeno", R"({"seno":3.0})", ""},
                      ReadCase{"InvalidUtf8Replaced", "{\"gaid\":\"g\xff\"}", ""},
                      ReadCase{"Empty", "", "the answer is empty"},
                      ReadCase{"NotJson", "<html>", "the answer is not JSON"},
                      ReadCase{"NotAnObject", "[1,2]", "the answer is not a JSON object"},
                      ReadCase{"TextAsNumber", R"({"gaid":5})", "member \"gaid\" is not a text"},
                      ReadCase{"SenoAsText", R"({"seno":"3"})", "member \"seno\" is not a 32-bit whole number"},
                      ReadCase{"SenoTooLarge", R"({"seno":2147483648})", "member \"seno\" is not a 32-bit whole number"},
                      ReadCase{"SenoFraction", R"({"seno":1.5})", "member \"seno\" is not a 32-bit whole number"},
                      ReadCase{"ServiceError", R"({"error":"unknown game","gaid":"g"})",
                               "the service answered with an error: unknown game"},
                      ReadCase{"TooDeep", "{\"x\":[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]}",
                               "the answer nests deeper than 64 levels"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(KorvalyticsReadConfig, ATableOfTheWrongKindIsRefused) {
  KorvalyticsResponseHandleRemoteConfig answer;
  std::string error;
  // The text "yes" is not converted to true; a member of the wrong kind refuses the whole answer.
  // The same `error` string is used for both reads, so the second message has to replace the
  // first.
  EXPECT_FALSE(ReadResponse(R"({"t":"yes"})", answer, error));
  EXPECT_EQ(error, "member \"t\" is not true or false");
  EXPECT_FALSE(ReadResponse(R"({"rc":[1]})", answer, error));
  EXPECT_EQ(error, "member \"rc\" is not an object");
}

// One way for a request to fail. `errorPart` need only occur somewhere in the message, because the
// wording around it comes from lower layers. `reachesServer` is false where the connection fails
// before any HTTP request is sent.
struct FaultCase {
  const char* name;
  ServerFault fault;
  ServerCertificate certificate;
  const char* errorPart;
  bool reachesServer;
};

// Uses WithParamInterface because the base fixture already derives from `::testing::Test`;
// TestWithParam would bring that base in a second time.
class KorvalyticsFaults : public KorvalyticsApiTest, public ::testing::WithParamInterface<FaultCase> {};

// Every failure ends in one error callback, never in success and never in silence.
TEST_P(KorvalyticsFaults, EndInExactlyOneErrorCallback) {
  const FaultCase& c = GetParam();
  // SetUp has already started a server with the normal certificate, so the other kinds need a new
  // one before the fault is set.
  if (c.certificate != ServerCertificate::Trusted) Serve(c.certificate);
  // The row with neither a fault nor a different certificate stands for a server that is down.
  if (c.fault == ServerFault::None && c.certificate == ServerCertificate::Trusted) server->Stop();  // down
  // 5 s is well past the fixture's default time-out of 2 s, so the slow answer has to end as a
  // time-out.
  server->SetFault(c.fault, 5s);
  Run(KorvalyticsApi::CustomEvent("g1", "s1", "Korval_Custom:x", EventData::object(),
                                  out.Success<KorvalyticsResponseCustomEvent>(), out.Error()));
  // Ten more frames give a second, late callback the chance to appear before the list is compared.
  Step(10);
  ASSERT_EQ(out.calls, std::vector<std::string>{"error"});
  EXPECT_NE(out.error.find(c.errorPart), std::string::npos) << out.error;
  // The message must also name the method and the full address, so that a log line shows on its
  // own which request failed. The next check wants that same text in the log.
  EXPECT_NE(out.error.find("POST https://" + std::string(kEventHost) + ":8443/v1/customEvent"), std::string::npos)
      << out.error;
  EXPECT_TRUE(log.Contains(out.error)) << log.Dump();
  EXPECT_EQ(server->requestCount(), c.reachesServer ? 1u : 0u);
}

// The 500 row has a body that would read without an error, so the status alone must be enough to
// fail. With a wrong authority or name the handshake is refused, which is why these two rows, like
// the stopped server, expect no request to be recorded.
INSTANTIATE_TEST_SUITE_P(
    Server, KorvalyticsFaults,
    ::testing::Values(
        FaultCase{"Down", ServerFault::None, ServerCertificate::Trusted, "Couldn't connect", false},
        FaultCase{"SlowPastTheDefaultBound", ServerFault::Slow, ServerCertificate::Trusted, "Operation", true},
        FaultCase{"Status500WithAValidBody", ServerFault::Status500, ServerCertificate::Trusted, "HTTP status 500", true},
        FaultCase{"NotJson", ServerFault::NotJson, ServerCertificate::Trusted, "the answer is not JSON", true},
        FaultCase{"ErrorMember", ServerFault::ErrorMember, ServerCertificate::Trusted,
                  "the service answered with an error: unknown game", true},
        FaultCase{"Empty", ServerFault::Empty, ServerCertificate::Trusted, "the answer is empty", true},
        FaultCase{"ResetMidBody", ServerFault::ResetMidBody, ServerCertificate::Trusted, "reset by peer", true},
        FaultCase{"Hang", ServerFault::Hang, ServerCertificate::Trusted, "Operation", true},
        FaultCase{"OtherAuthority", ServerFault::None, ServerCertificate::OtherAuthority, "certificate", false},
        FaultCase{"OtherName", ServerFault::None, ServerCertificate::OtherName, "certificate", false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(KorvalyticsApiTest, SessionRequestsGiveUpAfterTenSeconds) {
  server->SetFault(ServerFault::Hang);
  const auto start = std::chrono::steady_clock::now();
  // The fixture's default limit is 2 s, so lasting 10 s proves that session requests bring a limit
  // of their own. The server really hangs, so this test takes that long in real time.
  Run(KorvalyticsApi::NewSession(Description(), out.Success<KorvalyticsResponseNewSession>(), out.Error()));
  ASSERT_EQ(out.calls, std::vector<std::string>{"error"});
  EXPECT_NE(out.error.find("Operation timed out after 10"), std::string::npos) << out.error;
  EXPECT_GE(std::chrono::steady_clock::now() - start, 10s);
}

TEST_F(KorvalyticsApiTest, NothingIsSentBeforeTheRoutineRunsAndStoppingItCallsNothing) {
  // Building the routine must not send anything by itself. Three frames pass without an owner, and
  // the count of sent requests stays at 0.
  engine::Routine routine = KorvalyticsApi::CustomEvent("g1", "s1", "Korval_Custom:x", EventData::object(),
                                                        out.Success<KorvalyticsResponseCustomEvent>(), out.Error());
  Step(3);
  EXPECT_EQ(engine::Http::stats().sent, 0u);

  server->SetFault(ServerFault::Hang);
  // Frames must not wait for requests here: the server never answers, and the test needs to step
  // on while the request is still open.
  engine::Http::SetFrameWaits(false);
  auto* owner = engine::GameObject::Create("Korvalytics")->AddComponent<Owner>();
  owner->StartRoutine(std::move(routine));
  // Makes sure the request is really under way; otherwise the destroy could come before anything
  // was sent and the test would prove nothing.
  ASSERT_TRUE(server->WaitForRequests(1));
  // Destroying the owner stops its routine, and the following frames carry that out. The open
  // request must be given up too, and neither callback may run, since the objects they refer to
  // could be gone by then.
  engine::Object::Destroy(owner->gameObject());
  Step(3);
  EXPECT_EQ(engine::Http::inFlight(), 0u);
  EXPECT_TRUE(out.calls.empty());
}

}  // namespace
}  // namespace korval

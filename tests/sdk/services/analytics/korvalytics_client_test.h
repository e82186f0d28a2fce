#pragma once
// Fixture of the analytics-service client's tests: the adapters' fixture with the client switched
// on, a loopback HTTPS server standing in for the service's two hosts, and a client to boot.
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/net/http.h"
#include "loopback_https/loopback_https_server.h"
#include "partners/android/android_bridge.h"
#include "sdk/services/analytics/korval_korvalytics.h"
#include "../adapters/adapter_test.h"

namespace korvalyticstest {

inline constexpr const char* kApiHost = "api.korvalytics-test.example";
inline constexpr const char* kEventHost = "events.korvalytics-test.example";

// One answer both session and configuration requests read: unknown members are ignored.
inline const char* kAnswer =
    R"({"gaid":"ga-1","buid":"bu-1","deid":"de-1","geid":"ge-1","seid":"se-1","seno":1,)"
    R"("t":true,"exid":"x","exidx":"xx","rc":{"speed":2.5,"name":"night","nested":{"a":[1,2]}}})";

class KorvalyticsClientTest : public adaptertest::AdapterTest {
 protected:
  void SetUp() override {
    AdapterTest::SetUp();
    config->korvalytics_isEnabled = true;
    config->korvalytics_gameId = "game-7";
    consents[korval::KorvalKorvalytics::kTemplateName] = true;
    server = std::make_unique<testsupport::LoopbackHttpsServer>(std::vector<std::string>{kApiHost, kEventHost});
    engine::Http::SetRouting(server->Routing(korval::KorvalyticsApi::Port));
    engine::HttpLimits limits;
    limits.defaultTimeoutSeconds = 5;
    engine::Http::SetLimits(limits);
    korval::KorvalyticsApi::SetHosts(kApiHost, kEventHost);
    server->Answer(200, kAnswer);
  }
  void TearDown() override {
    AdapterTest::TearDown();
    server.reset();
  }

  // A client on its object; registered with the facade when enabled.
  korval::KorvalKorvalytics* MakeClient() { return client = Make<korval::KorvalKorvalytics>("KorvalKorvalytics"); }
  // Runs InitializeAsync to its end.
  void Boot() {
    if (!client) MakeClient();
    const engine::RoutineHandle h = InitAsync(client);
    ASSERT_TRUE(RunUntil([&] { return !h.IsRunning(); }, 3000)) << log.Dump();
  }
  // Waits for `count` requests in all and returns the last one's body as JSON.
  nlohmann::ordered_json Posted(size_t count) {
    EXPECT_TRUE(RunUntil([&] { return server->requestCount() >= count; }, 3000)) << log.Dump();
    const auto seen = server->requests();
    return seen.size() >= count ? nlohmann::ordered_json::parse(seen[count - 1].body) : nlohmann::ordered_json();
  }
  // The parameters of a posted event.
  static nlohmann::ordered_json EventDataOf(const nlohmann::ordered_json& body) {
    return nlohmann::ordered_json::parse(body.at("event_data").get<std::string>());
  }

  std::unique_ptr<testsupport::LoopbackHttpsServer> server;
  korval::KorvalKorvalytics* client = nullptr;
};

}  // namespace korvalyticstest

/*
 * Checks what a booted client posts for its events: path, name and parameters, down to member
 * order. The fixture boots the client and then keeps a running count of requests, so a read waits
 * for the request after the last one read, and events have to be read in the order they were sent.
 * Events start from calls on the client or from the facade's static actions. Parameters arrive as
 * JSON text inside the JSON body and are parsed a second time, with ordered_json keeping member
 * order so that dumped text can be compared.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "korvalytics_client_test.h"
#include "sdk/core/facade/korval.h"

namespace korvalyticstest {
namespace {

using korval::Korval;
using korval::ValueMap;
using Json = nlohmann::ordered_json;

class KorvalyticsEventsTest : public KorvalyticsClientTest {
 protected:
  void SetUp() override {
    KorvalyticsClientTest::SetUp();
    Boot();
    // The boot has already posted its session request. Counting from here keeps the first Next()
    // from taking that request for an event.
    sent = server->requestCount();
  }
  // The next event posted: its name and its parameters.
  std::pair<std::string, Json> Next() {
    // sent is a count while the request list is zero-based: with 1 request after the boot, the
    // first call waits for 2 and reads index 1.
    const Json body = Posted(++sent);
    EXPECT_EQ(server->requests()[sent - 1].path, "/v1/customEvent");
    return {body.value("event_name", ""), EventDataOf(body)};
  }
  size_t sent = 0;
};

TEST_F(KorvalyticsEventsTest, BuildersNameTheirEventsAndAddTimeWhereTheyShould) {
  struct Case {
    std::function<void()> send;
    const char* name;
    const char* parameters;  // without "time"
    bool time;
  };
  // A NaN passed as the value itself leaves the parameters empty, and 0.1f has to arrive as 0.1
  // rather than as its widened double 0.10000000149011612.
  const std::vector<Case> cases{
      {[&] { client->LevelStart(3); }, "Korval_Progression:Level_Start", R"({"level":3})", true},
      {[&] { client->MinutePlayed(10); }, "Korval_Progression:10_Min_Played", R"({"minutes":10})", true},
      {[&] { client->FirstInterstitial(); }, "Korval_Progression:First_Inter", "{}", true},
      {[&] { client->FirstPurchase("gems_1"); }, "Korval_Progression:First_Purchase", R"({"productId":"gems_1"})", true},
      {[&] { client->GameEconomyChanged(":Earned_Soft_Currency", 12, "gold", "levelComplete"); },
       "Korval_GameEconomy:Earned_Soft_Currency", R"({"amount":12,"type":"gold","where":"levelComplete"})", false},
      {[&] { client->CustomEvent("Korval_Custom:x", std::nanf("")); }, "Korval_Custom:x", "{}", false},
      {[&] { client->CustomEvent("Korval_Custom:y", 0.1f); }, "Korval_Custom:y", R"({"value":0.1})", false},
      {[&] {
         // Inside a nested map a NaN keeps its key and goes out as null.
         client->CustomEvent("Korval_Custom:z", ValueMap{{"m", ValueMap{{"n", std::nan("")}}}});
       },
       "Korval_Custom:z", R"({"m":{"n":null}})", false},
  };
  for (const Case& c : cases) {
    c.send();
    auto [name, parameters] = Next();
    EXPECT_EQ(name, c.name);
    EXPECT_EQ(parameters.contains("time"), c.time) << c.name;
    if (c.time) {
      EXPECT_TRUE(parameters["time"].is_number_integer());
      // back() is the member added last only because ordered_json keeps insertion order. Time is
      // then erased because its value differs from run to run, so the rest can be compared as
      // exact text.
      EXPECT_EQ(parameters.back(), parameters["time"]) << c.name << ": time comes last";
      parameters.erase("time");
    }
    EXPECT_EQ(parameters.dump(), c.parameters) << c.name;
  }
}

TEST_F(KorvalyticsEventsTest, TheFacadeReachesTheClientAndItsLogLines) {
  Korval::ActionsAnalyticsTutorialStart.Invoke("BasicMovement");
  auto [name, parameters] = Next();
  EXPECT_EQ(name, "Korval_Progression:Tutorial_Start");
  EXPECT_EQ(parameters["tutorialName"], "BasicMovement");
  // The server can count the request before the client has handled the answer, so the success line
  // needs a wait of its own.
  ASSERT_TRUE(RunUntil([&] { return log.Contains("KorvalKorvalytics.CustomEvent success key: Korval_Progression:Tutorial_Start"); }, 3000));
  EXPECT_TRUE(log.Contains("KorvalKorvalytics.CustomEvent key: Korval_Progression:Tutorial_Start , value: {\"tutorialName\""));
}

TEST_F(KorvalyticsEventsTest, PerformanceAndAdReportsCarryTheirNestedValuesInOrder) {
  // 58.5 is exact as a float, so it prints unchanged, and the integer 60 must stay 60, not become
  // 60.0.
  Korval::ActionAnalyticsPerformance.Invoke("Fps", "Level3_FPS", {ValueMap{{"fps", 58.5f}}, ValueMap{{"fps", 60}}});
  auto [perf, perfData] = Next();
  EXPECT_EQ(perf, "Korval_Performance:Fps");
  EXPECT_EQ(perfData.dump(), R"({"TrackerName":"Level3_FPS","Values":[{"fps":58.5},{"fps":60}]})");

  Korval::Korvalytics::ActionKorvalyticsOnAdDisplaySuccessMediation.Invoke(
      "android", "REWARDED", "unit-1", "revive", 0.0125, "exact", "NetA", "np", "dsp", "cr", "wf", "t", 420,
      korval::NetworkLatencies{{"NetA", 120}, {"NetB", 300}});
  auto [ad, adData] = Next();
  EXPECT_EQ(ad, "Korval_Monetization:REWARDED_Display:Success");
  std::vector<std::string> keys;
  for (const auto& [k, v] : adData.items()) keys.push_back(k);
  // Comparing lists checks the order as well as the names: 14 arguments went in and 14 members
  // come out in the same order.
  EXPECT_EQ(keys, (std::vector<std::string>{"platform", "adType", "adUnitId", "placement", "revenue", "precision",
                                            "network", "networkPlacement", "dspName", "creativeId", "waterfallName",
                                            "testName", "latency", "latencyNetwork"}));
  EXPECT_EQ(adData["latencyNetwork"].dump(), R"({"NetA":120,"NetB":300})");

  Korval::Korvalytics::ActionKorvalyticsOnAdDisplayFailMediation.Invoke("android", "INTER", "u", "p", "n", "np", "d",
                                                                        "c", "w", "t", 7, "-5001", "no fill");
  auto [fail, failData] = Next();
  EXPECT_EQ(fail, "Korval_Monetization:INTER_Display:Failed");
  EXPECT_EQ(failData.size(), 13u);
  EXPECT_EQ(failData["errorDescription"], "no fill");
}

TEST_F(KorvalyticsEventsTest, AttributionSendsItsValueAsJsonAndTextAsAString) {
  Korval::Korvalytics::ActionKorvalyticsOnAttributionChangedAttribution.Invoke("k", R"({"campaign":{"id":7}})", "install");
  // Next() does not fit here, because it expects the custom event path.
  Json body = Posted(++sent);
  EXPECT_EQ(server->requests()[sent - 1].path, "/v1/handleAttribution");
  EXPECT_EQ(EventDataOf(body).dump(), R"({"value":{"campaign":{"id":7}},"type":"install"})");

  // The open brace makes this invalid JSON, so the value has to arrive as a plain string.
  Korval::Korvalytics::ActionKorvalyticsOnAttributionChangedAttribution.Invoke("k", "organic {", "install");
  body = Posted(++sent);
  EXPECT_EQ(EventDataOf(body).dump(), R"({"value":"organic {","type":"install"})");

  // Beyond 64 levels a value goes as text too, however deep it nests.
  const auto nested = [](int depth) { return std::string(depth, '[') + std::string(depth, ']'); };
  // 64 is the deepest value still embedded as JSON and 65 the first sent as text; 10000 shows that
  // far deeper input takes the text route too.
  for (int depth : {64, 65, 10000}) {
    Korval::Korvalytics::ActionKorvalyticsOnAttributionChangedAttribution.Invoke("k", nested(depth), "install");
    const Json value = EventDataOf(Posted(++sent))["value"];
    if (depth <= 64) EXPECT_TRUE(value.is_array()) << depth;
    else EXPECT_EQ(value, nested(depth)) << depth;
  }
}

}  // namespace
}  // namespace korvalyticstest

// The client's events: each builder makes a name and a parameter map and hands them to the one
// sender, CustomEvent.
#include <cmath>

#include "engine/core/log.h"
#include "sdk/core/lifetime/korval_lifetime.h"
#include "sdk/services/analytics/korval_korvalytics.h"

namespace korval {

using engine::Debug;

namespace {

// With no latencies the result is an empty map, so the report still has its "latencyNetwork"
// member.
ValueMap Latencies(const NetworkLatencies& latencies) {
  ValueMap map;
  for (const auto& [network, latency] : latencies) map.Set(network, latency);
  return map;
}

// The 14 members of a revenue or display-success report, in the service's order.
ValueMap AdMembers(const std::string& platform, const std::string& adType, const std::string& adUnitId,
                   const std::string& placement, double revenue, const std::string& precision,
                   const std::string& network, const std::string& networkPlacement, const std::string& dspName,
                   const std::string& creativeId, const std::string& waterfallName, const std::string& testName,
                   int64_t latency, const NetworkLatencies& latencyNetwork) {
  // Nearly all the arguments are strings passed by position, so two swapped ones would compile and
  // end up under the wrong names. Keep the parameter order here in step with both callers.
  return ValueMap{{"platform", platform}, {"adType", adType}, {"adUnitId", adUnitId}, {"placement", placement},
                  {"revenue", revenue}, {"precision", precision}, {"network", network},
                  {"networkPlacement", networkPlacement}, {"dspName", dspName}, {"creativeId", creativeId},
                  {"waterfallName", waterfallName}, {"testName", testName}, {"latency", latency},
                  {"latencyNetwork", Latencies(latencyNetwork)}};
}
}  // namespace

// Takes the map by value and adds to that copy: {"level": 3} comes back as {"level": 3, "time":
// <total playtime>}, with the playtime cast to int32_t.
ValueMap KorvalKorvalytics::WithTime(ValueMap parameters) const {
  parameters.Set("time", int32_t(KorvalLifetime::TotalPlaytime()));
  return parameters;
}

// Checks the gate itself, although the builders check it too; theirs only spare the work of
// building parameters that would be dropped. An event that arrives while the gate is shut is
// neither queued nor counted.
void KorvalKorvalytics::CustomEvent(const std::string& key, const ValueMap& parameters) {
  if (!ShouldExecute()) return;
  // Made once as a string of its own, because the callbacks log it after the caller's map may be
  // gone. They capture it by value, as they do the key.
  const std::string text = LogText(parameters);
  Debug::Log(name() + ".CustomEvent key: " + key + " , value: " + text);
  // The answer can come after this component has been destroyed, so the callbacks hold a Ref and
  // test it before they use the client.
  const engine::Ref<KorvalKorvalytics> self = this;
  // Counted before the request starts, whatever its outcome. With 5 posted and 3 confirmed, the
  // other 2 either failed or have no answer yet.
  ++_eventsPosted;
  StartRoutine(KorvalyticsApi::CustomEvent(
      _gaid, _seid, key, ToJson(parameters),
      [self, key, text](const KorvalyticsResponseCustomEvent&) {
        if (!self) return;
        ++self->_eventsConfirmed;
        Debug::Log(self->name() + ".CustomEvent success key: " + key + " , value: " + text);
      },
      [self, key, text](const KorvalyticsResponse& r) {
        if (self)
          Debug::Log(self->name() + ".CustomEvent error key: " + key + " , value: " + text +
                     " , error: " + r.Error.value_or("unknown error"));
      }));
}

// Attribution has a request of its own and does not pass through CustomEvent. It carries two more
// identifiers, _buid and _deid, and leaves the posted and confirmed counters untouched, so the run
// summary does not include it.
void KorvalKorvalytics::HandleAttribution(const EventData& parameters) {
  if (!ShouldExecute()) return;
  const std::string text = LogText(parameters);
  Debug::Log(name() + ".HandleAttribution value: " + text);
  const engine::Ref<KorvalKorvalytics> self = this;
  StartRoutine(KorvalyticsApi::HandleAttribution(
      _gaid, _buid, _deid, _seid, parameters,
      [self, text](const KorvalyticsResponseHandleAttribution&) {
        if (self) Debug::Log(self->name() + ".HandleAttribution success value: " + text);
      },
      [self, text](const KorvalyticsResponse& r) {
        if (self)
          Debug::Log(self->name() + ".HandleAttribution error value: " + text + " , error: " +
                     r.Error.value_or("unknown error"));
      }));
}

void KorvalKorvalytics::CustomEvent(const std::string& key, float value) {
  if (!ShouldExecute()) return;
  // A value of 1.5 becomes {"value": 1.5}, while not-a-number becomes an empty map. The ValueMap
  // argument selects the other overload, so this does not call itself.
  CustomEvent(key, std::isnan(value) ? ValueMap{} : ValueMap{{"value", value}});
}

// Level 3 is sent as "Korval_Progression:Level_Start" with "level" 3 and the playtime. The
// progression builders below follow this pattern: a fixed prefix, the event's own member if it has
// one, and "time" from WithTime.
void KorvalKorvalytics::LevelStart(int level) {
  if (ShouldExecute()) CustomEvent("Korval_Progression:Level_Start", WithTime({{"level", int32_t(level)}}));
}
void KorvalKorvalytics::LevelComplete(int level) {
  if (ShouldExecute()) CustomEvent("Korval_Progression:Level_Complete", WithTime({{"level", int32_t(level)}}));
}
void KorvalKorvalytics::LevelFail(int level) {
  if (ShouldExecute()) CustomEvent("Korval_Progression:Level_Fail", WithTime({{"level", int32_t(level)}}));
}
// The number appears both in the name and in the parameters: 5 minutes gives
// "Korval_Progression:5_Min_Played" with "minutes" 5. Each minute count is therefore an event name
// of its own.
void KorvalKorvalytics::MinutePlayed(int minutes) {
  if (ShouldExecute())
    CustomEvent("Korval_Progression:" + std::to_string(minutes) + "_Min_Played", WithTime({{"minutes", int32_t(minutes)}}));
}
void KorvalKorvalytics::TutorialStart(const std::string& tutorialName) {
  if (ShouldExecute()) CustomEvent("Korval_Progression:Tutorial_Start", WithTime({{"tutorialName", tutorialName}}));
}
void KorvalKorvalytics::TutorialComplete(const std::string& tutorialName) {
  if (ShouldExecute()) CustomEvent("Korval_Progression:Tutorial_Complete", WithTime({{"tutorialName", tutorialName}}));
}
void KorvalKorvalytics::FirstInterstitial() {
  // The empty braces make an empty map, so "time" is the only member sent.
  if (ShouldExecute()) CustomEvent("Korval_Progression:First_Inter", WithTime({}));
}
void KorvalKorvalytics::FirstBanner() {
  if (ShouldExecute()) CustomEvent("Korval_Progression:First_Banner", WithTime({}));
}
void KorvalKorvalytics::FirstRewarded(const std::string& placement) {
  if (ShouldExecute()) CustomEvent("Korval_Progression:First_Rewarded", WithTime({{"placement", placement}}));
}
void KorvalKorvalytics::FirstPurchase(const std::string& productId) {
  if (ShouldExecute()) CustomEvent("Korval_Progression:First_Purchase", WithTime({{"productId", productId}}));
}
void KorvalKorvalytics::AreaUnlock(const std::string& areaName) {
  if (ShouldExecute()) CustomEvent("Korval_Progression:Area_Unlocked", WithTime({{"areaName", areaName}}));
}
void KorvalKorvalytics::FeatureUnlock(const std::string& featureName) {
  if (ShouldExecute()) CustomEvent("Korval_Progression:Feature_Unlocked", WithTime({{"featureName", featureName}}));
}
void KorvalKorvalytics::CharacterUnlock(const std::string& characterName) {
  if (ShouldExecute())
    CustomEvent("Korval_Progression:Character_Unlocked", WithTime({{"characterName", characterName}}));
}

// The key follows the prefix without a separator, so "Coins" gives "Korval_GameEconomyCoins". The
// type and the place are sent as members, not as part of the name, and no "time" is added.
void KorvalKorvalytics::GameEconomyChanged(const std::string& key, int amount, const std::string& type,
                                           const std::string& where) {
  if (ShouldExecute())
    CustomEvent("Korval_GameEconomy" + key, ValueMap{{"amount", int32_t(amount)}, {"type", type}, {"where", where}});
}

// Packs all snapshots into one event instead of sending one each. Key "Boot" with two snapshots
// gives "Korval_Performance:Boot", whose "Values" is a list of two maps. An empty perfData still
// sends the event, with an empty list.
void KorvalKorvalytics::PerformanceMetricsEvent(const std::string& key, const std::string& trackerName,
                                                const std::vector<ValueMap>& perfData) {
  if (!ShouldExecute()) return;
  ValueList values;
  values.reserve(perfData.size());
  // perfData is const, so each snapshot is copied into the list; the finished list is then moved
  // into the parameters.
  for (const ValueMap& snapshot : perfData) values.push_back(snapshot);
  CustomEvent("Korval_Performance:" + key, ValueMap{{"TrackerName", trackerName}, {"Values", std::move(values)}});
}

void KorvalKorvalytics::OnAdRevenueEarnedMediation(const std::string& platform, const std::string& adType,
                                                   const std::string& adUnitId, const std::string& placement,
                                                   double revenue, const std::string& precision,
                                                   const std::string& network, const std::string& networkPlacement,
                                                   const std::string& dspName, const std::string& creativeId,
                                                   const std::string& waterfallName, const std::string& testName,
                                                   int64_t latency, const NetworkLatencies& latencyNetwork) {
  if (!ShouldExecute()) return;
  // The name is the same for every ad type, so the type can be told only from the "adType" member.
  CustomEvent("Korval_Monetization:ad_revenue_max",
              AdMembers(platform, adType, adUnitId, placement, revenue, precision, network, networkPlacement, dspName,
                        creativeId, waterfallName, testName, latency, latencyNetwork));
}

void KorvalKorvalytics::OnAdDisplaySuccessMediation(const std::string& platform, const std::string& adType,
                                                    const std::string& adUnitId, const std::string& placement,
                                                    double revenue, const std::string& precision,
                                                    const std::string& network, const std::string& networkPlacement,
                                                    const std::string& dspName, const std::string& creativeId,
                                                    const std::string& waterfallName, const std::string& testName,
                                                    int64_t latency, const NetworkLatencies& latencyNetwork) {
  if (!ShouldExecute()) return;
  // Here the ad type is part of the name: "Rewarded" gives
  // "Korval_Monetization:Rewarded_Display:Success". The members are the same as in the revenue
  // report.
  CustomEvent("Korval_Monetization:" + adType + "_Display:Success",
              AdMembers(platform, adType, adUnitId, placement, revenue, precision, network, networkPlacement, dspName,
                        creativeId, waterfallName, testName, latency, latencyNetwork));
}

void KorvalKorvalytics::OnAdDisplayFailMediation(const std::string& platform, const std::string& adType,
                                                 const std::string& adUnitId, const std::string& placement,
                                                 const std::string& network, const std::string& networkPlacement,
                                                 const std::string& dspName, const std::string& creativeId,
                                                 const std::string& waterfallName, const std::string& testName,
                                                 int64_t latency, const std::string& errorCode,
                                                 const std::string& errorDescription) {
  if (!ShouldExecute()) return;
  // Builds its own map instead of using AdMembers, because a failed display has no revenue,
  // precision or latencies per network, and adds the error code and description. The name differs
  // from the success event only in its ending.
  CustomEvent("Korval_Monetization:" + adType + "_Display:Failed",
              ValueMap{{"platform", platform}, {"adType", adType}, {"adUnitId", adUnitId}, {"placement", placement},
                       {"network", network}, {"networkPlacement", networkPlacement}, {"dspName", dspName},
                       {"creativeId", creativeId}, {"waterfallName", waterfallName}, {"testName", testName},
                       {"latency", latency}, {"errorCode", errorCode}, {"errorDescription", errorDescription}});
}

// The first argument, the key, is ignored; only the value and the type are passed on.
void KorvalKorvalytics::OnAttributionChangedAttribution(const std::string&, const std::string& value,
                                                        const std::string& type) {
  if (!ShouldExecute()) return;
  // Text that is not JSON, or nests too deeply, goes as a JSON string, so the body stays well formed.
  EventData parsed = ParseJson(value);
  // The text {"a": 1} is sent as an object and 12 as a number, while a bare word such as organic
  // does not parse and is sent as the string "organic".
  if (parsed.is_discarded()) parsed = value;
  // Wraps the value so that the request always carries an object with the members "value" and
  // "type", whatever kind of JSON the value turned out to be.
  EventData parameters = EventData::object();
  parameters["value"] = std::move(parsed);
  parameters["type"] = type;
  HandleAttribution(parameters);
}

}  // namespace korval

/*
 * Turns facade callbacks into SDK log calls that pass one gate, Ready. Awake registers the
 * handlers; InitializeAsync then starts the dependency check and polls the flags that
 * OnDependencyCheck sets from the answer. An attempt counter, raised at each start and at each
 * time-out, ties an answer to the run still waiting for it. Named events go straight to Send,
 * while economy changes first take the dictionary form of CustomEvent, which converts values to
 * SDK parameters and masks secret members in the log line.
 */
#include "sdk/services/adapters/mobile_analytics/korval_mobile_analytics.h"

#include <stdexcept>

#include "engine/core/log.h"
#include "engine/core/reflect.h"
#include "engine/core/time.h"
#include "sdk/core/facade/korval.h"
#include "sdk/core/text/number_text.h"
#include "sdk/services/adapters/common/adapter_support.h"
#include "sdk/services/adapters/common/analytics_handlers.h"
#include "sdk/services/analytics/korvalytics_json.h"

namespace korval {

using engine::Debug;
using partners::MobileAnalytics;
using Parameter = partners::MobileAnalyticsParameter;
using Self = KorvalMobileAnalytics;

void KorvalMobileAnalytics::Awake() {
  Korval::ActionsAnalyticsInitAsync.Add(this, &Self::InitializeAsync);
  AddAnalyticsEventHandlers(this);
  // CustomEvent has two overloads, so the cast names the one that takes a map.
  Korval::ActionsAnalyticsCustomEventDictionary.Add(
      this, static_cast<void (Self::*)(const std::string&, const ValueMap&)>(&Self::CustomEvent));
}

void KorvalMobileAnalytics::Initialize(const GetUserIdFunction&, const GetConsentFunction&, const FlagFunction&,
                                       const FlagFunction&, const FlagFunction&, engine::Transform*) {
  throw std::logic_error(name() + ".Initialize is not supported: the mobile analytics SDK initialises through InitializeAsync");
}

// The reference parameters are read only before the first co_await: a coroutine's frame keeps the
// references, not the objects they refer to.
engine::Routine KorvalMobileAnalytics::InitializeAsync(const GetUserIdFunction& funcPrivacyGetUserId,
                                                       const GetConsentFunction& funcPrivacyGetConsentByDpsTemplateIdOrName,
                                                       const FlagFunction& funcPrivacyGetCcpaFlag, const FlagFunction&,
                                                       const FlagFunction&, engine::Transform*) {
  // A repeated run closes the gate again until its own check has answered.
  _initialized = false;
  if (InEditor()) co_return;
  // Holds no claim that the component outlives the waits: it is tested after each one, before any
  // member is touched.
  const engine::Ref<Self> self = this;
  Debug::Log(name() + ".InitializeAsync start");
  _hasConsent = AskConsent(funcPrivacyGetConsentByDpsTemplateIdOrName, kTemplateId);
  // A set CCPA flag overrides the consent given for the template, so both answers must allow it.
  if (AskFlag(funcPrivacyGetCcpaFlag)) _hasConsent = false;
  _checkFailed = false;
  const uint64_t attempt = ++_attempt;
  // The answer may come after this routine: it keeps its own copy of the user-id function.
  MobileAnalytics::Instance().CheckAndFixDependenciesAsync(
      [self, attempt, userId = funcPrivacyGetUserId](partners::DependencyStatus status) {
        // The flags polled below are written through OnMainThread, so the SDK's callback itself
        // touches no member.
        OnMainThread(self, [attempt, userId, status](Self& m) { m.OnDependencyCheck(attempt, userId, status); });
      });
  const double started = engine::Time::realtimeSinceStartupAsDouble();
  for (;;) {
    co_await engine::WaitForSeconds{0.1f};
    if (!self) co_return;
    // An answer that landed since the last poll wins over the time-out. With a limit of 10 s, one
    // handled at 9.95 s has set a flag by the poll at 10.02 s, and this branch is skipped.
    if (!_checkFailed && !_initialized &&
        engine::Time::realtimeSinceStartupAsDouble() - started >= dependencyCheckTimeoutSeconds) {
      ++_attempt;  // a late answer changes nothing
      _checkFailed = true;
      Debug::LogError(name() + ".InitializeAsync the mobile analytics SDK's dependency check did not report within " +
                      std::to_string(int(dependencyCheckTimeoutSeconds)) + " s");
    }
    // A failed check ends the routine normally, without an exception; only the flags and the log
    // tell it from a success.
    if (_checkFailed) {
      Debug::Log(name() + ".InitializeAsync end with error!");
      co_return;
    }
    if (_initialized) {
      Debug::Log(name() + ".InitializeAsync end");
      co_return;
    }
  }
}

void KorvalMobileAnalytics::OnDependencyCheck(uint64_t attempt, const GetUserIdFunction& userId,
                                              partners::DependencyStatus status) {
  // If attempt 1 timed out, the counter stands at 2 and its late answer returns here, before any
  // consent setting or user id reaches the SDK.
  if (attempt != _attempt) return;
  MobileAnalytics& sdk = MobileAnalytics::Instance();
  sdk.SetUserProperty(kAdPersonalizationProperty, _hasConsent ? "YES" : "NO");
  // Refused consent does not close the gate: the adapter can still become initialised and Send
  // still calls LogEvent, with collection switched off in the SDK.
  sdk.SetAnalyticsCollectionEnabled(_hasConsent);
  // The user id is not even asked for without consent.
  if (_hasConsent) sdk.SetUserId(AskUserId(userId));
  if (status == partners::DependencyStatus::Available) {
    _mobileAnalyticsApp = sdk.DefaultInstance();
    _initialized = true;
  } else {
    Debug::LogError(name() + ".InitializeAsync could not resolve all of the mobile analytics SDK's dependencies: " +
                    partners::DependencyStatusName(status));
    _checkFailed = true;
  }
}

bool KorvalMobileAnalytics::Ready() const { return !InEditor() && _initialized; }

// Callers build the log line before the gate is tested, so a dropped event still costs that text
// but leaves no trace in the log.
void KorvalMobileAnalytics::Send(const std::string& line, const std::string& event,
                                 const std::vector<Parameter>& parameters) {
  if (!Ready()) return;
  Debug::Log(name() + line);
  MobileAnalytics::Instance().LogEvent(event, parameters);
}

// Replaces character by character, so the length stays and runs are not merged: "area: north-1"
// becomes "area__north_1". Other characters pass unchanged.
std::string KorvalMobileAnalytics::SanitiseKey(std::string key) {
  for (char from : {' ', ':', '-'})
    for (char& c : key)
      if (c == from) c = '_';
  return key;
}

// The level travels as text, "7" for 7, whereas integers in a custom event's map travel as
// numbers.
void KorvalMobileAnalytics::LevelStart(int level) {
  Send(".LevelStart level: " + std::to_string(level), "korval_level_start", {{"level", std::to_string(level)}});
}
// The event is named "korval_level_end", although the log line says LevelComplete.
void KorvalMobileAnalytics::LevelComplete(int level) {
  Send(".LevelComplete level: " + std::to_string(level), "korval_level_end", {{"level", std::to_string(level)}});
}
void KorvalMobileAnalytics::LevelFail(int level) {
  Send(".LevelFail level: " + std::to_string(level), "korval_level_fail", {{"level", std::to_string(level)}});
}
void KorvalMobileAnalytics::MinutePlayed(int minutes) {
  Send(".MinutePlayed minutes: " + std::to_string(minutes), "korval_minute_played",
       {{"minutes", std::to_string(minutes)}});
}
void KorvalMobileAnalytics::TutorialStart(const std::string& tutorialName) {
  Send(".TutorialStart tutorialName: " + tutorialName, "korval_tutorial_start", {{"tutorialName", tutorialName}});
}
void KorvalMobileAnalytics::TutorialComplete(const std::string& tutorialName) {
  Send(".TutorialComplete tutorialName: " + tutorialName, "korval_tutorial_complete", {{"tutorialName", tutorialName}});
}
void KorvalMobileAnalytics::FirstInterstitial() { Send(".FirstInterstitial", "korval_first_interstitial"); }
void KorvalMobileAnalytics::FirstBanner() { Send(".FirstBanner", "korval_first_banner"); }
void KorvalMobileAnalytics::FirstRewarded(const std::string& placement) {
  Send(".FirstRewarded placement:" + placement, "korval_first_rewarded", {{"placement", placement}});
}
void KorvalMobileAnalytics::FirstPurchase(const std::string& productId) {
  Send(".FirstPurchase productId: " + productId, "korval_first_purchase", {{"productId", productId}});
}
void KorvalMobileAnalytics::AreaUnlock(const std::string& areaName) {
  Send(".AreaUnlock areaName: " + areaName, "korval_area_unlock", {{"areaName", areaName}});
}
void KorvalMobileAnalytics::FeatureUnlock(const std::string& featureName) {
  Send(".FeatureUnlock featureName: " + featureName, "korval_feature_unlock", {{"featureName", featureName}});
}
void KorvalMobileAnalytics::CharacterUnlock(const std::string& characterName) {
  Send(".CharacterUnlock characterName: " + characterName, "korval_character_unlock",
       {{"characterName", characterName}});
}

void KorvalMobileAnalytics::GameEconomyChanged(const std::string& key, int amount, const std::string& type,
                                               const std::string& where) {
  // Tested here as well as in CustomEvent, so that a dropped change writes no log line.
  if (!Ready()) return;
  Debug::Log(name() + ".GameEconomyChanged key: " + key);
  CustomEvent("korval_game_economy" + key, ValueMap{{"amount", int32_t(amount)}, {"type", type}, {"where", where}});
}

// The log shows the key as given, the SDK receives the cleaned one.
void KorvalMobileAnalytics::CustomEvent(const std::string& key, float value) {
  Send(".CustomEvent key: " + key + " , value: " + FormatGeneral(value), SanitiseKey(key), {{"value", double(value)}});
}

void KorvalMobileAnalytics::CustomEvent(const std::string& key, const ValueMap& parameters) {
  // Only a map without entries stops here; one whose values are all absent still sends the event,
  // with no parameters.
  if (!Ready() || parameters.empty()) return;
  const std::string event = SanitiseKey(key);
  std::vector<Parameter> list;
  list.reserve(parameters.size());
  for (const auto& entry : parameters) {
    const std::string& member = entry.first;  // clang 14 cannot capture a structured binding in a lambda
    std::visit(
        [&](const auto& v) {
          using V = std::decay_t<decltype(v)>;
          // Both integer widths become int64_t and both floating-point widths double. A type
          // without a branch adds nothing, which is how absent values drop out.
          if constexpr (std::is_same_v<V, std::string>) list.push_back({member, v});
          else if constexpr (std::is_same_v<V, bool>) list.push_back({member, std::string(BoolText(v))});
          else if constexpr (std::is_same_v<V, int32_t> || std::is_same_v<V, int64_t>) list.push_back({member, int64_t(v)});
          else if constexpr (std::is_same_v<V, float> || std::is_same_v<V, double>) list.push_back({member, double(v)});
        },
        entry.second);
  }
  // Tokens and signatures (a purchase's) go to the SDK but not into the log.
  std::vector<Parameter> shown = list;
  // Masks the copy only; the list sent to the SDK keeps the real values.
  for (Parameter& p : shown)
    if (IsSecretMember(p.name))
      p.value = NotLogged(std::visit(
          [](const auto& v) {
            // NotLogged is given just a length: a text's own size, or that of a number's printed
            // form, so 1234 gives 4 and the double 2.5, printed as "2.500000", gives 8.
            if constexpr (std::is_same_v<std::decay_t<decltype(v)>, std::string>) return v.size();
            else return std::to_string(v).size();
          },
          p.value));
  Send(".CustomEvent key: " + event + " , dictionary: " + MobileAnalytics::ParametersText(shown), event, list);
}

// Only the time-out is exposed; consent, attempt and check state belong to the run and are left
// out.
void KorvalMobileAnalytics::Reflect(engine::Visitor& v) {
  Super::Reflect(v);
  v.Field("dependencyCheckTimeoutSeconds", dependencyCheckTimeoutSeconds);
}

}  // namespace korval

#pragma once
// KorvalKorvalytics: the client of the publisher's own analytics service. Registered with the
// facade in its creation step only when enabled (and not in the editor), it opens a session in the
// boot, fetches the remote configuration once, and turns the facade's analytics calls and the
// adapters' ad and attribution reports into the service's events. Events pass one gate
// (ShouldExecute): the first session answer has come and was a success.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "sdk/core/facade/korval.h"
#include "sdk/core/facade/third_party_sdk.h"
#include "sdk/core/value/value.h"
#include "sdk/services/analytics/korvalytics_api.h"

namespace korval {

class KorvalKorvalytics : public engine::Behaviour, public IKorvalThirdPartySdkAsyncInitialization {
  ENGINE_OBJECT(KorvalKorvalytics, engine::Behaviour)
 public:
  static constexpr const char* kTemplateName = "Korvalytics";

  engine::Routine InitializeAsync(const GetUserIdFunction& funcPrivacyGetUserId,
                                  const GetConsentFunction& funcPrivacyGetConsentByDpsTemplateIdOrName,
                                  const FlagFunction& funcPrivacyGetCcpaFlag, const FlagFunction& funcPrivacyGetCoppaFlag,
                                  const FlagFunction& funcPrivacyGetAttFlag, engine::Transform* korvalTransform) override;
  [[nodiscard]] std::string DpsTemplateIdOrName() const override { return kTemplateName; }
  // Not supported: the client opens its session through InitializeAsync. Throws std::logic_error.
  void Initialize(const GetUserIdFunction&, const GetConsentFunction&, const FlagFunction&, const FlagFunction&,
                  const FlagFunction&, engine::Transform*) override;

  // Sessions and remote configuration.
  engine::Routine RefreshRemoteConfigs();
  // The table's value of `key` as the JSON reader made it; `defaultValue` when there is no table or
  // the key is not in it.
  Value GetRemoteConfig(const std::string& key, const Value& defaultValue);
  void ApplicationPause(bool pauseStatus);
  void RestartSessionOnSessionTimeout();
  [[nodiscard]] bool ShouldExecute() const;

  // Events.
  void LevelStart(int level);
  void LevelComplete(int level);
  void LevelFail(int level);
  void MinutePlayed(int minutes);
  void TutorialStart(const std::string& tutorialName);
  void TutorialComplete(const std::string& tutorialName);
  void FirstInterstitial();
  void FirstBanner();
  void FirstRewarded(const std::string& placement);
  void FirstPurchase(const std::string& productId);
  void AreaUnlock(const std::string& areaName);
  void FeatureUnlock(const std::string& featureName);
  void CharacterUnlock(const std::string& characterName);
  void GameEconomyChanged(const std::string& key, int amount, const std::string& type, const std::string& where);
  // Not-a-number sends no parameters at all.
  void CustomEvent(const std::string& key, float value);
  // The one sender of events.
  void CustomEvent(const std::string& key, const ValueMap& parameters);
  void PerformanceMetricsEvent(const std::string& key, const std::string& trackerName, const std::vector<ValueMap>& perfData);
  void OnAdRevenueEarnedMediation(const std::string& platform, const std::string& adType, const std::string& adUnitId,
                                  const std::string& placement, double revenue, const std::string& precision,
                                  const std::string& network, const std::string& networkPlacement,
                                  const std::string& dspName, const std::string& creativeId,
                                  const std::string& waterfallName, const std::string& testName, int64_t latency,
                                  const NetworkLatencies& latencyNetwork);
  void OnAdDisplaySuccessMediation(const std::string& platform, const std::string& adType, const std::string& adUnitId,
                                   const std::string& placement, double revenue, const std::string& precision,
                                   const std::string& network, const std::string& networkPlacement,
                                   const std::string& dspName, const std::string& creativeId,
                                   const std::string& waterfallName, const std::string& testName, int64_t latency,
                                   const NetworkLatencies& latencyNetwork);
  void OnAdDisplayFailMediation(const std::string& platform, const std::string& adType, const std::string& adUnitId,
                                const std::string& placement, const std::string& network,
                                const std::string& networkPlacement, const std::string& dspName,
                                const std::string& creativeId, const std::string& waterfallName,
                                const std::string& testName, int64_t latency, const std::string& errorCode,
                                const std::string& errorDescription);
  // `value` is read as JSON; text that is not JSON is sent as that text, a JSON string.
  void OnAttributionChangedAttribution(const std::string& key, const std::string& value, const std::string& type);
  // The sender of attribution changes.
  void HandleAttribution(const EventData& parameters);

  [[nodiscard]] bool initialized() const { return _initialized; }
  [[nodiscard]] bool initializedWithErrors() const { return _initializedWithErrors; }
  [[nodiscard]] const OptionalText& sessionId() const { return _seid; }
  // The run's figures: events handed to the service and those it confirmed; keys of the table
  // (none before a fetch succeeded).
  [[nodiscard]] int eventsPosted() const { return _eventsPosted; }
  [[nodiscard]] int eventsConfirmed() const { return _eventsConfirmed; }
  [[nodiscard]] std::optional<size_t> remoteConfigKeys() const { return _rc ? std::optional(_rc->size()) : std::nullopt; }
  // The client registered with the facade in this run, or null.
  [[nodiscard]] static KorvalKorvalytics* Registered();

  void Awake() override;

 private:
  static bool Enabled();
  engine::Routine NewSession(bool isFirstOpen);
  engine::Routine SendSessionResume();
  [[nodiscard]] ValueMap WithTime(ValueMap parameters) const;
  [[nodiscard]] KorvalyticsNewSessionArguments Description(bool isFirstOpen) const;

  bool _hasConsent = false;
  bool _initialized = false;
  bool _initializedWithErrors = false;
  bool _sessionInFlight = false;
  OptionalText _gaid, _buid, _deid, _geid, _seid;
  int32_t _seno = 0;
  bool _t = false;
  OptionalText _exid, _exidx;
  std::optional<ValueMap> _rc;
  KorvalyticsNewSessionArguments _description;
  int _eventsPosted = 0;
  int _eventsConfirmed = 0;
};

// The client's sentence of the run summary.
std::string DescribeKorvalytics();

}  // namespace korval

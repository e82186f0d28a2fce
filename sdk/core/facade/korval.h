#pragma once
// Korval: the one object through which the game and the SDK's integrations meet. It holds no
// integration code: integrations store their handlers in the static registry below in their
// creation steps, and the facade decides when a request is passed on and what is logged around it.
//
// Registry rules: a list is called in registration order; a handler is never removed, so one
// registered twice is called twice; absent entries and handlers of destroyed owners are skipped; a
// handler that throws ends that dispatch, the closing log line is not written and the error reaches
// the caller. A single slot is called only while bound; the last binding wins. The registry lives
// for the run (StaticState::ResetAll() empties it for tests). Main thread only.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/routine.h"
#include "sdk/core/boot/boot_tables.h"
#include "sdk/core/facade/action_list.h"
#include "sdk/core/facade/korval_singleton.h"
#include "sdk/core/facade/multicast_event.h"
#include "sdk/core/facade/slot.h"
#include "sdk/core/facade/third_party_sdk.h"
#include "sdk/core/fronts/game_economy_events_class.h"
#include "sdk/core/fronts/progression_events_class.h"
#include "sdk/core/value/value.h"

namespace engine {
class Transform;
}

namespace korval {

class KorvalConfigObject;

using ProgressEvent = MulticastEvent<float, const std::string&>;  // (progress in percent, description)
using SuccessCallback = std::function<void()>;
using FailCallback = std::function<void(const std::string& error)>;
using NetworkLatencies = std::vector<std::pair<std::string, int64_t>>;

class Korval final : public KorvalSingleton<Korval> {
  ENGINE_OBJECT(Korval, KorvalSingleton<Korval>)
 public:
  Korval();

  static constexpr float SessionTimeoutInSeconds = 1800;

  // ---- The registry ----
  // The configuration asset, published by the bootstrap initializer before the facade exists.
  static engine::Ref<korval::KorvalConfigObject> KorvalConfigObject;

  // The boot's 20 progress events, each raised with (progress in percent, description) from
  // LoadingDictionary; the boot raises them in the order of that table (5 to 100).
  static ProgressEvent OnSdkInitializationStart;
  static ProgressEvent OnPrivacyInitializationStart;
  static ProgressEvent OnPrivacyGdprStart;
  static ProgressEvent OnPrivacyGdprEnd;
  static ProgressEvent OnPrivacyAttStart;
  static ProgressEvent OnPrivacyAttEnd;
  static ProgressEvent OnPrivacyInitializationEnd;
  static ProgressEvent OnSocialsInitializationStart;
  static ProgressEvent OnSocialsInitializationEnd;
  static ProgressEvent OnKorvalyticsInitializationStart;
  static ProgressEvent OnKorvalyticsInitializationEnd;
  static ProgressEvent OnRemoteConfigInitializationStart;
  static ProgressEvent OnRemoteConfigInitializationEnd;
  static ProgressEvent OnAnalyticsInitializationStart;
  static ProgressEvent OnAnalyticsInitializationEnd;
  static ProgressEvent OnAttributionInitializationStart;
  static ProgressEvent OnAttributionInitializationEnd;
  static ProgressEvent OnMediationInitializationStart;
  static ProgressEvent OnMediationInitializationEnd;
  static ProgressEvent OnSdkInitializationEnd;
  // The 20 events in that order, for subscribers of all of them.
  static const std::vector<ProgressEvent*>& ProgressEvents();

  static korval::LoadingDictionary LoadingDictionary;
  static korval::StopwatchDictionary StopwatchDictionary;

  static Slot<engine::Routine(engine::Transform* korvalTransform)> FuncPrivacyGdpr;
  static Slot<engine::Routine(engine::Transform* korvalTransform)> FuncPrivacyAtt;  // not called on this platform
  static Slot<bool(const std::string& templateIdOrName)> FuncPrivacyGetConsentByDpsTemplateIdOrName;
  static Slot<std::string()> FuncPrivacyGetUserId;
  static Slot<bool()> FuncPrivacyGetCcpaFlag;
  static Slot<bool()> FuncPrivacyGetCoppaFlag;
  static Slot<bool()> FuncPrivacyGetAttFlag;

  static Slot<InitHookSignature> ActionAttributionInit;
  static Slot<void(const std::string& monetizationNetwork, double eventRevenue, const std::string& adType,
                   const std::string& adUnitId, const std::string& country, const std::string& placement,
                   const std::string& revenueCurrency)>
      ActionAttributionAdRevenueEventMediation;
  static ActionList<InitHookSignature> ActionsSocialsInit;
  static Slot<InitHookSignature> ActionMediationInit;  // bound by nobody in this system
  static Slot<RoutineInitHookSignature> ActionMediationInitAsync;
  static Slot<void()> ActionMediationShowBanner;
  static Slot<void()> ActionMediationDestroyBanner;
  static Slot<void(SuccessCallback onSuccess, FailCallback onFail)> ActionMediationHasInterstitial;
  static Slot<void(SuccessCallback onSuccess, FailCallback onFail)> ActionMediationShowInterstitial;
  static Slot<void(SuccessCallback onSuccess, FailCallback onFail)> ActionMediationHasRewarded;
  static Slot<void(const std::string& placement, SuccessCallback onSuccess, FailCallback onFail)>
      ActionMediationShowRewarded;

  static ActionList<InitHookSignature> ActionsAnalyticsInit;
  static ActionList<RoutineInitHookSignature> ActionsAnalyticsInitAsync;
  static ActionList<void(const std::string& key, float value)> ActionsAnalyticsCustomEvent;
  static ActionList<void(const std::string& key, const ValueMap& parameters)> ActionsAnalyticsCustomEventDictionary;
  static ActionList<void(const std::string& trackingType, const std::string& trackerId, const std::vector<ValueMap>& data)>
      ActionAnalyticsPerformance;
  static ActionList<void(int)> ActionsAnalyticsLevelStart;
  static ActionList<void(int)> ActionsAnalyticsLevelComplete;
  static ActionList<void(int)> ActionsAnalyticsLevelFail;
  static ActionList<void(int)> ActionsAnalyticsMinutePlayed;
  static ActionList<void(const std::string& tutorialName)> ActionsAnalyticsTutorialStart;
  static ActionList<void(const std::string& tutorialName)> ActionsAnalyticsTutorialComplete;
  static ActionList<void()> ActionsAnalyticsFirstInterstitial;
  static ActionList<void(const std::string& placement)> ActionsAnalyticsFirstRewarded;
  static ActionList<void()> ActionsAnalyticsFirstBanner;
  static ActionList<void(const std::string& productId)> ActionsAnalyticsFirstPurchase;
  static ActionList<void(const std::string& name)> ActionsAnalyticsAreaUnlocked;
  static ActionList<void(const std::string& name)> ActionsAnalyticsCharacterUnlocked;
  static ActionList<void(const std::string& name)> ActionsAnalyticsFeatureUnlocked;
  static ActionList<void(const std::string& key, int amount, const std::string& type, const std::string& where)>
      ActionsAnalyticsGameEconomyChanged;
  static ActionList<void(bool paused)> ActionsAnalyticsOnPauseStateChange;
  static Slot<void()> ActionsAnalyticSessionTimeout;
  static ActionList<void()> ActionOnSessionRestart;

  // The analytics-service client's slots, bound by that client when it is enabled.
  struct Korvalytics {
    static Slot<RoutineInitHookSignature> ActionAnalyticsInitKorvalyticsAsync;
    static Slot<engine::Routine()> FunctionRemoteConfigsRefresh;
    static Slot<Value(const std::string& key, const Value& defaultValue)> FunctionRemoteConfigsGet;
    static Slot<void(const std::string& platform, const std::string& adType, const std::string& adUnitId,
                     const std::string& placement, double revenue, const std::string& precision,
                     const std::string& network, const std::string& networkPlacement, const std::string& dspName,
                     const std::string& creativeId, const std::string& waterfallName, const std::string& testName,
                     int64_t latency, const NetworkLatencies& latencyNetwork)>
        ActionKorvalyticsOnAdRevenueEarnedMediation;
    static Slot<void(const std::string& platform, const std::string& adType, const std::string& adUnitId,
                     const std::string& placement, double revenue, const std::string& precision,
                     const std::string& network, const std::string& networkPlacement, const std::string& dspName,
                     const std::string& creativeId, const std::string& waterfallName, const std::string& testName,
                     int64_t latency, const NetworkLatencies& latencyNetwork)>
        ActionKorvalyticsOnAdDisplaySuccessMediation;
    static Slot<void(const std::string& platform, const std::string& adType, const std::string& adUnitId,
                     const std::string& placement, const std::string& network, const std::string& networkPlacement,
                     const std::string& dspName, const std::string& creativeId, const std::string& waterfallName,
                     const std::string& testName, int64_t latency, const std::string& errorCode,
                     const std::string& errorDescription)>
        ActionKorvalyticsOnAdDisplayFailMediation;
    static Slot<void(const std::string& key, const std::string& value, const std::string& type)>
        ActionKorvalyticsOnAttributionChangedAttribution;
  };

  // ---- The instance ----
  // True once the boot has run through.
  [[nodiscard]] bool Initialized() const { return m_IsInitialized; }
  // The progression front, for the game.
  [[nodiscard]] IProgressionEvents& ANALYTICS_ProgressionEvents() { return _analyticsProgressionEvents; }
  // The same front with its SDK-internal operations; for SDK code only.
  [[nodiscard]] ProgressionEventsClass& GetInternalProgressionEventsForSDK() { return _analyticsProgressionEvents; }
  GameEconomyEventsClass ANALYTICS_GameEconomyEvents;

  // Custom events; a key that does not begin with a KorvalEventLabels name is sent as
  // "Korval_Custom:<key>". Not-a-number stands for an event without a value. Nothing in the editor.
  void ANALYTICS_CustomEvent(std::string key, float value);
  void ANALYTICS_CustomEvent(std::string key, const ValueMap& parameters);

  // Ad mediation. The answers come through the callbacks; an unbound hook calls neither. In the
  // editor the Has and Show requests succeed at once and the banner requests do nothing. The first
  // show of each kind in a session is reported through the progression front.
  void MEDIATION_ShowBanner();
  void MEDIATION_DestroyBanner();
  void MEDIATION_HasInterstitial(const SuccessCallback& onSuccess, const FailCallback& onFail);
  void MEDIATION_ShowInterstitial(const SuccessCallback& onSuccess, const FailCallback& onFail);
  void MEDIATION_HasRewarded(const SuccessCallback& onSuccess, const FailCallback& onFail);
  // An empty placement is refused with an error line, in the editor too.
  void MEDIATION_ShowRewarded(const std::string& placement, const SuccessCallback& onSuccess,
                              const FailCallback& onFail);

  // The remote-configuration value of `key` as T (bool, int32_t, int64_t, float, double or
  // std::string), or `defaultValue` when no analytics-service client is bound, when the client has no
  // value, or when the value cannot be read as T (logged as a warning). Numbers convert between
  // numeric types when the value fits.
  template <class T>
  [[nodiscard]] T REMOTECONFIG_Get(const std::string& key, T defaultValue);

  // Clears the first-ad flags and restarts the session clock; on ActionOnSessionRestart.
  void ResetKorvalSessionValues();

  // The pause handler: tells the integrations, and after a resume more than
  // SessionTimeoutInSeconds after the last pause calls ActionsAnalyticSessionTimeout.
  void OnApplicationPause(bool paused) override;

 protected:
  void AwakeImpl() override;

 private:
  // Boot (korval_boot.cpp).
  engine::Routine Initialize();
  engine::Routine HandleInitializationStep(std::string stepName, std::function<engine::Routine()> routine,
                                           ProgressEvent::Invocation startEvent, ProgressEvent::Invocation endEvent,
                                           LoadingDictionaryKey startKey, LoadingDictionaryKey endKey,
                                           StopwatchDictionaryKey stopwatchKey);
  engine::Routine HandleInitialization();
  engine::Routine HandlePrivacy();
  engine::Routine HandlePrivacyGdpr();
  engine::Routine HandlePrivacyAtt();
  engine::Routine HandleSocials();
  engine::Routine HandleKorvalytics();
  engine::Routine HandleRemoteConfigs();
  engine::Routine HandleAnalytics();
  engine::Routine HandleAttribution();
  engine::Routine HandleMediation();
  // Runs an integration's hook so that an error escaping it (or its routine) is logged with the
  // step's name and the boot goes on.
  void CallHook(const char* stepName, const std::function<void()>& call);
  engine::Routine RunHookRoutine(const char* stepName, std::function<engine::Routine()> start);
  // Same for a routine init hook, whose six arguments live as long as its routine runs.
  engine::Routine RunInitHookRoutine(const char* stepName, RoutineInitHook hook);

  void WarnRemoteConfigType(const std::string& key, const Value& value, const char* wanted) const;

  [[nodiscard]] const std::string& ObjectName() const;

  bool m_IsInitialized = false;
  bool m_IsRewardedShowed = false;
  bool m_IsInterstitialShowed = false;
  bool m_IsBannerShowed = false;
  float _lastTimeTheGamePaused = 0;
  ProgressionEventsClass _analyticsProgressionEvents;
};

// Registers the facade's type. Call once at start-up.
void RegisterFacadeTypes();

}  // namespace korval

#include "sdk/core/facade/korval_remote_config.h"

// The facade's static registry and its reset.
#include "engine/core/static_state.h"
#include "sdk/core/config/korval_config_object.h"
#include "sdk/core/facade/korval.h"

namespace korval {

// The member bears the same name as its type, so the type is written with its namespace to keep
// the two apart. The dictionaries below do the same.
engine::Ref<korval::KorvalConfigObject> Korval::KorvalConfigObject;

// Each event defined here must also be listed in ProgressEvents(), because the reset reaches them
// only through that list. One left out would still compile, but would keep its subscribers across
// resets.
ProgressEvent Korval::OnSdkInitializationStart;
ProgressEvent Korval::OnPrivacyInitializationStart;
ProgressEvent Korval::OnPrivacyGdprStart;
ProgressEvent Korval::OnPrivacyGdprEnd;
ProgressEvent Korval::OnPrivacyAttStart;
ProgressEvent Korval::OnPrivacyAttEnd;
ProgressEvent Korval::OnPrivacyInitializationEnd;
ProgressEvent Korval::OnSocialsInitializationStart;
ProgressEvent Korval::OnSocialsInitializationEnd;
ProgressEvent Korval::OnKorvalyticsInitializationStart;
ProgressEvent Korval::OnKorvalyticsInitializationEnd;
ProgressEvent Korval::OnRemoteConfigInitializationStart;
ProgressEvent Korval::OnRemoteConfigInitializationEnd;
ProgressEvent Korval::OnAnalyticsInitializationStart;
ProgressEvent Korval::OnAnalyticsInitializationEnd;
ProgressEvent Korval::OnAttributionInitializationStart;
ProgressEvent Korval::OnAttributionInitializationEnd;
ProgressEvent Korval::OnMediationInitializationStart;
ProgressEvent Korval::OnMediationInitializationEnd;
ProgressEvent Korval::OnSdkInitializationEnd;

// Filled during static initialisation, so the two Make functions can't rely on dynamically
// initialised statics of other source files being ready.
korval::LoadingDictionary Korval::LoadingDictionary = MakeLoadingDictionary();
korval::StopwatchDictionary Korval::StopwatchDictionary = MakeStopwatchDictionary();

// decltype takes each slot's type from the class declaration, so a changed signature needs no edit
// here. A new slot needs both a definition in this list and a matching line in ResetRegistry; the
// compiler won't point out a forgotten reset.
decltype(Korval::FuncPrivacyGdpr) Korval::FuncPrivacyGdpr;
decltype(Korval::FuncPrivacyAtt) Korval::FuncPrivacyAtt;
decltype(Korval::FuncPrivacyGetConsentByDpsTemplateIdOrName) Korval::FuncPrivacyGetConsentByDpsTemplateIdOrName;
decltype(Korval::FuncPrivacyGetUserId) Korval::FuncPrivacyGetUserId;
decltype(Korval::FuncPrivacyGetCcpaFlag) Korval::FuncPrivacyGetCcpaFlag;
decltype(Korval::FuncPrivacyGetCoppaFlag) Korval::FuncPrivacyGetCoppaFlag;
decltype(Korval::FuncPrivacyGetAttFlag) Korval::FuncPrivacyGetAttFlag;
decltype(Korval::ActionAttributionInit) Korval::ActionAttributionInit;
decltype(Korval::ActionAttributionAdRevenueEventMediation) Korval::ActionAttributionAdRevenueEventMediation;
decltype(Korval::ActionsSocialsInit) Korval::ActionsSocialsInit;
decltype(Korval::ActionMediationInit) Korval::ActionMediationInit;
decltype(Korval::ActionMediationInitAsync) Korval::ActionMediationInitAsync;
// The MEDIATION_ methods test these slots with IsBound before invoking them, so an unbound slot
// turns the request into a pair of log lines.
decltype(Korval::ActionMediationShowBanner) Korval::ActionMediationShowBanner;
decltype(Korval::ActionMediationDestroyBanner) Korval::ActionMediationDestroyBanner;
decltype(Korval::ActionMediationHasInterstitial) Korval::ActionMediationHasInterstitial;
decltype(Korval::ActionMediationShowInterstitial) Korval::ActionMediationShowInterstitial;
decltype(Korval::ActionMediationHasRewarded) Korval::ActionMediationHasRewarded;
decltype(Korval::ActionMediationShowRewarded) Korval::ActionMediationShowRewarded;
decltype(Korval::ActionsAnalyticsInit) Korval::ActionsAnalyticsInit;
decltype(Korval::ActionsAnalyticsInitAsync) Korval::ActionsAnalyticsInitAsync;
// One event for each ANALYTICS_CustomEvent overload: this one carries the float, the next one the
// ValueMap.
decltype(Korval::ActionsAnalyticsCustomEvent) Korval::ActionsAnalyticsCustomEvent;
decltype(Korval::ActionsAnalyticsCustomEventDictionary) Korval::ActionsAnalyticsCustomEventDictionary;
decltype(Korval::ActionAnalyticsPerformance) Korval::ActionAnalyticsPerformance;
decltype(Korval::ActionsAnalyticsLevelStart) Korval::ActionsAnalyticsLevelStart;
decltype(Korval::ActionsAnalyticsLevelComplete) Korval::ActionsAnalyticsLevelComplete;
decltype(Korval::ActionsAnalyticsLevelFail) Korval::ActionsAnalyticsLevelFail;
decltype(Korval::ActionsAnalyticsMinutePlayed) Korval::ActionsAnalyticsMinutePlayed;
decltype(Korval::ActionsAnalyticsTutorialStart) Korval::ActionsAnalyticsTutorialStart;
decltype(Korval::ActionsAnalyticsTutorialComplete) Korval::ActionsAnalyticsTutorialComplete;
decltype(Korval::ActionsAnalyticsFirstInterstitial) Korval::ActionsAnalyticsFirstInterstitial;
decltype(Korval::ActionsAnalyticsFirstRewarded) Korval::ActionsAnalyticsFirstRewarded;
decltype(Korval::ActionsAnalyticsFirstBanner) Korval::ActionsAnalyticsFirstBanner;
decltype(Korval::ActionsAnalyticsFirstPurchase) Korval::ActionsAnalyticsFirstPurchase;
decltype(Korval::ActionsAnalyticsAreaUnlocked) Korval::ActionsAnalyticsAreaUnlocked;
decltype(Korval::ActionsAnalyticsCharacterUnlocked) Korval::ActionsAnalyticsCharacterUnlocked;
decltype(Korval::ActionsAnalyticsFeatureUnlocked) Korval::ActionsAnalyticsFeatureUnlocked;
decltype(Korval::ActionsAnalyticsGameEconomyChanged) Korval::ActionsAnalyticsGameEconomyChanged;
decltype(Korval::ActionsAnalyticsOnPauseStateChange) Korval::ActionsAnalyticsOnPauseStateChange;
decltype(Korval::ActionsAnalyticSessionTimeout) Korval::ActionsAnalyticSessionTimeout;
decltype(Korval::ActionOnSessionRestart) Korval::ActionOnSessionRestart;

// Statics of the nested Korvalytics class. They need their own definitions and their own reset
// lines, just like the slots of the outer class.
decltype(Korval::Korvalytics::ActionAnalyticsInitKorvalyticsAsync) Korval::Korvalytics::ActionAnalyticsInitKorvalyticsAsync;
decltype(Korval::Korvalytics::FunctionRemoteConfigsRefresh) Korval::Korvalytics::FunctionRemoteConfigsRefresh;
decltype(Korval::Korvalytics::FunctionRemoteConfigsGet) Korval::Korvalytics::FunctionRemoteConfigsGet;
decltype(Korval::Korvalytics::ActionKorvalyticsOnAdRevenueEarnedMediation) Korval::Korvalytics::ActionKorvalyticsOnAdRevenueEarnedMediation;
decltype(Korval::Korvalytics::ActionKorvalyticsOnAdDisplaySuccessMediation) Korval::Korvalytics::ActionKorvalyticsOnAdDisplaySuccessMediation;
decltype(Korval::Korvalytics::ActionKorvalyticsOnAdDisplayFailMediation) Korval::Korvalytics::ActionKorvalyticsOnAdDisplayFailMediation;
decltype(Korval::Korvalytics::ActionKorvalyticsOnAttributionChangedAttribution) Korval::Korvalytics::ActionKorvalyticsOnAttributionChangedAttribution;

// Gives callers one way to walk all progress events, in the order of their definitions above. The
// vector is const but its pointers aren't to const, which is what lets ResetRegistry clear the
// events through it.
const std::vector<ProgressEvent*>& Korval::ProgressEvents() {
  // Built once, on the first call, and kept for the rest of the run, so the returned reference
  // stays valid. It stores addresses of static members, which don't move; clearing an event
  // empties it in place and leaves its entry here usable.
  static const std::vector<ProgressEvent*> events = {
      &OnSdkInitializationStart,          &OnPrivacyInitializationStart,      &OnPrivacyGdprStart,
      &OnPrivacyGdprEnd,                  &OnPrivacyAttStart,                 &OnPrivacyAttEnd,
      &OnPrivacyInitializationEnd,        &OnSocialsInitializationStart,      &OnSocialsInitializationEnd,
      &OnKorvalyticsInitializationStart,  &OnKorvalyticsInitializationEnd,   &OnRemoteConfigInitializationStart,
      &OnRemoteConfigInitializationEnd,   &OnAnalyticsInitializationStart,    &OnAnalyticsInitializationEnd,
      &OnAttributionInitializationStart,  &OnAttributionInitializationEnd,    &OnMediationInitializationStart,
      &OnMediationInitializationEnd,      &OnSdkInitializationEnd};
  return events;
}

namespace {

// Back to the state of a fresh run, so each test boots like a new app.
void ResetRegistry() {
  // Drops the registry's reference to the configuration; it has to be assigned again before the
  // next boot can read it from here.
  Korval::KorvalConfigObject = nullptr;
  for (ProgressEvent* e : Korval::ProgressEvents()) e->Clear();
  // Uses the same Make functions as the definitions above, so a reset gives the dictionaries their
  // starting content rather than leaving them empty.
  Korval::LoadingDictionary = MakeLoadingDictionary();
  Korval::StopwatchDictionary = MakeStopwatchDictionary();

  // Every slot defined above has a line here. Unbind or Clear follows the slot's type, not its
  // name: ActionAnalyticsPerformance and ActionOnSessionRestart are cleared despite the singular
  // "Action", while ActionsAnalyticSessionTimeout is unbound despite the plural.
  Korval::FuncPrivacyGdpr.Unbind();
  Korval::FuncPrivacyAtt.Unbind();
  Korval::FuncPrivacyGetConsentByDpsTemplateIdOrName.Unbind();
  Korval::FuncPrivacyGetUserId.Unbind();
  Korval::FuncPrivacyGetCcpaFlag.Unbind();
  Korval::FuncPrivacyGetCoppaFlag.Unbind();
  Korval::FuncPrivacyGetAttFlag.Unbind();
  Korval::ActionAttributionInit.Unbind();
  Korval::ActionAttributionAdRevenueEventMediation.Unbind();
  Korval::ActionsSocialsInit.Clear();
  Korval::ActionMediationInit.Unbind();
  Korval::ActionMediationInitAsync.Unbind();
  // From here until a new handler is bound, MEDIATION_ShowBanner outside the editor only logs and
  // handles its first-banner event. The flag behind that event, m_IsBannerShowed, isn't touched by
  // this reset.
  Korval::ActionMediationShowBanner.Unbind();
  Korval::ActionMediationDestroyBanner.Unbind();
  Korval::ActionMediationHasInterstitial.Unbind();
  Korval::ActionMediationShowInterstitial.Unbind();
  Korval::ActionMediationHasRewarded.Unbind();
  Korval::ActionMediationShowRewarded.Unbind();
  Korval::ActionsAnalyticsInit.Clear();
  Korval::ActionsAnalyticsInitAsync.Clear();
  // Subscribers to custom events are dropped for both overloads, so anything that listens has to
  // subscribe again after a reset.
  Korval::ActionsAnalyticsCustomEvent.Clear();
  Korval::ActionsAnalyticsCustomEventDictionary.Clear();
  Korval::ActionAnalyticsPerformance.Clear();
  Korval::ActionsAnalyticsLevelStart.Clear();
  Korval::ActionsAnalyticsLevelComplete.Clear();
  Korval::ActionsAnalyticsLevelFail.Clear();
  Korval::ActionsAnalyticsMinutePlayed.Clear();
  Korval::ActionsAnalyticsTutorialStart.Clear();
  Korval::ActionsAnalyticsTutorialComplete.Clear();
  Korval::ActionsAnalyticsFirstInterstitial.Clear();
  Korval::ActionsAnalyticsFirstRewarded.Clear();
  Korval::ActionsAnalyticsFirstBanner.Clear();
  Korval::ActionsAnalyticsFirstPurchase.Clear();
  Korval::ActionsAnalyticsAreaUnlocked.Clear();
  Korval::ActionsAnalyticsCharacterUnlocked.Clear();
  Korval::ActionsAnalyticsFeatureUnlocked.Clear();
  Korval::ActionsAnalyticsGameEconomyChanged.Clear();
  Korval::ActionsAnalyticsOnPauseStateChange.Clear();
  Korval::ActionsAnalyticSessionTimeout.Unbind();
  Korval::ActionOnSessionRestart.Clear();

  Korval::Korvalytics::ActionAnalyticsInitKorvalyticsAsync.Unbind();
  Korval::Korvalytics::FunctionRemoteConfigsRefresh.Unbind();
  // Until this is bound again, REMOTECONFIG_Get returns the caller's default for every key,
  // without a warning.
  Korval::Korvalytics::FunctionRemoteConfigsGet.Unbind();
  Korval::Korvalytics::ActionKorvalyticsOnAdRevenueEarnedMediation.Unbind();
  Korval::Korvalytics::ActionKorvalyticsOnAdDisplaySuccessMediation.Unbind();
  Korval::Korvalytics::ActionKorvalyticsOnAdDisplayFailMediation.Unbind();
  Korval::Korvalytics::ActionKorvalyticsOnAttributionChangedAttribution.Unbind();
}

// The bool exists only to give the registration an initialiser to run in; its value isn't read.
// Statics of one file are initialised from top to bottom, so the members defined above are already
// constructed when the reset is handed over.
const bool kRegistered = [] {
  // Passes the function without calling it. This runs during static initialisation, so Register
  // has to be usable before main starts.
  engine::StaticState::Register("korval.Korval", ResetRegistry);
  return true;
}();

}  // namespace

}  // namespace korval

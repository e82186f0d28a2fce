// Korval's ad-mediation requests.
#include "engine/core/application.h"
#include "engine/core/log.h"
#include "sdk/core/facade/korval.h"

namespace korval {

using engine::Debug;

void Korval::MEDIATION_ShowBanner() {
  if (engine::Application::isEditor()) return;
  // The flag lets the first-banner event out once per instance. It is tested before the IsBound
  // check below, so the event marks the first request, whether or not a handler is there to show a
  // banner.
  if (!m_IsBannerShowed) {
    m_IsBannerShowed = true;
    _analyticsProgressionEvents.ANALYTICS_FirstBanner();
  }
  Debug::Log(ObjectName() + ".MEDIATION_ShowBanner start");
  if (ActionMediationShowBanner.IsBound()) ActionMediationShowBanner.Invoke();
  Debug::Log(ObjectName() + ".MEDIATION_ShowBanner end");
}

void Korval::MEDIATION_DestroyBanner() {
  if (engine::Application::isEditor()) return;
  Debug::Log(ObjectName() + ".MEDIATION_DestroyBanner start");
  if (ActionMediationDestroyBanner.IsBound()) ActionMediationDestroyBanner.Invoke();
  Debug::Log(ObjectName() + ".MEDIATION_DestroyBanner end");
}

void Korval::MEDIATION_HasInterstitial(const SuccessCallback& onSuccess, const FailCallback& onFail) {
  // The editor has its own answer: success at once, with no log and no handler involved. The
  // callback is optional, hence the test before the call.
  if (engine::Application::isEditor()) {
    if (onSuccess) onSuccess();
    return;
  }
  Debug::Log(ObjectName() + ".MEDIATION_HasInterstitial start");
  // Both callbacks are handed on to the bound handler. With nothing bound neither is called from
  // here, so a caller can't count on getting an answer.
  if (ActionMediationHasInterstitial.IsBound()) ActionMediationHasInterstitial.Invoke(onSuccess, onFail);
  Debug::Log(ObjectName() + ".MEDIATION_HasInterstitial end");
}

void Korval::MEDIATION_ShowInterstitial(const SuccessCallback& onSuccess, const FailCallback& onFail) {
  // Returning here also keeps editor runs from setting the flag or sending the first-interstitial
  // event.
  if (engine::Application::isEditor()) {
    if (onSuccess) onSuccess();
    return;
  }
  if (!m_IsInterstitialShowed) {
    m_IsInterstitialShowed = true;
    _analyticsProgressionEvents.ANALYTICS_FirstInterstitial();
  }
  Debug::Log(ObjectName() + ".MEDIATION_ShowInterstitial start");
  if (ActionMediationShowInterstitial.IsBound()) ActionMediationShowInterstitial.Invoke(onSuccess, onFail);
  Debug::Log(ObjectName() + ".MEDIATION_ShowInterstitial end");
}

void Korval::MEDIATION_HasRewarded(const SuccessCallback& onSuccess, const FailCallback& onFail) {
  if (engine::Application::isEditor()) {
    if (onSuccess) onSuccess();
    return;
  }
  Debug::Log(ObjectName() + ".MEDIATION_HasRewarded start");
  if (ActionMediationHasRewarded.IsBound()) ActionMediationHasRewarded.Invoke(onSuccess, onFail);
  Debug::Log(ObjectName() + ".MEDIATION_HasRewarded end");
}

void Korval::MEDIATION_ShowRewarded(const std::string& placement, const SuccessCallback& onSuccess,
                                    const FailCallback& onFail) {
  // Checked ahead of the editor shortcut, so an empty placement is reported in the editor too
  // instead of passing as a success. Neither callback runs in this case.
  if (placement.empty()) {
    Debug::LogError(ObjectName() +
                    ".MEDIATION_ShowRewarded: placement is null or empty. Provide a meaningful and accurate placement "
                    "identifier");
    return;
  }
  if (engine::Application::isEditor()) {
    if (onSuccess) onSuccess();
    return;
  }
  // Only the placement of the first request reaches this event: after "shop" and then "revive", it
  // has been sent once, with "shop".
  if (!m_IsRewardedShowed) {
    m_IsRewardedShowed = true;
    _analyticsProgressionEvents.ANALYTICS_FirstRewarded(placement);
  }
  Debug::Log(ObjectName() + ".MEDIATION_ShowRewarded start, placement: " + placement);
  if (ActionMediationShowRewarded.IsBound()) ActionMediationShowRewarded.Invoke(placement, onSuccess, onFail);
  Debug::Log(ObjectName() + ".MEDIATION_ShowRewarded end");
}

}  // namespace korval

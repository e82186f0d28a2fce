/*
 * Counts scaled game time in Update and asks AdsManager for an interstitial once the wait is
 * exceeded. Two separate answers come back: the provider's own report restarts the wait, and the
 * request's callback raises InterstitialShownEvent, both on success alone. A report from another
 * thread sets an atomic flag that the next Update consumes, so it never writes the timestamp
 * itself.
 */
#include "game/ads/interstitial_manager.h"

#include <string>

#include "engine/core/log.h"
#include "engine/core/reflect.h"
#include "engine/core/time.h"
#include "game/ads/ads_manager.h"

namespace game {

using AdsIntegration::AdResult;
using AdsIntegration::AdsManager;
using AdsIntegration::AdType;

void InterstitialManager::Reflect(engine::Visitor& v) {
  Super::Reflect(v);
  v.Field("interstitialDelay", interstitialDelay);
  v.Field("initialDelay", initialDelay);
  v.Field("timerText", timerText);
  // A delay of zero or less would ask for a break in every frame.
  if (!(interstitialDelay > 0)) throw engine::ContentError("field 'interstitialDelay': must be above 0 seconds");
  // The negated comparison also rejects NaN: 0, -1 and NaN throw, 0.5 passes.
  if (!(initialDelay > 0)) throw engine::ContentError("field 'initialDelay': must be above 0 seconds");
}

void InterstitialManager::Awake() {
  MonoSingleton::Awake();
  if (IsStray()) return;
  isActive = true;
  lastInterstitialTimestamp = engine::Time::time();
  visibility = GetComponent<zelto::CanvasVisibilityController>();
  // Needs the AdsManager to have its provider by now; otherwise nothing is subscribed and the
  // timer runs without hearing of other ads.
  if (AdsManager* ads = AdsManager::instance.Get(); ads && ads->Provider()) {
    adsProvider = ads->Provider();
    adsManager_ = ads;
    subscription_ = adsProvider->AdFinishedEvent_ThreadUnsafe.Subscribe(
        [this](AdType type, AdResult result) { OnAdFinished(type, result); });
  }
}

void InterstitialManager::OnDestroy() {
  if (subscription_ && adsManager_) adsProvider->AdFinishedEvent_ThreadUnsafe.Unsubscribe(subscription_);
  subscription_ = 0;
}

void InterstitialManager::Start() {
  if (visibility) visibility->Hide();
}

void InterstitialManager::UpdateInterstitialTimestamp() { lastInterstitialTimestamp = engine::Time::time(); }

void InterstitialManager::OnAdFinished(AdType, AdResult adResult) {
  if (adResult != AdResult::Success) return;
  if (engine::LogHub::IsMainThread()) UpdateInterstitialTimestamp();
  else restartPending_.store(true, std::memory_order_release);
}

void InterstitialManager::OnAdRequestResult(AdResult result) {
  if (result != AdResult::Success) return;
  logger.Log("Invoking InterstitialShownEvent...");
  InterstitialShownEvent.Raise();
}

void InterstitialManager::Update() {
  if (!isActive) return;
  // Reads and clears in one step, so a report landing just afterwards is kept for the next frame.
  if (restartPending_.exchange(false, std::memory_order_acquire)) UpdateInterstitialTimestamp();
  const float now = engine::Time::time();
  const float elapsed = now - lastInterstitialTimestamp;
  const float delay = shownFirstInterstitial ? interstitialDelay : initialDelay;
  if (elapsed > delay) {
    // Both fields change before the request and whatever its result, so a failed ad waits a full
    // interstitialDelay instead of asking again next frame.
    shownFirstInterstitial = true;
    lastInterstitialTimestamp = now;
    if (visibility) visibility->Hide();
    AdsManager::ShowAd({AdType::Interstitial, "ad_break"}, this, [this](AdResult r) { OnAdRequestResult(r); });
    return;
  }
  // With a delay of 60 and 55.5 elapsed, 4.5 remain and the text reads 4; at exactly 5 the
  // countdown stays hidden.
  const float remaining = delay - elapsed;
  if (remaining < 5) {
    if (visibility) visibility->Show();
    const int second = int(remaining);  // truncated toward zero: 4, 3, 2, 1, 0
    if (timerText && second != shownSecond_) timerText->text = "Ads in " + std::to_string(second) + "...";
    shownSecond_ = second;
  } else {
    if (visibility) visibility->Hide();
    shownSecond_ = -1;
  }
}

}  // namespace game

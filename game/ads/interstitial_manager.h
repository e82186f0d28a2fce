#pragma once
// Plays an interstitial on a timer of scaled game time: a first delay after the start, a regular
// delay after that, with the countdown "Ads in {0}..." on its canvas for the last five seconds.
// Any successful ad restarts the wait, so a rewarded ad pushes the next break back too.
#include <atomic>
#include <cstdint>

#include "engine/core/event.h"
#include "engine/ui/text.h"
#include "foundation/blending/canvas_visibility_controller.h"
#include "foundation/logging/named_logger.h"
#include "foundation/singletons/mono_singleton.h"
#include "game/ads/ads_integration_provider.h"
#include "game/ads/ads_manager.h"

namespace game {

class InterstitialManager : public zelto::MonoSingleton<InterstitialManager> {
  ENGINE_OBJECT(InterstitialManager, zelto::MonoSingleton<InterstitialManager>)
 public:
  engine::Event<> InterstitialShownEvent;

  float interstitialDelay = 120;  // seconds between breaks after the first; > 0
  float initialDelay = 60;        // seconds before the first break; > 0
  engine::Ref<engine::Text> timerText;

  void UpdateInterstitialTimestamp();
  // The provider's report, from any thread; off the main thread the restart waits for the next frame.
  void OnAdFinished(AdsIntegration::AdType adType, AdsIntegration::AdResult adResult);
  void OnAdRequestResult(AdsIntegration::AdResult result);

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;
  void Reflect(engine::Visitor& v) override;

 private:
  bool isActive = false;
  bool shownFirstInterstitial = false;
  float lastInterstitialTimestamp = 0;
  engine::Ref<zelto::CanvasVisibilityController> visibility;
  zelto::NamedLogger logger{"InterstitialManager"};
  AdsIntegration::IAdsIntegrationProvider* adsProvider = nullptr;
  engine::Ref<AdsIntegration::AdsManager> adsManager_;  // the provider's owner, to know it still lives
  uint64_t subscription_ = 0;
  std::atomic<bool> restartPending_{false};
  int shownSecond_ = -1;  // the countdown's number on screen, so the text is rebuilt only when it changes
};

}  // namespace game

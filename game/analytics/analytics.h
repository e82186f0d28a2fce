#pragma once
// The game's own analytics beside the facade's events: the ad-result event, the launch marker sent
// straight to the product-analytics SDK, and the social network's app activation on resume. A
// component of the entry scene that survives scene loads.
#include <string_view>

#include "engine/core/event.h"
#include "foundation/singletons/mono_singleton.h"
#include "game/ads/ad_types.h"

namespace game {

class Analytics : public zelto::MonoSingleton<Analytics> {
  ENGINE_OBJECT(Analytics, zelto::MonoSingleton<Analytics>)
 public:
  engine::Event<> SDKInitLaunchedEvent;
  static inline bool IsSDKsInitilazied = false;

  // "(Analytics) <msg>" while an instance exists, "(Analytics - Not Initialized) <msg>" otherwise.
  static void Log(std::string_view msg);
  [[nodiscard]] static bool IsAllSDKsInitilaized() { return IsSDKsInitilazied; }
  // "AdResult" with "Type" and "Result"; nothing without an instance.
  static void LogAdResult(const AdsIntegration::AdRequest& request, AdsIntegration::AdResult result);
  static void LogGenericEvent(std::string_view eventName);  // only logged

  void AllSDKsCompleted();

  void Awake() override;
  void Start() override;
  void OnApplicationPause(bool paused) override;

 private:
  engine::Routine StartAfterAFrame();
  engine::Routine SendLaunchMarker();
};

// Launch, level starts and deaths, through the facade. Survives scene loads.
class GameEvents : public zelto::MonoSingleton<GameEvents> {
  ENGINE_OBJECT(GameEvents, zelto::MonoSingleton<GameEvents>)
 public:
  static void LogLevelStarted();  // the level start with the active map's index + 1
  static void LogPlayerDeath();   // "PlayerDeath" with "Level"
  void OnSDKInitLaunched();

  void Awake() override;
  void Start() override;

 private:
  engine::Routine SendLaunchEvent();
};

// Forwards every confirmed ad result of the AdsManager on its object to Analytics.
class AdsEventManager : public zelto::MonoSingleton<AdsEventManager> {
  ENGINE_OBJECT(AdsEventManager, zelto::MonoSingleton<AdsEventManager>)
 public:
  void OnAdResultConfirmed(const AdsIntegration::AdRequest& request, AdsIntegration::AdResult result);
  void Awake() override;
};

}  // namespace game

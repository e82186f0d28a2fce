/*
 * Sends launch, level, death and ad-result events, through the facade or, for the launch marker
 * and app activation, through linked SDK functions. Analytics declares the SDKs ready one frame
 * after its Start, then sends the marker from a routine; GameEvents waits on SDKInitializer before
 * its own launch event. Ad results travel from AdsManager through AdsEventManager to
 * Analytics::LogAdResult. The static loggers that reach the facade do nothing while their class
 * has no instance.
 */
#include "game/analytics/analytics.h"

#include <string>

#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/routine.h"
#include "engine/core/static_state.h"
#include "game/ads/ads_manager.h"
#include "game/analytics/partner_links.h"
#include "game/flow/game_version_handler.h"
#include "game/flow/sdk_initializer.h"
#include "game/world/map_manager.h"
#include "sdk/core/facade/korval.h"

namespace game {

using AdsIntegration::AdRequest;
using AdsIntegration::AdResult;

namespace {
// The active map's index + 1: the level of the level start and of the death report.
int ActiveLevel() {
  // Without a MapManager the index counts as -1, giving level 0; index 2 gives level 3.
  const MapManager* maps = MapManager::instance.Get();
  return (maps ? maps->GetActiveMapIndex() : -1) + 1;
}
const char* TrueFalse(bool b) { return b ? "True" : "False"; }
}  // namespace

// ---- Analytics ----

void Analytics::Log(std::string_view msg) {
  engine::Debug::Log((instance ? "(Analytics) " : "(Analytics - Not Initialized) ") + std::string(msg));
}

void Analytics::LogAdResult(const AdRequest& request, AdResult result) {
  if (!instance) return;
  korval::Korval::Instance()->ANALYTICS_CustomEvent(
      "AdResult", korval::ValueMap{{"Type", AdTypeName(request.adType)}, {"Result", AdResultName(result)}});
}

void Analytics::LogGenericEvent(std::string_view eventName) { Log(eventName); }

void Analytics::Awake() {
  // The flag is static and outlives the instance, so a function that clears it is handed over
  // here.
  engine::StaticState::Register("game.Analytics", [] { IsSDKsInitilazied = false; });
  MonoSingleton::Awake();
  if (IsStray()) {
    Log("Duplicate Analytics object. Are you loading EntryScene twice?");
    return;
  }
  engine::Object::DontDestroyOnLoad(gameObject());
}

void Analytics::Start() {
  if (!IsStray()) StartRoutine(StartAfterAFrame());
}

engine::Routine Analytics::StartAfterAFrame() {
  // The one-frame wait lets objects that subscribe to SDKInitLaunchedEvent in their own Start in
  // the same frame do so before it is raised.
  co_await engine::NextFrame{};
  AllSDKsCompleted();
}

void Analytics::AllSDKsCompleted() {
  // Set before the event so that a handler asking IsAllSDKsInitilaized already gets true.
  IsSDKsInitilazied = true;
  SDKInitLaunchedEvent.Raise();
  StartRoutine(SendLaunchMarker());
}

engine::Routine Analytics::SendLaunchMarker() {
  if (engine::Application::isEditor()) co_return;
  // Tests whether the link function is set at all; the wait below calls it, so an empty one has to
  // end the routine first.
  if (!ProductAnalyticsLink::IsInitializationRequested()) {
    Log("No product-analytics SDK is linked; the launch marker is not sent");
    co_return;
  }
  co_await engine::WaitUntil{[] { return ProductAnalyticsLink::IsInitializationRequested()(); }};
  co_await engine::NextFrame{};
  // Sends GameLaunched:First on a first install and GameLaunched:Regular otherwise.
  if (const auto& send = ProductAnalyticsLink::SendDesignEvent())
    send(std::string("GameLaunched:") + (GameVersionHandler::GetVersionInfo().firstInstall ? "First" : "Regular"));
}

void Analytics::OnApplicationPause(bool paused) {
  if (paused || IsStray()) return;
  const auto& initialized = SocialNetworkLink::IsInitialized();
  if (!initialized || !initialized()) return;
  if (const auto& activate = SocialNetworkLink::ActivateApp()) activate();
  Log("Game resumed, app activation recorded with the social network SDK");
}

// ---- GameEvents ----

void GameEvents::Awake() {
  MonoSingleton::Awake();
  if (!IsStray()) engine::Object::DontDestroyOnLoad(gameObject());
}

void GameEvents::Start() {
  if (IsStray()) return;
  if (SDKInitializer* gate = SDKInitializer::instance.Get())
    gate->InitLaunchedEvent.Subscribe(this, &GameEvents::OnSDKInitLaunched);
}

void GameEvents::OnSDKInitLaunched() { StartRoutine(SendLaunchEvent()); }

engine::Routine GameEvents::SendLaunchEvent() {
  co_await engine::NextFrame{};
  // The launch event alone does not show that the SDKs are ready, so their state is polled before
  // the facade is used.
  co_await engine::WaitUntil{[] { return SDKInitializer::SDKsInitialized(); }};
  korval::Korval::Instance()->ANALYTICS_CustomEvent(
      "GameLaunched", korval::ValueMap{{"FirstLaunch", std::string(TrueFalse(GameVersionHandler::GetVersionInfo().firstInstall))}});
}

void GameEvents::LogLevelStarted() {
  if (!instance) return;
  korval::Korval::Instance()->ANALYTICS_ProgressionEvents().LevelStart(ActiveLevel());
}

void GameEvents::LogPlayerDeath() {
  if (!instance) return;
  korval::Korval::Instance()->ANALYTICS_CustomEvent("PlayerDeath", korval::ValueMap{{"Level", std::to_string(ActiveLevel())}});
}

// ---- AdsEventManager ----

void AdsEventManager::Awake() {
  MonoSingleton::Awake();
  if (IsStray()) return;
  // Looks on its own object, so both components must sit together; without an AdsManager there, no
  // ad result is forwarded.
  if (auto* ads = GetComponent<AdsIntegration::AdsManager>())
    ads->AdResultConfirmedEvent.Subscribe(this, &AdsEventManager::OnAdResultConfirmed);
}

void AdsEventManager::OnAdResultConfirmed(const AdRequest& request, AdResult result) { Analytics::LogAdResult(request, result); }

}  // namespace game

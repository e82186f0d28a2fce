/*
 * Takes ad requests from game code, passes them to a provider and delivers the outcome on the main
 * thread. ShowAd reserves the handler of the ad's type and calls the provider; the provider's
 * report, from whatever thread, just stores a result and sets a flag. The next Update finds the
 * flag, runs the requester's callback, raises the confirmed event, takes the haptics back and
 * resets the audio. Each type has one handler, so a second request of a type still pending fails
 * at once. The tallies are static and outlive any one manager.
 */
#include "game/ads/ads_manager.h"

#include <array>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/static_state.h"
#include "game/ads/ads_logger.h"
#include "game/audio/global_audio_manager.h"
#include "game/audio/haptic_manager.h"

namespace game::AdsIntegration {
namespace {
std::array<AdsManager::Tally, 2>& Tallies() {
  static std::array<AdsManager::Tally, 2>* tallies = [] {
    // The registered function assigns into the same storage, so references returned by TallyOf
    // stay valid and read the new counts.
    engine::StaticState::Register("game.AdsManager.tallies", [] { Tallies() = {}; });
    return new std::array<AdsManager::Tally, 2>{};
  }();
  return *tallies;
}
void Count(AdType type, AdResult result) {
  if (size_t(type) >= Tallies().size()) return;
  (result == AdResult::Success ? Tallies()[size_t(type)].succeeded : Tallies()[size_t(type)].failed)++;
}
}  // namespace

const AdsManager::Tally& AdsManager::TallyOf(AdType type) {
  static const Tally none;
  return size_t(type) < Tallies().size() ? Tallies()[size_t(type)] : none;
}

// ---- AdHandler ----

void AdsManager::AdHandler::Prepare(AdResultDelegate callback, const AdRequest& request, const engine::Object* owner) {
  lastCallback = std::move(callback);
  lastRequest = request;
  owner_ = const_cast<engine::Object*>(owner);
  // An owner destroyed later and an owner never given both read as none in owner_; this flag lets
  // TryHandle tell them apart.
  hasOwner_ = owner != nullptr;
  prepared = true;
}

void AdsManager::AdHandler::SetResultForHandling(AdResult result) {
  // The result goes first and the flag second, with release order: paired with the acquire load in
  // TryHandle, whoever sees the flag also sees the result.
  lastResult.store(result, std::memory_order_relaxed);
  shouldHandle.store(true, std::memory_order_release);
}

bool AdsManager::AdHandler::TryHandle() {
  if (!shouldHandle.load(std::memory_order_acquire)) return false;
  shouldHandle.store(false, std::memory_order_relaxed);
  prepared = false;
  const AdResult result = lastResult.load(std::memory_order_relaxed);
  // Moved to a local before the call, so a Prepare made from within the callback does not replace
  // the function that is running.
  AdResultDelegate callback = std::move(lastCallback);
  lastCallback = nullptr;
  Count(adType, result);
  // A requester destroyed while its ad played hears nothing; the type is free all the same.
  if (callback && (!hasOwner_ || owner_)) callback(result);
  AdsLogger::Log("Ad result handled: " + AdTypeName(adType) + ", " + AdResultName(result));
  return true;
}

// ---- AdsManager ----

void AdsManager::Awake() {
  MonoSingleton::Awake();
  // Returns before subscribing, so a stray neither listens to a provider nor is kept across scene
  // loads.
  if (IsStray()) return;
  provider = GetComponent<IAdsIntegrationProvider>();
  if (provider)
    subscription_ = provider->AdFinishedEvent_ThreadUnsafe.Subscribe(
        [this](AdType type, AdResult result) { OnAdFinished_ThreadUnsafe(type, result); });
  else
    AdsLogger::Log("No ads provider beside the AdsManager on '" + gameObject()->name() + "'; every ad request will fail");
  engine::Object::DontDestroyOnLoad(gameObject());
}

void AdsManager::OnDestroy() {
  // Waits for a report under way on another thread, so none reaches a manager that is gone.
  if (provider && subscription_) provider->AdFinishedEvent_ThreadUnsafe.Unsubscribe(subscription_);
  // Zero stands for no subscription, as the event's ids start at 1.
  subscription_ = 0;
}

void AdsManager::ShowAd(const AdRequest& request, AdResultDelegate callback) { ShowAd(request, nullptr, std::move(callback)); }

void AdsManager::ShowAd(const AdRequest& request, const engine::Object* owner, AdResultDelegate callback) {
  // Counted before the outcome is known, so a refused request adds one here and one to failed.
  if (size_t(request.adType) < Tallies().size()) ++Tallies()[size_t(request.adType)].requested;
  AdsManager* manager = instance.Get();
  // Without a manager the requester hears Success within this call, whereas a manager without a
  // provider answers Fail.
  if (!manager) {
    AdsLogger::Log("AdsManager instance is null, assuming success.");
    Count(request.adType, AdResult::Success);
    if (callback) callback(AdResult::Success);
    return;
  }
  const RequestOutcome outcome = manager->ShowAdInternal(request, std::move(callback), owner);
  // After Sent, TriggerAdEvent takes the haptics back on delivery. After Busy, the delivery of the
  // ad already pending does so.
  HapticManager::ReleaseHaptic();
  // No ad will play and no delivery will come to take the haptics back: take them back now.
  if (outcome == RequestOutcome::Refused) HapticManager::InitilaizeHaptic();
}

void AdsManager::SetBanner(bool active) {
  AdsManager* manager = instance.Get();
  if (!manager) {
    AdsLogger::Log("AdsManager instance is null, ignoring banner request.");
    return;
  }
  if (manager->provider) manager->provider->SetBanner(active);
}

engine::Connection AdsManager::SubscribeAdResultConfirmedCallback(AdResultConfirmedDelegate callback) {
  AdsManager* manager = instance.Get();
  // Without a manager the callback is dropped and the caller gets a default Connection; a manager
  // made later does not know of it.
  return manager ? manager->AdResultConfirmedEvent.Subscribe(std::move(callback)) : engine::Connection{};
}

void AdsManager::UnsubscribeAdResultConfirmedCallback(engine::Connection connection) {
  if (AdsManager* manager = instance.Get()) manager->AdResultConfirmedEvent.Unsubscribe(connection);
}

AdsManager::AdHandler* AdsManager::GetAdHandler(AdType adType) {
  switch (adType) {
    case AdType::Interstitial: return &interstitialHandler;
    case AdType::Rewarded: return &rewardedHandler;
  }
  return nullptr;
}

AdsManager::RequestOutcome AdsManager::ShowAdInternal(const AdRequest& request, AdResultDelegate callback,
                                                      const engine::Object* owner) {
  // Answers the requester before ShowAd returns. It uses `callback` by reference, so it must not
  // be called once Prepare has taken the callback.
  auto refuse = [&](RequestOutcome outcome, const std::string& why) {
    AdsLogger::Log(why);
    Count(request.adType, AdResult::Fail);
    if (callback) callback(AdResult::Fail);
    return outcome;
  };
  AdHandler* handler = GetAdHandler(request.adType);
  if (!handler) return refuse(RequestOutcome::Refused, "Unknown ad type " + AdTypeName(request.adType) + ", the request fails");
  if (!handler->IsAvailable())
    return refuse(RequestOutcome::Busy, "Ad is already processing, can't show it yet: " + AdTypeName(request.adType));
  if (!provider) return refuse(RequestOutcome::Refused, "No ads provider, the request fails: " + AdTypeName(request.adType));
  // Prepare must come before the provider call, since a report may arrive from another thread
  // before ShowAd returns, and the handler must hold its callback by then.
  handler->Prepare(std::move(callback), request, owner);
  provider->ShowAd(request);
  AdsLogger::Log("Sent ad request to provider: " + AdTypeName(request.adType) + ", " + request.rwItem);
  return RequestOutcome::Sent;
}

// Runs on the thread that raised the event and under the event's lock, so it does no more than set
// the handler's atomics. A type without a handler is ignored.
void AdsManager::OnAdFinished_ThreadUnsafe(AdType adType, AdResult adResult) {
  if (AdHandler* handler = GetAdHandler(adType)) handler->SetResultForHandling(adResult);
}

void AdsManager::Update() {
  // The requester's callback runs inside TryHandle, so it comes before the listeners of the
  // confirmed event.
  if (interstitialHandler.TryHandle()) TriggerAdEvent(interstitialHandler);
  if (rewardedHandler.TryHandle()) TriggerAdEvent(rewardedHandler);
}

void AdsManager::TriggerAdEvent(AdHandler& handler) {
  // Raised even when the requester is gone: the owner check in TryHandle holds back just its
  // callback.
  AdResultConfirmedEvent.Raise(handler.lastRequest, handler.lastResult.load(std::memory_order_relaxed));
  HapticManager::InitilaizeHaptic();
  if (GlobalAudioManager* audio = GlobalAudioManager::instance.Get()) audio->ResetAudioSettings();
  else engine::Debug::LogWarning("AdsIntegration | no GlobalAudioManager, the audio output is not reset after the ad");
}

}  // namespace game::AdsIntegration

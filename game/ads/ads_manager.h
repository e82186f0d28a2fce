#pragma once
// The one place the game asks for ads. Haptics are handed over with every request. A request for a
// type that is busy fails at once (the ad in progress takes the haptics back when it is delivered);
// one that no ad can serve (no provider, no such type) fails at once and takes them back. Otherwise
// it goes to the provider beside the manager, and the provider's report (from any thread) is
// delivered on the main thread in the next frame step: the requester's callback, then
// AdResultConfirmedEvent, then haptics are taken back and the audio output is reset. The manager
// survives scene loads.
#include <atomic>
#include <cstdint>

#include "engine/core/event.h"
#include "foundation/singletons/mono_singleton.h"
#include "game/ads/ads_integration_provider.h"

namespace game::AdsIntegration {

class AdsManager : public zelto::MonoSingleton<AdsManager> {
  ENGINE_OBJECT(AdsManager, zelto::MonoSingleton<AdsManager>)
 public:
  // One per ad type. The report's result and flag are written on the provider's thread: the result
  // first, then the flag with release; the frame step reads the flag with acquire, then the result.
  class AdHandler {
   public:
    explicit AdHandler(AdType type) : adType(type) {}
    [[nodiscard]] bool IsAvailable() const { return !prepared; }
    // `owner`: when given, the callback is dropped if that object is gone by the time of delivery.
    void Prepare(AdResultDelegate callback, const AdRequest& request, const engine::Object* owner);
    void SetResultForHandling(AdResult result);  // any thread
    // Main thread: frees the type and calls the callback when a report waits; true when it did.
    bool TryHandle();

    const AdType adType;
    AdRequest lastRequest;
    std::atomic<AdResult> lastResult{AdResult::Fail};
    std::atomic<bool> shouldHandle{false};
    bool prepared = false;
    AdResultDelegate lastCallback;

   private:
    engine::Ref<engine::Object> owner_;
    bool hasOwner_ = false;
  };

  engine::Event<const AdRequest&, AdResult> AdResultConfirmedEvent;

  // Without an AdsManager every request succeeds at once, after a log line.
  static void ShowAd(const AdRequest& request, AdResultDelegate callback);
  static void ShowAd(const AdRequest& request, const engine::Object* owner, AdResultDelegate callback);
  static void SetBanner(bool active);
  // On the manager's AdResultConfirmedEvent; without an AdsManager nothing is subscribed (the
  // connection is empty) and unsubscribing does nothing.
  static engine::Connection SubscribeAdResultConfirmedCallback(AdResultConfirmedDelegate callback);
  static void UnsubscribeAdResultConfirmedCallback(engine::Connection connection);

  // Sent: the provider has it. Busy: refused, the ad in progress keeps the type. Refused: no
  // provider or no such type, so no ad will play.
  enum class RequestOutcome { Sent, Busy, Refused };
  RequestOutcome ShowAdInternal(const AdRequest& request, AdResultDelegate callback, const engine::Object* owner = nullptr);
  void OnAdFinished_ThreadUnsafe(AdType adType, AdResult adResult);  // any thread
  [[nodiscard]] AdHandler* GetAdHandler(AdType adType);
  [[nodiscard]] IAdsIntegrationProvider* Provider() const { return provider; }

  void Awake() override;
  void Update() override;
  void OnDestroy() override;

  // Deliveries since start-up, for the run summary: per type, successes and failures.
  struct Tally {
    int requested = 0;
    int succeeded = 0;
    int failed = 0;
  };
  [[nodiscard]] static const Tally& TallyOf(AdType type);

 private:
  void TriggerAdEvent(AdHandler& handler);

  AdHandler interstitialHandler{AdType::Interstitial};
  AdHandler rewardedHandler{AdType::Rewarded};
  IAdsIntegrationProvider* provider = nullptr;
  uint64_t subscription_ = 0;
};

}  // namespace game::AdsIntegration

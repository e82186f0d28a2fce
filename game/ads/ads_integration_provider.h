#pragma once
// The contract of an ads provider, and the event through which it reports finished ads.
#include <cstdint>
#include <mutex>
#include <utility>
#include <vector>

#include "game/ads/ad_types.h"

namespace game::AdsIntegration {

// A provider's report event. Raising, subscribing and unsubscribing are safe from any thread; once
// Unsubscribe returns, that handler is not called again (a raise under way elsewhere is waited for).
// Handlers must be quick and must not block on the main thread.
class AdFinishedEvent {
 public:
  uint64_t Subscribe(IntegrationAdResultDelegate handler);
  void Unsubscribe(uint64_t id);
  void Raise(AdType adType, AdResult adResult);
  [[nodiscard]] bool HasSubscribers() const;

 private:
  mutable std::recursive_mutex mutex_;
  std::vector<std::pair<uint64_t, IntegrationAdResultDelegate>> handlers_;
  uint64_t next_ = 1;
};

class IAdsIntegrationProvider {
 public:
  virtual ~IAdsIntegrationProvider() = default;
  // Start showing an ad; the outcome comes later, exactly once, through AdFinishedEvent_ThreadUnsafe.
  virtual void ShowAd(const AdRequest& request) = 0;
  virtual void SetBanner(bool active) = 0;

  AdFinishedEvent AdFinishedEvent_ThreadUnsafe;
};

}  // namespace game::AdsIntegration

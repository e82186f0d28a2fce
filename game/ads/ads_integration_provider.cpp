#include "game/ads/ads_integration_provider.h"

#include <algorithm>

namespace game::AdsIntegration {

uint64_t AdFinishedEvent::Subscribe(IntegrationAdResultDelegate handler) {
  std::lock_guard lock(mutex_);
  handlers_.emplace_back(next_, std::move(handler));
  return next_++;
}

void AdFinishedEvent::Unsubscribe(uint64_t id) {
  std::lock_guard lock(mutex_);
  std::erase_if(handlers_, [id](const auto& h) { return h.first == id; });
}

void AdFinishedEvent::Raise(AdType adType, AdResult adResult) {
  // Held while calling, so an Unsubscribe on another thread waits until the handlers are done.
  std::lock_guard lock(mutex_);
  const auto handlers = handlers_;  // a handler may unsubscribe itself
  for (const auto& [id, handler] : handlers)
    if (handler) handler(adType, adResult);
}

bool AdFinishedEvent::HasSubscribers() const {
  std::lock_guard lock(mutex_);
  return !handlers_.empty();
}

}  // namespace game::AdsIntegration

#pragma once
// A callback list of a partner SDK. Unlike the engine's events it may be raised from any thread:
// the handlers of the moment are copied under a lock and called outside it, on the raising thread.
#include <cstdint>
#include <functional>
#include <mutex>
#include <utility>
#include <vector>

namespace partners {

template <class... Args>
class PartnerEvent {
 public:
  using Handler = std::function<void(Args...)>;

  uint64_t Subscribe(Handler handler) {
    std::lock_guard lock(mutex_);
    handlers_.push_back({++nextId_, std::move(handler)});
    return nextId_;
  }
  void Unsubscribe(uint64_t id) {
    std::lock_guard lock(mutex_);
    std::erase_if(handlers_, [id](const auto& e) { return e.first == id; });
  }
  void Raise(const Args&... args) const {
    std::vector<std::pair<uint64_t, Handler>> now;
    {
      std::lock_guard lock(mutex_);
      now = handlers_;
    }
    for (const auto& e : now) e.second(args...);
  }
  [[nodiscard]] size_t SubscriberCount() const {
    std::lock_guard lock(mutex_);
    return handlers_.size();
  }
  void Clear() {
    std::lock_guard lock(mutex_);
    handlers_.clear();
  }

 private:
  mutable std::mutex mutex_;
  std::vector<std::pair<uint64_t, Handler>> handlers_;
  uint64_t nextId_ = 0;
};

}  // namespace partners

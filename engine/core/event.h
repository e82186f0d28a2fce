#pragma once
// Multicast events. Raising calls the handlers subscribed at that moment, in subscription order:
// one added during a raise waits for the next raise, one removed during a raise is still called
// by that raise. A handler whose owner object was destroyed is skipped. A handler that throws
// ends that raise and the error reaches the raiser. Main thread only: other threads post through
// the MainThreadQueue.
#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/core/handler_key.h"
#include "engine/core/object.h"

namespace engine {

// Raises since start-up, for the run summary.
struct EventStats {
  static inline uint64_t raised = 0;
};

// Names one subscription; Unsubscribe with it.
struct Connection {
  uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
};

template <class... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;

  Event() = default;
  Event(const Event&) = delete;
  Event& operator=(const Event&) = delete;

  Connection Subscribe(Handler handler) { return Add(std::move(handler), nullptr, {}); }

  // A handler that lives as long as `owner`; skipped once the owner is destroyed.
  Connection Subscribe(const Object* owner, Handler handler) { return Add(std::move(handler), owner, {}); }

  // A member handler; Unsubscribe(owner, method) removes it again (the latest such subscription).
  template <class T>
  Connection Subscribe(T* owner, void (T::*method)(Args...)) {
    return Add([owner, method](Args... args) { (owner->*method)(std::forward<Args>(args)...); },
               HandlerOwner(owner), HandlerKey::Of(owner, method));
  }
  template <class T>
  void Unsubscribe(T* owner, void (T::*method)(Args...)) {
    Key key = HandlerKey::Of(owner, method);
    for (size_t i = slots_.size(); i-- > 0;) {
      Slot& s = *slots_[i];
      if (!s.removedAt && s.key == key) {
        Remove(s);
        return;
      }
    }
  }

  void Unsubscribe(Connection connection) {
    for (auto& s : slots_)
      if (s->id == connection.id && !s->removedAt) {
        Remove(*s);
        return;
      }
  }

  void Raise(Args... args) {
    ++EventStats::raised;
    if (slots_.empty()) return;
    const uint64_t start = ++counter_;
    const size_t n = slots_.size();
    ++depth_;
    struct Guard {
      Event* e;
      ~Guard() {
        if (--e->depth_ == 0) e->Compact();
      }
    } guard{this};
    for (size_t i = 0; i < n; ++i) {
      Slot* s = slots_[i].get();
      if (s->removedAt && s->removedAt < start) continue;
      if (s->hasOwner && s->owner.IsNone()) continue;
      s->handler(args...);
    }
  }
  void operator()(Args... args) { Raise(args...); }

  [[nodiscard]] bool HasSubscribers() const {
    for (auto& s : slots_)
      if (!s->removedAt && !(s->hasOwner && s->owner.IsNone())) return true;
    return false;
  }
  [[nodiscard]] size_t SubscriberCount() const {
    size_t n = 0;
    for (auto& s : slots_) n += (!s->removedAt && !(s->hasOwner && s->owner.IsNone())) ? 1 : 0;
    return n;
  }
  void Clear() {
    for (auto& s : slots_)
      if (!s->removedAt) s->removedAt = ++counter_;
    if (depth_ == 0) Compact();
  }

 private:
  using Key = HandlerKey;
  struct Slot {
    uint64_t id = 0;
    Handler handler;
    RefBase owner;
    bool hasOwner = false;
    Key key;
    uint64_t removedAt = 0;
  };


  Connection Add(Handler handler, const Object* owner, Key key) {
    auto s = std::make_unique<Slot>();
    s->id = ++nextId_;
    s->handler = std::move(handler);
    s->hasOwner = owner != nullptr;
    s->owner.Set(owner);
    s->key = key;
    Connection c{s->id};
    slots_.push_back(std::move(s));
    return c;
  }
  void Remove(Slot& s) {
    if (s.removedAt) return;
    s.removedAt = ++counter_;
    if (depth_ == 0) Compact();
  }
  void Compact() {
    std::erase_if(slots_, [](const std::unique_ptr<Slot>& s) { return s->removedAt != 0; });
  }

  std::vector<std::unique_ptr<Slot>> slots_;
  uint64_t counter_ = 0;
  uint64_t nextId_ = 0;
  int depth_ = 0;
};

}  // namespace engine

#pragma once
// A list of handlers in the facade's registry. Integrations append; a handler is never removed,
// so one registered twice is called twice. Invoke calls them in registration order and skips
// absent entries (an empty function) and handlers whose owner object was destroyed. A handler that
// throws ends the dispatch and the error reaches the caller. Main thread only.
#include <deque>
#include <functional>
#include <type_traits>

#include "engine/core/object.h"

namespace korval {

template <class Sig>
class ActionList;

// Signature form, as Slot: ActionList<void(int level)>. The boot walks its lists of routine hooks
// with LiveAt, since it runs each routine to its end.
template <class R, class... Args>
class ActionList<R(Args...)> {
 public:
  using Handler = std::function<R(Args...)>;

  void Add(Handler handler) { entries_.push_back({std::move(handler), {}, false}); }
  // A handler that lives as long as `owner`.
  void Add(const engine::Object* owner, Handler handler) {
    entries_.push_back({std::move(handler), engine::RefBase(owner), owner != nullptr});
  }
  // A member handler; when T is an engine object it is also the owner.
  template <class T>
  void Add(T* owner, R (T::*method)(Args...)) {
    const engine::Object* object = nullptr;
    if constexpr (std::is_base_of_v<engine::Object, T>) object = owner;
    Add(object, Handler([owner, method](Args... args) -> R { return (owner->*method)(std::forward<Args>(args)...); }));
  }

  // Handlers added during the dispatch wait for the next one.
  void Invoke(Args... args) const {
    for (size_t i = 0, n = entries_.size(); i < n; ++i) {
      const Entry& e = entries_[i];  // a deque keeps it in place while handlers append
      if (!e.handler || (e.hasOwner && e.owner.IsNone())) continue;
      e.handler(args...);
    }
  }

  // The entry at `index` if it would be called now, else null (absent, or its owner destroyed).
  [[nodiscard]] const Handler* LiveAt(size_t index) const {
    const Entry& e = entries_.at(index);
    return !e.handler || (e.hasOwner && e.owner.IsNone()) ? nullptr : &e.handler;
  }

  [[nodiscard]] size_t size() const { return entries_.size(); }
  [[nodiscard]] bool empty() const { return entries_.empty(); }
  void Clear() { entries_.clear(); }

 private:
  struct Entry {
    Handler handler;
    engine::RefBase owner;
    bool hasOwner;
  };
  std::deque<Entry> entries_;
};

}  // namespace korval

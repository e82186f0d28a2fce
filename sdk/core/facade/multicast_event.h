#pragma once
// A multicast event with the value semantics of a delegate: Snapshot() takes the subscribers of
// the moment, and raising that snapshot later calls exactly those, whoever joined or left since.
// Handlers whose owner object was destroyed are skipped, never called dangling. A handler that
// throws ends the raise and the error reaches the raiser. Main thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/core/handler_key.h"
#include "engine/core/object.h"

namespace korval {

struct EventConnection {
  uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
};

template <class... Args>
class MulticastEvent {
 public:
  using Handler = std::function<void(Args...)>;

 private:
  using Key = engine::HandlerKey;
  struct Entry {
    uint64_t id;
    Handler handler;
    engine::RefBase owner;
    bool hasOwner;
    Key key;
  };
  using List = std::vector<Entry>;

 public:
  // The subscribers of one moment.
  class Invocation {
   public:
    Invocation() = default;
    [[nodiscard]] bool HasSubscribers() const { return list_ && !list_->empty(); }
    void Raise(Args... args) const {
      if (!list_) return;
      for (const Entry& e : *list_) {
        if (e.hasOwner && e.owner.IsNone()) continue;
        e.handler(args...);
      }
    }

   private:
    friend class MulticastEvent;
    explicit Invocation(std::shared_ptr<const List> list) : list_(std::move(list)) {}
    std::shared_ptr<const List> list_;
  };

  EventConnection Subscribe(Handler handler) { return Add(std::move(handler), nullptr, {}); }
  EventConnection Subscribe(const engine::Object* owner, Handler handler) { return Add(std::move(handler), owner, {}); }
  template <class T>
  EventConnection Subscribe(T* owner, void (T::*method)(Args...)) {
    return Add([owner, method](Args... args) { (owner->*method)(std::forward<Args>(args)...); }, engine::HandlerOwner(owner),
               engine::HandlerKey::Of(owner, method));
  }

  // Removes the latest subscription of this method on this owner, if any.
  template <class T>
  void Unsubscribe(T* owner, void (T::*method)(Args...)) {
    const Key key = engine::HandlerKey::Of(owner, method);
    RemoveLast([&](const Entry& e) { return e.key == key; });
  }
  void Unsubscribe(EventConnection connection) {
    RemoveLast([&](const Entry& e) { return e.id == connection.id; });
  }

  [[nodiscard]] Invocation Snapshot() const { return Invocation(list_); }
  [[nodiscard]] bool HasSubscribers() const { return list_ && !list_->empty(); }
  void Raise(Args... args) const { Snapshot().Raise(args...); }
  void Clear() { list_.reset(); }

 private:

  EventConnection Add(Handler handler, const engine::Object* owner, Key key) {
    auto next = list_ ? std::make_shared<List>(*list_) : std::make_shared<List>();
    const uint64_t id = ++nextId_;
    next->push_back({id, std::move(handler), engine::RefBase(owner), owner != nullptr, key});
    list_ = std::move(next);
    return {id};
  }
  template <class Match>
  void RemoveLast(Match&& match) {
    if (!list_) return;
    for (size_t i = list_->size(); i-- > 0;) {
      if (!match((*list_)[i])) continue;
      auto next = std::make_shared<List>(*list_);
      next->erase(next->begin() + std::ptrdiff_t(i));
      list_ = next->empty() ? nullptr : std::shared_ptr<const List>(std::move(next));
      return;
    }
  }

  std::shared_ptr<const List> list_;  // never changed in place: snapshots share it
  uint64_t nextId_ = 0;
};

}  // namespace korval

#pragma once
// A multicast event with the value semantics of a delegate: Snapshot() takes the subscribers of
// the moment, and raising that snapshot later calls exactly those, whoever joined or left since.
// Handlers whose owner object was destroyed are skipped, never called dangling. A handler that
// throws ends the raise and the error reaches the raiser. Main thread only.
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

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
  struct Key {
    const void* owner = nullptr;
    unsigned char method[2 * sizeof(void*)] = {};
    bool operator==(const Key& o) const { return owner == o.owner && std::memcmp(method, o.method, sizeof method) == 0; }
  };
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
    return Add([owner, method](Args... args) { (owner->*method)(std::forward<Args>(args)...); }, AsObject(owner),
               MakeKey(owner, method));
  }

  // Removes the latest subscription of this method on this owner, if any.
  template <class T>
  void Unsubscribe(T* owner, void (T::*method)(Args...)) {
    const Key key = MakeKey(owner, method);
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
  template <class T, class M>
  static Key MakeKey(T* owner, M method) {
    static_assert(sizeof(M) <= sizeof(Key::method));
    Key k;
    k.owner = owner;
    std::memcpy(k.method, &method, sizeof(M));
    return k;
  }
  template <class T>
  static const engine::Object* AsObject(T* p) {
    if constexpr (std::is_base_of_v<engine::Object, T>) return p;
    else return nullptr;
  }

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

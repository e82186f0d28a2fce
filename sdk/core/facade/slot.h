#pragma once
// A single delegate slot of the facade's registry: the last binding wins, and it is called only
// while bound. A slot bound with an owner object reads as unbound once that owner is destroyed.
#include <functional>
#include <stdexcept>
#include <string>
#include <type_traits>

#include "engine/core/object.h"

namespace korval {

template <class Sig>
class Slot;

template <class R, class... Args>
class Slot<R(Args...)> {
 public:
  using Function = std::function<R(Args...)>;

  void Bind(Function function) { Set(std::move(function), nullptr); }
  void Bind(const engine::Object* owner, Function function) { Set(std::move(function), owner); }
  // A member function; when T is an engine object it is also the owner.
  template <class T>
  void Bind(T* owner, R (T::*method)(Args...)) {
    const engine::Object* object = nullptr;
    if constexpr (std::is_base_of_v<engine::Object, T>) object = owner;
    Set([owner, method](Args... args) -> R { return (owner->*method)(std::forward<Args>(args)...); }, object);
  }
  void Unbind() { Set(nullptr, nullptr); }

  [[nodiscard]] bool IsBound() const { return function_ && !(hasOwner_ && owner_.IsNone()); }
  explicit operator bool() const { return IsBound(); }

  // Calls the bound function. Callers test IsBound first: calling an unbound slot is a mistake.
  R Invoke(Args... args) const {
    if (!IsBound()) throw std::logic_error("Korval: a registry slot was invoked while unbound");
    return function_(std::forward<Args>(args)...);
  }

  // The bound function as a value to hand on, or an empty function when unbound. When the slot
  // has an owner, the value checks it on every call and returns R's default once it is gone.
  [[nodiscard]] Function Get() const {
    if (!IsBound()) return {};
    if (!hasOwner_) return function_;
    return [owner = owner_, function = function_](Args... args) -> R {
      if (owner.IsNone()) return R();
      return function(std::forward<Args>(args)...);
    };
  }

 private:
  void Set(Function function, const engine::Object* owner) {
    function_ = std::move(function);
    owner_.Set(owner);
    hasOwner_ = owner != nullptr;
  }
  Function function_;
  engine::RefBase owner_;
  bool hasOwner_ = false;
};

}  // namespace korval

#pragma once
// Base of the per-scene managers: the first live component of a type registers itself as that
// type's single instance; any later one is destroyed at the end of the frame.
//
// Subclasses override Awake, call MonoSingleton<T>::Awake() first, and return at once when
// IsStray() is true, so a duplicate does nothing before it is destroyed. The singleton does not
// keep its object across scene loads; a manager that must survive does that itself.
#include <string>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/static_state.h"
#include "foundation/logging/logger.h"

namespace zelto {

template <class T>
class MonoSingleton : public engine::Behaviour {
 public:
  // The registered instance, or none: a destroyed instance reads as none. Reading it never
  // creates an object.
  static inline engine::Ref<T> instance;

  void Awake() override {
    engine::StaticState::Register(std::string("MonoSingleton.") + std::string(T::StaticType().name),
                                  [] { instance = nullptr; });
    if (instance && instance.Get() != static_cast<T*>(this)) {
      const std::string text = "Duplicate singleton found for " + instance->name() +
                               ". Destroying this: " + gameObject()->name();
      Logger::Log(text, Logger::LogLevel::Warning);
      engine::Object::Destroy(gameObject());
      return;
    }
    instance = static_cast<T*>(this);
  }

  // True when this object is not the registered instance.
  [[nodiscard]] bool IsStray() const { return instance.Get() != static_cast<const T*>(this); }

 protected:
  MonoSingleton() = default;
};

}  // namespace zelto

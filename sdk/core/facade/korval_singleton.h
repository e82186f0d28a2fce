#pragma once
// Base of the facade: one instance for the whole run, made at the first access on a new object
// "<type name> (singleton)" that survives scene loads. Its creation step calls AwakeImpl.
#include <mutex>
#include <string>

#include "engine/core/component.h"
#include "engine/core/game_object.h"

namespace korval {

template <class T>
class KorvalSingleton : public engine::Behaviour {
 public:
  // The instance; the first access creates it. Concurrent first accesses get the same one. The
  // creation makes a scene object, so it belongs on the main thread. Should the object be
  // destroyed by other means, the next access makes a new one.
  static T* Instance() {
    std::lock_guard lock(Mutex());
    if (T* existing = instance_.Get()) return existing;
    auto* go = engine::GameObject::Create(std::string(T::StaticType().name) + " (singleton)");
    // Registered before its creation step runs, so code reached from AwakeImpl finds it.
    go->SetActive(false);
    T* component = go->template AddComponent<T>();
    instance_ = component;
    engine::Object::DontDestroyOnLoad(go);
    go->SetActive(true);
    return component;
  }

  // The instance if it exists, without making one.
  [[nodiscard]] static T* Existing() { return instance_.Get(); }

  void Awake() final { AwakeImpl(); }

 protected:
  KorvalSingleton() = default;
  virtual void AwakeImpl() = 0;

 private:
  static std::recursive_mutex& Mutex() {
    static std::recursive_mutex mutex;
    return mutex;
  }
  static inline engine::Ref<T> instance_;
};

}  // namespace korval

#pragma once
// Base of every engine object (game objects, components, assets) and the weak handle Ref<T>.
//
// Every live Object owns one slot of a global handle table; a slot carries a generation that
// changes when its object is destroyed, so a Ref to a destroyed object reads as none.
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/type_info.h"

namespace engine {

struct Lifecycle;

class Visitor;

class Object {
 public:
  using SelfType = Object;
  static const TypeInfo& StaticType();
  virtual const TypeInfo& GetType() const { return StaticType(); }

  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object();

  // A component's name is its game object's name.
  [[nodiscard]] virtual const std::string& name() const { return name_; }
  virtual void SetName(std::string name) { name_ = std::move(name); }

  // Stable for the object's life, never reused while any Ref could still see it.
  [[nodiscard]] uint64_t GetInstanceID() const { return (uint64_t(gen_) << 32) | slot_; }

  // Lists the serialised fields, base type's first.
  virtual void Reflect(Visitor& visitor) {}

  // Destroys at the end of the current frame (or after `delay` scaled seconds). Destroying a game
  // object destroys its children and components; destroying an asset is immediate.
  static void Destroy(Object* object, float delay = 0.0f);
  // Destroys now; for tests and engine code outside any frame traversal.
  static void DestroyImmediate(Object* object);
  // Keeps a game object (or a component's game object) across single-mode scene loads.
  static void DontDestroyOnLoad(Object* object);

  [[nodiscard]] bool IsDestroyRequested() const { return destroyRequested_; }

 protected:
  Object();

 private:
  friend class RefBase;
  friend class World;
  friend struct Lifecycle;
  uint32_t slot_ = 0;
  uint32_t gen_ = 0;
  std::string name_;
  bool destroyRequested_ = false;
};

// Untyped weak handle; slot 0 means none.
class RefBase {
 public:
  RefBase() = default;
  explicit RefBase(const Object* object) { Set(object); }
  [[nodiscard]] Object* GetObject() const;
  void Set(const Object* object);
  void Reset() { slot_ = 0; gen_ = 0; }
  [[nodiscard]] bool IsNone() const { return GetObject() == nullptr; }
  // True when the handle was set to an object at some point, live or not.
  [[nodiscard]] bool WasSet() const { return slot_ != 0; }
  friend bool operator==(const RefBase& a, const RefBase& b) { return a.GetObject() == b.GetObject(); }

 private:
  uint32_t slot_ = 0;
  uint32_t gen_ = 0;
};

// Typed weak handle: a destroyed object reads as none, exactly as a null reference would.
template <class T>
class Ref : public RefBase {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(const T* object) : RefBase(static_cast<const Object*>(object)) {}
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& other) : RefBase(static_cast<const Object*>(static_cast<T*>(other.Get()))) {}

  [[nodiscard]] T* Get() const { return static_cast<T*>(GetObject()); }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  operator T*() const { return Get(); }

  friend bool operator==(const Ref& a, std::nullptr_t) { return a.Get() == nullptr; }
  friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
  friend bool operator==(const Ref& a, const T* b) { return a.Get() == b; }
};

}  // namespace engine

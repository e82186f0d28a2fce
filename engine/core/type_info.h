#pragma once
// Run-time type information of engine objects: names for content files, factories, frame-phase masks.
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine {

class Object;
class Component;

// Frame phases a component type takes part in; a type is listed only for the phases it overrides.
enum PhaseBits : uint32_t {
  kPhaseUpdate = 1u << 0,
  kPhaseLateUpdate = 1u << 1,
  kPhaseFixedUpdate = 1u << 2,
  // Not a phase: the per-step trigger hook, which costs a call per touching pair when anyone listens.
  kHookTriggerStay = 1u << 3,
};

struct TypeInfo {
  std::string_view name;
  const TypeInfo* base = nullptr;
  Object* (*create)() = nullptr;  // null for abstract types
  uint32_t phases = 0;
  bool isComponent = false;

  [[nodiscard]] bool IsA(const TypeInfo& other) const {
    for (const TypeInfo* t = this; t; t = t->base)
      if (t == &other) return true;
    return false;
  }

  template <class T, class Base>
  static TypeInfo Make(std::string_view name, uint32_t phases) {
    TypeInfo info;
    info.name = name;
    if constexpr (!std::is_same_v<T, Base>) info.base = &Base::StaticType();
    if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>)
      info.create = []() -> Object* { return new T(); };
    info.phases = phases;
    info.isComponent = requires { typename T::ComponentBase; };
    return info;
  }
};

// Which frame steps type X overrides; evaluated inside X's own scope so private overrides count.
template <class X>
constexpr uint32_t DetectPhases() {
  if constexpr (requires { typename X::ComponentBase; }) {
    using C = typename X::ComponentBase;
    uint32_t mask = 0;
    if (!std::is_same_v<decltype(&X::Update), void (C::*)()>) mask |= kPhaseUpdate;
    if (!std::is_same_v<decltype(&X::LateUpdate), void (C::*)()>) mask |= kPhaseLateUpdate;
    if (!std::is_same_v<decltype(&X::FixedUpdate), void (C::*)()>) mask |= kPhaseFixedUpdate;
    if (!std::is_same_v<decltype(&X::OnTriggerStay), decltype(&C::OnTriggerStay)>) mask |= kHookTriggerStay;
    return mask;
  } else {
    return 0;
  }
}

// Name -> type table for content files. Each layer registers its types once at start-up.
class TypeRegistry {
 public:
  static void Add(const TypeInfo& type);
  template <class T>
  static void Add() {
    static_assert(std::is_same_v<typename T::SelfType, T>, "type lacks its own ENGINE_OBJECT line");
    Add(T::StaticType());
  }
  [[nodiscard]] static const TypeInfo* Find(std::string_view name);

  // Lower values run earlier within a frame phase; default 0.
  static void SetExecutionOrder(std::string_view typeName, int order);
  [[nodiscard]] static int ExecutionOrder(const TypeInfo& type);
};

}  // namespace engine

// Declares a class's run-time type. Place it first in the class body.
#define ENGINE_OBJECT(Type, Base)                                                    \
 public:                                                                             \
  using Super = Base;                                                                \
  using SelfType = Type;                                                             \
  static const ::engine::TypeInfo& StaticType() {                                    \
    static const ::engine::TypeInfo info =                                           \
        ::engine::TypeInfo::Make<Type, Base>(#Type, ::engine::DetectPhases<Type>());   \
    return info;                                                                     \
  }                                                                                  \
  const ::engine::TypeInfo& GetType() const override { return StaticType(); }        \
                                                                                     \
 private:

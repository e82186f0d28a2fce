#pragma once
// Named methods of component types, so content can name a method to call (a button's click in a
// scene file: {"target": {"ref": 5}, "method": "Hide"}). A type registers the methods it offers
// once at start-up; a lookup also finds the methods of its base types.
#include <string>
#include <string_view>

#include "engine/core/reflect.h"
#include "engine/core/type_info.h"

namespace engine {

class Component;

class MethodRegistry {
 public:
  using Invoker = void (*)(Component*);

  template <class T, void (T::*Method)()>
  static void Add(std::string_view name) {
    Add(T::StaticType(), name, [](Component* c) { (static_cast<T*>(c)->*Method)(); });
  }
  static void Add(const TypeInfo& type, std::string_view name, Invoker invoker);
  // The method of `type` or of one of its bases; null when there is none.
  [[nodiscard]] static Invoker Find(const TypeInfo& type, std::string_view name);
};

// A call written in content: a component and the name of one of its registered methods. Reading
// one whose method the target does not offer is a content error.
struct PersistentCall {
  Ref<Component> target;
  std::string method;

  // Calls it; nothing when the target is gone.
  void Invoke() const;

  void Reflect(Visitor& v);
};

}  // namespace engine

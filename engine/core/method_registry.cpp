/*
 * Lets content call component methods by name: a table maps a type and method name to an invoker,
 * and PersistentCall looks its target's method up there.
 */
#include "engine/core/method_registry.h"

#include <map>
#include <utility>

#include "engine/core/component.h"

namespace engine {
namespace {

// Written at start-up only, like the type registry.
std::map<std::pair<const TypeInfo*, std::string>, MethodRegistry::Invoker, std::less<>>& Methods() {
  static std::map<std::pair<const TypeInfo*, std::string>, MethodRegistry::Invoker, std::less<>> methods;
  return methods;
}

}  // namespace

void MethodRegistry::Add(const TypeInfo& type, std::string_view name, Invoker invoker) {
  // Adding the same type and name again replaces the earlier invoker.
  Methods()[{&type, std::string(name)}] = invoker;
}

MethodRegistry::Invoker MethodRegistry::Find(const TypeInfo& type, std::string_view name) {
  // Walks from the type to its bases, so a derived type's entry wins over an inherited one.
  for (const TypeInfo* t = &type; t; t = t->base)
    if (auto it = Methods().find(std::make_pair(t, std::string(name))); it != Methods().end()) return it->second;
  return nullptr;
}

void PersistentCall::Invoke() const {
  Component* component = target.Get();
  if (!component) return;
  if (MethodRegistry::Invoker invoker = MethodRegistry::Find(component->GetType(), method)) invoker(component);
}

void PersistentCall::Reflect(Visitor& v) {
  v.Field("target", target);
  v.Field("method", method);
  // Checked after both fields are visited, so a misspelt method fails here; Invoke would silently
  // do nothing.
  if (target && !MethodRegistry::Find(target->GetType(), method))
    throw ContentError("'" + std::string(target->GetType().name) + "' has no method '" + method +
                       "' that content may call");
}

}  // namespace engine

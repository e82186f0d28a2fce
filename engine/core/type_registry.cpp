/*
 * Maps type names to their TypeInfo and, in a second table, to execution orders, so an order can
 * be set before its type is added.
 */
#include <map>
#include <string>

#include "engine/core/log.h"
#include "engine/core/type_info.h"

namespace engine {
namespace {
struct Registry {
  std::map<std::string, const TypeInfo*, std::less<>> types;
  std::map<std::string, int, std::less<>> orders;
};
Registry& R() {
  static Registry r;
  return r;
}
}  // namespace

void TypeRegistry::Add(const TypeInfo& type) {
  auto [it, inserted] = R().types.emplace(std::string(type.name), &type);
  if (!inserted && it->second != &type)
    Debug::LogError("Two types share the name '" + std::string(type.name) + "'; content names the first");
}

const TypeInfo* TypeRegistry::Find(std::string_view name) {
  auto it = R().types.find(name);
  return it == R().types.end() ? nullptr : it->second;
}

void TypeRegistry::SetExecutionOrder(std::string_view typeName, int order) {
  R().orders[std::string(typeName)] = order;
}

// The nearest type with an order wins: with 10 set on a base and nothing on the derived type, the
// derived type gets 10.
int TypeRegistry::ExecutionOrder(const TypeInfo& type) {
  for (const TypeInfo* t = &type; t; t = t->base) {
    auto it = R().orders.find(t->name);
    if (it != R().orders.end()) return it->second;
  }
  return 0;
}

}  // namespace engine

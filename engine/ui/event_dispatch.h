#pragma once
// Engine-internal: finding and calling pointer-event handlers.
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/world.h"

namespace engine::ui_detail {

template <class I>
bool HasHandler(const GameObject* go) {
  for (auto& c : go->components())
    if (c->isActiveAndEnabled() && dynamic_cast<I*>(c.get())) return true;
  return false;
}

// The nearest object from `go` up through its parents with an active handler of I, or null.
template <class I>
GameObject* FindHandler(GameObject* go) {
  for (Transform* t = go ? go->transform() : nullptr; t; t = t->parent())
    if (HasHandler<I>(t->gameObject())) return t->gameObject();
  return nullptr;
}

// Calls `f` on every active handler of I on `go`; an error from one is logged and the rest go on.
template <class I, class F>
void Send(GameObject* go, const char* hook, F&& f) {
  if (!go) return;
  std::vector<Ref<Component>> targets;
  for (auto& c : go->components())
    if (c->isActiveAndEnabled() && dynamic_cast<I*>(c.get())) targets.emplace_back(c.get());
  for (auto& r : targets)
    if (Component* c = r.Get(); c && c->isActiveAndEnabled()) World::Call(c, hook, [&] { f(*dynamic_cast<I*>(c)); });
}

}  // namespace engine::ui_detail

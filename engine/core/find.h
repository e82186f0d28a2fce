/*
 * Finds components by type across the loaded scenes, either all of them or the first, skipping
 * objects inactive in the hierarchy unless asked otherwise.
 */
#pragma once
// Look-ups across every loaded scene (the kept scene included), in scene and creation order.
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/world.h"

namespace engine {

template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
  std::vector<T*> out;
  for (Scene* s : World::LoadedScenes(true))
    s->ForEachObject([&](GameObject* go) {
      if (includeInactive || go->activeInHierarchy()) go->GetComponents<T>(out);
    });
  return out;
}

template <class T>
T* FindObjectOfType(bool includeInactive = false) {
  for (Scene* s : World::LoadedScenes(true)) {
    T* found = nullptr;
    s->ForEachObject([&](GameObject* go) {
      // The walk goes on after a match, so `!found` preserves the first one; an object without a T
      // leaves the search open.
      if (!found && (includeInactive || go->activeInHierarchy())) found = go->GetComponent<T>();
    });
    if (found) return found;
  }
  return nullptr;
}

}  // namespace engine

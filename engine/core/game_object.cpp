/*
 * Implements game objects mostly by handing work to World, which creates and activates them and
 * adds their components. The static finders walk the loaded scenes, and Reflect() exposes the
 * object's own serialised fields to a visitor.
 */
#include "engine/core/game_object.h"

#include "engine/core/log.h"
#include "engine/core/reflect.h"
#include "engine/core/scene.h"
#include "engine/core/world.h"

namespace engine {

GameObject* GameObject::Create(std::string name, Scene* scene) {
  return Create(std::move(name), Transform::StaticType(), scene);
}

GameObject* GameObject::Create(std::string name, const TypeInfo& transformType, Scene* scene) {
  GameObject* go = World::NewGameObject(std::move(name), transformType, scene);
  // In a scene that is not loaded yet, the new object is returned without being activated.
  if (go->scene_->isLoaded()) World::Activate({go});
  return go;
}

GameObject::~GameObject() = default;

void GameObject::SetActive(bool active) { World::SetActive(this, active); }

void GameObject::SetLayer(int layer) {
  if (layer < 0 || layer > 31) {
    Debug::LogError("Layer " + std::to_string(layer) + " of '" + name() + "' is outside 0..31; left at " +
                    std::to_string(layer_));
    return;
  }
  layer_ = layer;
  World::LayerChanged();
}

Component* GameObject::AddComponent(const TypeInfo& type) { return World::AddComponent(this, type); }

GameObject* GameObject::Find(std::string_view name) {
  for (Scene* s : World::LoadedScenes(true)) {
    GameObject* found = nullptr;
    s->ForEachObject([&](GameObject* go) {
      // Only active objects with exactly this name match; the first in scene order wins.
      if (!found && go->activeInHierarchy() && go->name() == name) found = go;
    });
    if (found) return found;
  }
  return nullptr;
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
  for (Scene* s : World::LoadedScenes(true)) {
    GameObject* found = nullptr;
    s->ForEachObject([&](GameObject* go) {
      if (!found && go->activeInHierarchy() && go->tag() == tag) found = go;
    });
    if (found) return found;
  }
  return nullptr;
}

void GameObject::Reflect(Visitor& v) {
  std::string n = name();
  v.Field("name", n);
  // The visitor works on a copy, so a name it read in is stored here; one that only writes out
  // puts the same name back.
  SetName(std::move(n));
  // Visited directly, so a value read in does not pass through SetActive() or SetLayer().
  v.Field("active", activeSelf_);
  v.Field("layer", layer_);
  v.Field("tag", tag_);
}

}  // namespace engine

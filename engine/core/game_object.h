#pragma once
// Game objects: a name, an active flag, a layer, a tag, a transform and components.
// The scene owns its game objects; a game object owns its components.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"

namespace engine {

struct Lifecycle;

class Scene;

class GameObject final : public Object {
  ENGINE_OBJECT(GameObject, Object)
 public:
  // Creates an object in the active scene (or `scene`); it is awake and enabled at once when active.
  static GameObject* Create(std::string name = "GameObject", Scene* scene = nullptr);
  // Same, with a transform of another type (a RectTransform for UI).
  static GameObject* Create(std::string name, const TypeInfo& transformType, Scene* scene = nullptr);

  ~GameObject() override;

  [[nodiscard]] Transform* transform() const { return transform_; }
  [[nodiscard]] Scene* scene() const { return scene_; }

  [[nodiscard]] bool activeSelf() const { return activeSelf_; }
  [[nodiscard]] bool activeInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);

  [[nodiscard]] int layer() const { return layer_; }
  void SetLayer(int layer);  // 0..31
  [[nodiscard]] const std::string& tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  [[nodiscard]] bool CompareTag(std::string_view tag) const { return tag_ == tag; }

  template <class T>
  T* AddComponent() {
    static_assert(std::is_same_v<typename T::SelfType, T>, "type lacks its own ENGINE_OBJECT line");
    return static_cast<T*>(AddComponent(T::StaticType()));
  }
  Component* AddComponent(const TypeInfo& type);

  [[nodiscard]] const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  // Look-ups. T may be any class a component derives from (interfaces included).
  template <class T>
  T* GetComponent() const {
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
  }
  template <class T>
  void GetComponents(std::vector<T*>& out) const {
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
  }
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const;
  template <class T>
  T* GetComponentInParent(bool includeInactive = false) const;
  template <class T>
  void GetComponentsInParent(std::vector<T*>& out, bool includeInactive = false) const;

  // Visits this object and its descendants depth-first, parent before children.
  template <class F>
  void ForEachInHierarchy(F&& f, bool includeInactive) const;

  // First active object with this name in the loaded scenes, or none.
  static GameObject* Find(std::string_view name);
  static GameObject* FindWithTag(std::string_view tag);

  void Reflect(Visitor& visitor) override;

 private:
  friend class World;
  friend struct Lifecycle;
  friend class Transform;
  GameObject() = default;

  Transform* transform_ = nullptr;
  Scene* scene_ = nullptr;
  size_t sceneIndex_ = 0;
  std::vector<std::unique_ptr<Component>> components_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;  // false until the object is in a live scene
  bool live_ = false;               // in a running scene (templates and staged loads are not)
};

}  // namespace engine

#include "engine/core/transform.h"

namespace engine {

template <class F>
void GameObject::ForEachInHierarchy(F&& f, bool includeInactive) const {
  if (!includeInactive && !activeInHierarchy_) return;
  f(const_cast<GameObject*>(this));
  for (int i = 0, n = transform_->childCount(); i < n; ++i)
    transform_->GetChild(i)->gameObject()->ForEachInHierarchy(f, includeInactive);
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
  T* found = nullptr;
  // Depth-first, stopping at the first match.
  auto visit = [&](auto&& self, const GameObject* go) -> void {
    if (found || (!includeInactive && !go->activeInHierarchy_)) return;
    found = go->GetComponent<T>();
    for (int i = 0, n = go->transform_->childCount(); i < n && !found; ++i)
      self(self, go->transform_->GetChild(i)->gameObject());
  };
  visit(visit, this);
  return found;
}

template <class T>
void GameObject::GetComponentsInChildren(std::vector<T*>& out, bool includeInactive) const {
  ForEachInHierarchy([&](GameObject* go) { go->GetComponents<T>(out); }, includeInactive);
}

template <class T>
T* GameObject::GetComponentInParent(bool includeInactive) const {
  for (Transform* t = transform_; t; t = t->parent()) {
    GameObject* go = t->gameObject();
    if (!includeInactive && !go->activeInHierarchy_) continue;
    if (T* c = go->GetComponent<T>()) return c;
  }
  return nullptr;
}

template <class T>
void GameObject::GetComponentsInParent(std::vector<T*>& out, bool includeInactive) const {
  for (Transform* t = transform_; t; t = t->parent()) {
    GameObject* go = t->gameObject();
    if (!includeInactive && !go->activeInHierarchy_) continue;
    go->GetComponents<T>(out);
  }
}

template <class T> T* Component::GetComponent() const { return gameObject_->GetComponent<T>(); }
template <class T> T* Component::GetComponentInChildren(bool inc) const { return gameObject_->GetComponentInChildren<T>(inc); }
template <class T> T* Component::GetComponentInParent(bool inc) const { return gameObject_->GetComponentInParent<T>(inc); }
template <class T> void Component::GetComponents(std::vector<T*>& out) const { gameObject_->GetComponents<T>(out); }

}  // namespace engine

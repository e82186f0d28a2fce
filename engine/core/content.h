#pragma once
// Content: scenes, prefabs and data assets as JSON files under the content folder, and
// Instantiate, which clones a hierarchy through the same serialised fields.
//
//   build.json                   {"scenes": ["scenes/entry", ...]}        (build index = position)
//   scenes/<name>.scene.json     {"objects": [object, ...]}
//   prefabs/<name>.prefab.json   {"root": object}
//   assets/<path>.asset.json     {"type": "ItemSO", ...fields}
//
// object:  {"id": 1, "name": "Player", "active": true, "layer": 0, "tag": "Untagged",
//           "transform": {"type": "RectTransform", ...fields}, "components": [{"type": "T", "id": 2, ...fields}],
//           "children": [object, ...]}
//   or a prefab instance: {"prefab": "player", "id": 5, "name": ..., "active": ..., "transform": {...},
//           "overrides": {"Type": {...fields}, "Child/Path:Type": {...fields}}}
// reference fields: null, {"ref": id} (an object or component of the same file; an object id given
// for a component field means that object's first component of the field's type),
// {"ref": id, "path": "Child/Path"} (an object below that one, such as inside a prefab instance),
// {"asset": "items/meat"}, {"prefab": "player"} (the prefab's root, or its component).
//
// A bad file (syntax error, unknown type, unknown field, wrong field type, dangling reference)
// fails the load with one ContentError naming the file, the object and the field; nothing of it
// stays in the scene.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/game_object.h"
#include "engine/core/reflect.h"

namespace engine {

class Scene;

// Base of data assets. One shared instance per content path, so an asset is a usable map key.
class Asset : public Object {
  ENGINE_OBJECT(Asset, Object)
 public:
  // The content path ("items/meat"), empty for assets made at run time.
  [[nodiscard]] const std::string& path() const { return path_; }

  // Called by the loader once the fields are read from the asset's file; throw ContentError to fail
  // the load (the loader adds the file to the message).
  virtual void Validate() {}

 protected:
  Asset() = default;

 private:
  friend class Content;
  std::string path_;
};

class Content {
 public:
  static void SetRoot(std::filesystem::path root);
  [[nodiscard]] static const std::filesystem::path& Root();

  // Paths are relative to the root. All of these throw ContentError.
  [[nodiscard]] static std::vector<std::string> LoadBuildList();
  [[nodiscard]] static std::string SceneFile(const std::string& scenePath);  // "scenes/entry" -> "scenes/entry.scene.json"
  [[nodiscard]] static nlohmann::json ReadJson(const std::string& file);
  static void BuildScene(const nlohmann::json& doc, const std::string& file, Scene& into);

  [[nodiscard]] static Object* LoadAsset(std::string_view path);
  template <class T>
  [[nodiscard]] static T* LoadAsset(std::string_view path) {
    Object* o = LoadAsset(path);
    if (auto* t = dynamic_cast<T*>(o)) return t;
    throw ContentError("asset '" + std::string(path) + "' is a " + std::string(o->GetType().name) + ", not a " +
                       std::string(T::StaticType().name));
  }
  // Like LoadAsset, but none when the asset's file does not exist (a broken file still throws).
  template <class T>
  [[nodiscard]] static T* FindAsset(std::string_view path) {
    return AssetExists(path) ? LoadAsset<T>(path) : nullptr;
  }
  [[nodiscard]] static bool AssetExists(std::string_view path);
  // The prefab's root object: a template outside every scene, never awake.
  [[nodiscard]] static GameObject* LoadPrefab(std::string_view name);

  // Assets made by code (a material copy, say); owned here until destroyed.
  template <class T>
  static T* CreateAsset() {
    auto* t = new T();
    Adopt(t);
    return t;
  }
  static void DestroyAsset(Object* asset);

  // The serialised fields of an object (a game object with its hierarchy), for tests and debugging.
  [[nodiscard]] static nlohmann::json Dump(const Object* object);
  // Reads fields into an existing object from a JSON record, as a content file would.
  static void ReadFields(Object& target, const nlohmann::json& fields, const std::string& where);

  static void Reset();  // forgets every cached asset and prefab

 private:
  static void Adopt(Object* asset);
};

// Clones a game object and its hierarchy into the parent's scene (else the active scene):
// serialised fields are copied and references into the cloned hierarchy point at the clones;
// references outside keep their target; other fields start at their defaults. The clone's
// local pose is the original's, under `parent`. It is awake and enabled at once when active.
GameObject* Instantiate(const GameObject* original, Transform* parent = nullptr);
GameObject* Instantiate(const GameObject* original, const Vector3& position, const Quaternion& rotation,
                        Transform* parent = nullptr);
// Clones the component's game object and returns the clone's matching component.
template <class T>
T* Instantiate(const T* component, Transform* parent = nullptr) {
  const GameObject* go = component->gameObject();
  size_t index = 0;
  for (; index < go->components().size(); ++index)
    if (go->components()[index].get() == component) break;
  GameObject* clone = Instantiate(go, parent);
  return static_cast<T*>(clone->components()[index].get());
}

}  // namespace engine

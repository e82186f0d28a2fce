#pragma once
// Engine-internal: the object table, the live scenes, lifecycle dispatch and the phase lists.
// Game code uses GameObject, Component, SceneManager and Engine instead.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/scene.h"

namespace engine {

class GameObject;

// Components of one frame phase, ordered by (execution order, creation order). Components added
// while the phase runs join after it; removed ones are skipped at once.
class PhaseList {
 public:
  void Add(Component* c, uint64_t key);
  void Remove(Component* c, uint64_t key);
  // The components sit packed apart from their keys, so the walk reads one pointer per component.
  // Nothing resizes them during a walk (additions wait in added_, removals leave holes), so their
  // start and count are read once; a walk inside a walk settles only when the outer one ends.
  template <class F>
  void Run(F&& call) {
    ++walking_;
    Component* const* slots = components_.data();
    const size_t n = components_.size();
    for (size_t i = 0; i < n; ++i)
      if (Component* c = slots[i]) call(c);
    if (--walking_ == 0) Settle();
  }
  [[nodiscard]] size_t size() const;
  void Clear();

 private:
  struct Entry {
    uint64_t key;
    Component* c;
  };
  void Settle();
  std::vector<uint64_t> keys_;
  std::vector<Component*> components_;  // components_[i] has keys_[i]; null: a hole
  std::vector<Entry> added_;
  size_t holes_ = 0;
  int walking_ = 0;  // walks under way
};

class World {
 public:
  // Handle table.
  static void RegisterObject(Object* o);
  static void UnregisterObject(Object* o);
  static Object* Lookup(uint32_t slot, uint32_t gen);

  // Objects and components. A new object is staged (no lifecycle steps) until Activate.
  static GameObject* NewGameObject(std::string name, const TypeInfo& transformType, Scene* scene);
  static Component* AddComponent(GameObject* go, const TypeInfo& type);
  static void SetActive(GameObject* go, bool active);
  static void SetEnabled(Component* c, bool enabled);
  static void SetParent(Transform* child, Transform* parent);  // hierarchy and scene bookkeeping only
  // Counts SetParent calls, so engine modules can tell when the hierarchy has to be looked at again.
  static uint64_t hierarchyVersion();
  // Counts layer changes (GameObject::SetLayer), for the same reason.
  static uint64_t layerVersion();
  static void LayerChanged();
  static void MoveToScene(GameObject* root, Scene* scene);
  // Moves a root object to `index` among its scene's roots (clamped).
  static void SetRootIndex(Transform* root, int index);
  // Makes a staged hierarchy live: creation steps of all, then enable steps.
  static void Activate(const std::vector<GameObject*>& roots);

  static void RequestDestroy(Object* o, float delay);
  static void DestroyNow(Object* o);
  static void DontDestroyOnLoad(Object* o);

  // Scenes.
  static Scene* NewStagingScene(std::string name, std::string path, int buildIndex);
  static void DiscardScene(Scene* scene);  // destroys a staged scene's objects without lifecycle steps
  static std::vector<Scene*> LoadedScenes(bool withKept = true);
  static Scene* ActiveScene();
  static void SetActiveScene(Scene* scene);
  static Scene* KeptScene();  // "DontDestroyOnLoad"
  static Scene* CreateLiveScene(std::string name);
  static void LoadSceneNow(int buildIndex, LoadSceneMode mode);  // throws ContentError

  // Frame phases.
  static void RunStarts();
  static void RunFixedUpdate();
  static void RunUpdate();
  static void RunLateUpdate();
  static void RunScenePhase();
  static void RunDestroys();
  static void SetInFrame(bool inFrame);
  static bool InFrame();
  static void Broadcast(void (*call)(Component*));
  // Whether any enabled component overrides OnTriggerStay: without one, physics makes no stay events.
  [[nodiscard]] static bool AnyTriggerStayListener();

  static void Reset();

  // Calls a hook, logging an error that escapes it with the component and hook names.
  template <class F>
  static void Call(Component* c, const char* hook, F&& f);
  static void ReportException(Component* c, const char* hook, const char* what);
};

template <class F>
void World::Call(Component* c, const char* hook, F&& f) {
  try {
    f();
  } catch (const std::exception& e) {
    ReportException(c, hook, e.what());
  } catch (...) {
    ReportException(c, hook, "unknown error");
  }
}

}  // namespace engine

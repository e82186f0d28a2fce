/*
 * Runs the life of game objects, components and scenes on one global state, W(). Objects are built
 * staged, without hooks; Activate makes them live, runs the Awake hooks, then the OnEnable hooks,
 * and queues components for Start. RunStarts calls Start and then puts them on the phase lists
 * that the update calls walk. Destroy requests, and scene loads asked for during a frame, wait in
 * queues for RunDestroys and RunScenePhase. Because a hook may change or delete other objects,
 * lists are gathered before hooks run and held as Ref.
 */
#include "engine/core/world.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/core/content.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/routine.h"
#include "engine/core/scratch.h"
#include "engine/core/time.h"

namespace engine {
namespace {

struct DelayedDestroy {
  RefBase ref;
  double at;
};

struct PendingLoad {
  int index;
  LoadSceneMode mode;
  std::shared_ptr<AsyncOperation> op;  // null: a synchronous load asked for during a frame
  // 0 reads the file into doc, 1 builds the staged scene from it, 2 waits for allowSceneActivation
  // and then commits.
  int stage = 0;
  nlohmann::json doc;
  // Not owned: WorldState::staged holds the scene until CommitScene or DiscardScene takes it out.
  Scene* staged = nullptr;
};

struct WorldState {
  struct Slot {
    Object* ptr = nullptr;
    uint32_t gen = 1;
  };
  std::vector<Slot> slots = std::vector<Slot>(1);  // slot 0 is none
  std::vector<uint32_t> freeSlots;

  std::vector<std::unique_ptr<Scene>> scenes;    // loaded, in load order
  std::unique_ptr<Scene> kept;                    // DontDestroyOnLoad
  std::vector<std::unique_ptr<Scene>> staged;     // being built
  std::vector<std::unique_ptr<Scene>> unloaded;   // kept so old Scene pointers stay valid
  Scene* active = nullptr;

  PhaseList update, late, fixed;
  int triggerStayListeners = 0;  // awake, not destroyed components whose type overrides OnTriggerStay
  std::vector<Ref<Component>> pendingStart;
  std::vector<RefBase> destroyQueue;
  std::vector<DelayedDestroy> delayed;
  uint64_t nextSequence = 1;
  uint64_t nextRootOrder = 1;  // a new root goes after every other root of its scene
  bool inFrame = false;

  std::vector<std::string> buildList;
  std::vector<PendingLoad> loads;
  std::vector<std::string> loadErrors;
  int backgroundPriority = 0;
  int loadedSinceStart = 0;
};

// Never destroyed: objects held in other statics (cached assets) may outlive main().
WorldState& W() {
  static WorldState& w = *new WorldState;
  return w;
}

bool ParentActive(const GameObject* go) {
  Transform* p = go->transform()->parent();
  return !p || p->gameObject()->activeInHierarchy();
}

}  // namespace

// ---- PhaseList ----

void PhaseList::Add(Component* c, uint64_t key) {
  // Run holds a raw pointer into components_, which an insert could move; Settle adds the entry
  // when the outermost walk ends.
  if (walking_) {
    added_.push_back({key, c});
    return;
  }
  // Keys stay sorted and parallel to components_, so a key above the last one can simply be
  // appended.
  if (keys_.empty() || keys_.back() < key) {
    keys_.push_back(key);
    components_.push_back(c);
    return;
  }
  auto it = std::lower_bound(keys_.begin(), keys_.end(), key);
  const auto i = it - keys_.begin();
  if (it != keys_.end() && *it == key) {
    // The key is already listed: either a hole left by Remove, now filled again, or a repeated
    // Add, which changes nothing.
    if (!components_[size_t(i)]) --holes_;
    components_[size_t(i)] = c;
    return;
  }
  keys_.insert(it, key);
  components_.insert(components_.begin() + i, c);
}

// Leaves a hole rather than erasing, so a walk under way keeps its indexes. Removing a component
// that is not listed does nothing.
void PhaseList::Remove(Component* c, uint64_t key) {
  auto it = std::lower_bound(keys_.begin(), keys_.end(), key);
  const auto i = size_t(it - keys_.begin());
  if (it != keys_.end() && *it == key && components_[i] == c) {
    components_[i] = nullptr;
    ++holes_;
  }
  std::erase_if(added_, [c](const Entry& e) { return e.c == c; });
  // Packing passes over the whole list, so it waits for more than 64 holes that also make up more
  // than half: 100 slots are packed at 65 holes, 200 at 101.
  if (!walking_ && holes_ > 64 && holes_ * 2 > components_.size()) Settle();
}

// Packs both arrays in order, then adds the waiting entries. Needs walking_ at 0: otherwise Add
// would put the entries back in added_ and components would shift under the walk.
void PhaseList::Settle() {
  if (holes_) {
    size_t kept = 0;
    for (size_t i = 0; i < components_.size(); ++i)
      if (components_[i]) {
        keys_[kept] = keys_[i];
        components_[kept] = components_[i];
        ++kept;
      }
    keys_.resize(kept);
    components_.resize(kept);
    holes_ = 0;
  }
  if (!added_.empty()) {
    auto added = std::move(added_);
    added_.clear();
    for (auto& e : added) Add(e.c, e.key);
  }
}

// A reset from inside a walk empties every slot, so the walk skips the rest and its end drops them.
void PhaseList::Clear() {
  added_.clear();
  if (walking_) {
    std::fill(components_.begin(), components_.end(), nullptr);
    holes_ = components_.size();
    return;
  }
  keys_.clear();
  components_.clear();
  holes_ = 0;
}

// Waiting additions count too: 10 slots with 3 holes and 2 waiting give 9.
size_t PhaseList::size() const { return components_.size() - holes_ + added_.size(); }

// ---- handle table ----

void World::RegisterObject(Object* o) {
  // Reuses the slot freed last, or else grows the table. Slot 0 is never handed out, since the
  // table starts with it and freeSlots only gets slots given out here.
  auto& w = W();
  uint32_t slot;
  if (!w.freeSlots.empty()) {
    slot = w.freeSlots.back();
    w.freeSlots.pop_back();
  } else {
    slot = uint32_t(w.slots.size());
    w.slots.emplace_back();
  }
  w.slots[slot].ptr = o;
  o->slot_ = slot;
  o->gen_ = w.slots[slot].gen;
}

// The raised generation is what ends old handles: after slot 5, generation 1 is freed, its next
// user gets slot 5, generation 2, and Lookup(5, 1) returns null.
void World::UnregisterObject(Object* o) {
  auto& w = W();
  auto& s = w.slots[o->slot_];
  s.ptr = nullptr;
  ++s.gen;
  w.freeSlots.push_back(o->slot_);
}

bool World::AnyTriggerStayListener() { return W().triggerStayListeners > 0; }

Object* World::Lookup(uint32_t slot, uint32_t gen) {
  auto& w = W();
  if (slot >= w.slots.size()) return nullptr;
  const auto& s = w.slots[slot];
  return s.gen == gen ? s.ptr : nullptr;
}

// ---- lifecycle ----

namespace {

void AddPhases(Component* c, uint64_t key) {
  const uint32_t mask = c->GetType().phases;
  auto& w = W();
  if (mask & kPhaseUpdate) w.update.Add(c, key);
  if (mask & kPhaseLateUpdate) w.late.Add(c, key);
  if (mask & kPhaseFixedUpdate) w.fixed.Add(c, key);
}

void RemovePhases(Component* c, uint64_t key) {
  const uint32_t mask = c->GetType().phases;
  auto& w = W();
  if (mask & kPhaseUpdate) w.update.Remove(c, key);
  if (mask & kPhaseLateUpdate) w.late.Remove(c, key);
  if (mask & kPhaseFixedUpdate) w.fixed.Remove(c, key);
}

}  // namespace

void World::ReportException(Component* c, const char* hook, const char* what) {
  Debug::LogException(std::string(c->GetType().name) + "." + hook + " on '" + c->name() + "' failed: " + what);
}

// Moves components through awake, on, started and destroyed. Each flag changes before its hook
// runs, so a hook that leads back here finds the step already taken.
struct Lifecycle {
  // Trigger contacts are delivered to awake components, enabled or not.
  static void CountStayListener(Component* c, int change) {
    if (c->GetType().phases & kHookTriggerStay) W().triggerStayListeners += change;
  }

  static void TurnOn(Component* c) {
    // A component marked for destruction is not turned on again while the request waits.
    if (c->on_ || c->IsDestroyRequested() || c->gameObject_->IsDestroyRequested()) return;
    c->on_ = true;
    World::Call(c, "OnEnable", [c] { c->OnEnable(); });
    if (!c->on_) return;
    // A started component goes straight back to its phases; any other must get Start first, and
    // RunStarts then adds the phases.
    if (c->started_) {
      AddPhases(c, c->sequence_);
    } else if (!c->pendingStart_) {
      c->pendingStart_ = true;
      W().pendingStart.emplace_back(c);
    }
  }

  static void TurnOff(Component* c) {
    if (!c->on_) return;
    c->on_ = false;
    // The queue entry stays, but RunStarts skips it while this is false. Turning the component on
    // again queues a second entry; whichever is reached first calls Start and clears the flag, so
    // the other is ignored.
    c->pendingStart_ = false;
    if (c->started_) RemovePhases(c, c->sequence_);
    World::Call(c, "OnDisable", [c] { c->OnDisable(); });
  }

  // Runs once in a component's life. The listener count raised here is lowered again in
  // CallDestroy or DestroyComponent.
  static void Awake(Component* c) {
    if (c->awake_) return;
    c->awake_ = true;
    CountStayListener(c, +1);
    World::Call(c, "Awake", [c] { c->Awake(); });
  }

  // Marks newly active objects below `go` and gathers their components, parent first.
  static void CollectActivation(GameObject* go, std::vector<Component*>& out) {
    // Skips a branch that is staged, switched off, already active or under an inactive parent. The
    // flag is set before the children are visited, because each child checks its parent. No hooks
    // run here, so the child lists hold still.
    if (!go->live_ || !go->activeSelf_ || go->activeInHierarchy_ || !ParentActive(go)) return;
    go->activeInHierarchy_ = true;
    for (auto& c : go->components_) out.push_back(c.get());
    for (Transform* child : go->transform_->children_) CollectActivation(child->gameObject(), out);
  }

  static void CollectDeactivation(GameObject* go, std::vector<Component*>& out) {
    if (!go->activeInHierarchy_) return;
    go->activeInHierarchy_ = false;
    for (auto& c : go->components_) out.push_back(c.get());
    for (Transform* child : go->transform_->children_) CollectDeactivation(child->gameObject(), out);
  }

  // Clears the flags of the whole subtree before the first OnDisable, so handlers see the new
  // state. Refs are needed because a handler may delete a component further down the list.
  static void Deactivate(GameObject* go) {
    Scratch<Component*> comps;
    CollectDeactivation(go, comps.items);
    Scratch<Ref<Component>> refs;
    refs.items.assign(comps.items.begin(), comps.items.end());
    for (auto& r : refs.items)
      if (Component* c = r.Get()) {
        TurnOff(c);
        RoutineScheduler::StopAll(c);
      }
  }

  // Two passes, so no OnEnable of the batch runs before its Awake pass has ended. Each pass looks
  // the component and its object up again, since an earlier hook may have deleted or deactivated
  // them. awake_ is checked for objects that were inactive during the first pass.
  static void RunAwakeAndEnable(const std::vector<Component*>& comps) {
    Scratch<Ref<Component>> refs;
    refs.items.assign(comps.begin(), comps.end());
    for (auto& r : refs.items)
      if (Component* c = r.Get(); c && c->gameObject_->activeInHierarchy_) Awake(c);
    for (auto& r : refs.items)
      if (Component* c = r.Get(); c && c->awake_ && c->enabled_ && c->gameObject_->activeInHierarchy_) TurnOn(c);
  }

  // Marks the subtree at once though deletion comes later: TurnOn then refuses these components
  // and RequestDestroy ignores repeated requests.
  static void MarkDestroyRequested(GameObject* go) {
    go->destroyRequested_ = true;
    for (auto& c : go->components_) c->destroyRequested_ = true;
    for (Transform* child : go->transform_->children_) MarkDestroyRequested(child->gameObject());
  }

  // Parent first, and only for components that are awake, so OnDestroy is paired with Awake.
  static void CallDestroy(GameObject* go) {
    for (auto& c : go->components_)
      if (c->awake_ && !c->destroyed_) {
        c->destroyed_ = true;
        CountStayListener(c.get(), -1);
        Component* raw = c.get();
        World::Call(raw, "OnDestroy", [raw] { raw->OnDestroy(); });
      }
    // Children may have been re-parented by a handler; walk what is there now.
    for (size_t i = 0; i < go->transform_->children_.size(); ++i)
      CallDestroy(go->transform_->children_[i]->gameObject());
  }

  static void StopRoutines(GameObject* go) {
    for (auto& c : go->components_) RoutineScheduler::StopAll(c.get());
    for (Transform* child : go->transform_->children_) StopRoutines(child->gameObject());
  }

  // Releases the scene's ownership of `go` and its subtree and deletes them, children first.
  static void Delete(GameObject* go) {
    while (!go->transform_->children_.empty()) Delete(go->transform_->children_.back()->gameObject());
    // Unlinking also ends the parent's loop above, which runs until children_ is empty.
    if (Transform* p = go->transform_->parent_) {
      std::erase(p->children_, go->transform_);
      go->transform_->parent_ = nullptr;
    }
    Scene* s = go->scene_;
    // Leaves a null slot instead of erasing, so the sceneIndex_ of other objects stays right;
    // RunDestroys closes the gaps.
    auto owned = std::move(s->objects_[go->sceneIndex_]);
    ++s->destroyedSlots_;
    owned.reset();
  }

  // A staged object has had no hooks and is just deleted. For a live one, hooks run while the
  // hierarchy still exists, and routines are stopped after OnDestroy because a handler may have
  // started some.
  static void DestroyObject(GameObject* go) {
    if (go->live_) {
      Deactivate(go);
      Ref<GameObject> self(go);
      CallDestroy(go);
      if (!self) return;  // an OnDestroy handler destroyed it already
      StopRoutines(go);
    }
    Delete(go);
  }

  static void DestroyComponent(Component* c) {
    GameObject* go = c->gameObject_;
    if (c == go->transform_) {
      Debug::LogError("Destroying the transform of '" + go->name() + "' is not allowed; destroy the game object instead");
      return;
    }
    TurnOff(c);
    if (c->awake_ && !c->destroyed_) {
      c->destroyed_ = true;
      CountStayListener(c, -1);
      World::Call(c, "OnDestroy", [c] { c->OnDestroy(); });
    }
    RoutineScheduler::StopAll(c);
    std::erase_if(go->components_, [c](const std::unique_ptr<Component>& p) { return p.get() == c; });
  }

  static void SetLive(GameObject* go, bool live) {
    go->live_ = live;
    for (Transform* child : go->transform_->children_) SetLive(child->gameObject(), live);
  }
};

// ---- objects ----

GameObject* World::NewGameObject(std::string name, const TypeInfo& transformType, Scene* scene) {
  if (!scene) {
    scene = ActiveScene();
    if (!scene) scene = CreateLiveScene("Untitled");
  }
  std::unique_ptr<GameObject> go(new GameObject());
  go->SetName(std::move(name));
  GameObject* raw = go.get();
  raw->scene_ = scene;
  raw->sceneIndex_ = scene->objects_.size();
  raw->live_ = false;  // staged until Activate, so a builder reads every field before any hook
  scene->objects_.push_back(std::move(go));
  // A type that is not a transform, or cannot be created, falls back to the plain Transform.
  const TypeInfo* type = transformType.IsA(Transform::StaticType()) && transformType.create ? &transformType
                                                                                             : &Transform::StaticType();
  std::unique_ptr<Component> t(static_cast<Component*>(type->create()));
  t->gameObject_ = raw;
  t->sequence_ = W().nextSequence++;
  raw->transform_ = static_cast<Transform*>(t.get());
  raw->transform_->rootOrder_ = W().nextRootOrder++;
  raw->components_.push_back(std::move(t));
  return raw;
}

Component* World::AddComponent(GameObject* go, const TypeInfo& type) {
  if (!type.isComponent || !type.create) {
    Debug::LogError("Cannot add '" + std::string(type.name) + "' to '" + go->name() + "': not a concrete component type");
    return nullptr;
  }
  if (type.IsA(Transform::StaticType())) {
    Debug::LogError("Cannot add a second transform to '" + go->name() + "'");
    return nullptr;
  }
  std::unique_ptr<Component> c(static_cast<Component*>(type.create()));
  c->gameObject_ = go;
  const int order = TypeRegistry::ExecutionOrder(type);
  // The upper half is the order and the lower half the creation number, so one integer compare
  // sorts by order, then age. Flipping the sign bit puts negative orders first: -1 becomes
  // 0x7fffffff, 0 becomes 0x80000000, 1 becomes 0x80000001.
  c->sequence_ = (uint64_t(uint32_t(order) ^ 0x80000000u) << 32) | (W().nextSequence++ & 0xffffffffu);
  Component* raw = c.get();
  go->components_.push_back(std::move(c));
  // On a live, active object Awake and, if enabled, OnEnable run before this returns; otherwise
  // they wait for activation.
  if (go->live_ && go->activeInHierarchy_) Lifecycle::RunAwakeAndEnable({raw});
  return raw;
}

void World::SetActive(GameObject* go, bool active) {
  if (go->activeSelf_ == active) return;
  // Stored for staged objects too, since Activate reads it later. Switching on below an inactive
  // parent runs no hooks: CollectActivation finds nothing.
  go->activeSelf_ = active;
  if (!go->live_) return;
  if (active) {
    Scratch<Component*> comps;
    Lifecycle::CollectActivation(go, comps.items);
    Lifecycle::RunAwakeAndEnable(comps.items);
  } else {
    Lifecycle::Deactivate(go);
  }
}

void World::SetEnabled(Component* c, bool enabled) {
  if (c->enabled_ == enabled) return;
  c->enabled_ = enabled;
  GameObject* go = c->gameObject_;
  if (!go->live_ || !go->activeInHierarchy_) return;
  if (enabled) {
    Lifecycle::Awake(c);
    Lifecycle::TurnOn(c);
  } else {
    Lifecycle::TurnOff(c);
  }
}

namespace {
uint64_t& HierarchyVersion() {
  static uint64_t version = 0;
  return version;
}
}  // namespace

uint64_t World::hierarchyVersion() { return HierarchyVersion(); }

namespace {
uint64_t& LayerVersion() {
  static uint64_t version = 0;
  return version;
}
}  // namespace

uint64_t World::layerVersion() { return LayerVersion(); }
void World::LayerChanged() { ++LayerVersion(); }

// Links the child last under its new parent, follows the parent into its scene and brings the
// active state into line: an active object put under an inactive parent gets its OnDisable before
// this returns. With a null parent it stays in its scene as the last root.
void World::SetParent(Transform* child, Transform* parent) {
  ++HierarchyVersion();
  GameObject* go = child->gameObject();
  if (Transform* old = child->parent_) std::erase(old->children_, child);
  child->parent_ = parent;
  if (parent) {
    parent->children_.push_back(child);
    if (parent->gameObject()->scene_ != go->scene_) MoveToScene(go, parent->gameObject()->scene_);
  } else {
    child->rootOrder_ = W().nextRootOrder++;
  }
  if (!go->live_) return;
  const bool shouldBeActive = go->activeSelf_ && ParentActive(go);
  if (shouldBeActive && !go->activeInHierarchy_) {
    Scratch<Component*> comps;
    Lifecycle::CollectActivation(go, comps.items);
    Lifecycle::RunAwakeAndEnable(comps.items);
  } else if (!shouldBeActive && go->activeInHierarchy_) {
    Lifecycle::Deactivate(go);
  }
}

// Hands ownership of the subtree to the other scene without hooks, leaving null slots behind as
// Delete does.
void World::MoveToScene(GameObject* root, Scene* scene) {
  auto move = [&](auto&& self, GameObject* go) -> void {
    Scene* from = go->scene_;
    if (from != scene) {
      auto owned = std::move(from->objects_[go->sceneIndex_]);
      ++from->destroyedSlots_;
      go->scene_ = scene;
      go->sceneIndex_ = scene->objects_.size();
      scene->objects_.push_back(std::move(owned));
    }
    for (Transform* child : go->transform_->children_) self(self, child->gameObject());
  };
  move(move, root);
  // Skipped when SetParent calls this, as the parent is already set by then.
  if (!root->transform_->parent_) root->transform_->rootOrder_ = W().nextRootOrder++;
}

void World::SetRootIndex(Transform* root, int index) {
  std::vector<GameObject*> roots = root->gameObject()->scene()->GetRootGameObjects();
  std::erase(roots, root->gameObject());
  // Clamped against the list without the root itself: with roots A, B, C, moving A to 1 gives B,
  // A, C, and 99 puts it last.
  index = std::clamp(index, 0, int(roots.size()));
  roots.insert(roots.begin() + index, root->gameObject());
  // Renumbered from 0: every later root takes a higher number than these.
  for (size_t i = 0; i < roots.size(); ++i) roots[i]->transform_->rootOrder_ = i;
}

void World::Activate(const std::vector<GameObject*>& roots) {
  Scratch<Component*> comps;
  for (GameObject* go : roots) {
    // Objects of a staged scene stay staged here and run no hooks until CommitScene sets loaded_
    // and activates the roots. All roots are gathered before the first hook.
    Lifecycle::SetLive(go, go->scene_->loaded_);
    Lifecycle::CollectActivation(go, comps.items);
  }
  Lifecycle::RunAwakeAndEnable(comps.items);
}

void World::RequestDestroy(Object* o, float delay) {
  auto& w = W();
  // The object is not marked yet, so it behaves as usual until RunDestroys makes the real request.
  if (delay > 0) {
    w.delayed.push_back({RefBase(o), Time::timeAsDouble() + delay});
    return;
  }
  // Also covers a child or component whose object was requested first, because the mark spans the
  // subtree.
  if (o->destroyRequested_) return;
  if (auto* go = dynamic_cast<GameObject*>(o))
    Lifecycle::MarkDestroyRequested(go);
  else
    o->destroyRequested_ = true;
  w.destroyQueue.emplace_back(o);
}

// Acts at once, without the queue. What is neither a game object nor a component is handed to
// Content as an asset.
void World::DestroyNow(Object* o) {
  if (auto* go = dynamic_cast<GameObject*>(o)) {
    Lifecycle::DestroyObject(go);
  } else if (auto* c = dynamic_cast<Component*>(o)) {
    Lifecycle::DestroyComponent(c);
  } else {
    Content::DestroyAsset(o);
  }
}

void World::DontDestroyOnLoad(Object* o) {
  GameObject* go = dynamic_cast<GameObject*>(o);
  if (!go)
    if (auto* c = dynamic_cast<Component*>(o)) go = c->gameObject();
  if (!go) return;
  if (go->transform_->parent_) {
    Debug::LogWarning("DontDestroyOnLoad only works for root game objects ('" + go->name() + "' has a parent)");
    return;
  }
  if (go->scene_ == KeptScene() || !go->live_) return;
  MoveToScene(go, KeptScene());
}

// ---- scenes ----

Scene* World::KeptScene() {
  // Made on first use and held apart from w.scenes, so a Single load, which unloads
  // LoadedScenes(false), passes it by.
  auto& w = W();
  if (!w.kept) {
    w.kept = std::make_unique<Scene>();
    w.kept->name_ = "DontDestroyOnLoad";
    w.kept->loaded_ = true;
  }
  return w.kept.get();
}

Scene* World::NewStagingScene(std::string name, std::string path, int buildIndex) {
  auto s = std::make_unique<Scene>();
  s->name_ = std::move(name);
  s->path_ = std::move(path);
  s->buildIndex_ = buildIndex;
  Scene* raw = s.get();
  W().staged.push_back(std::move(s));
  return raw;
}

// Only roots are passed on, as Delete takes the subtree along. Delete empties slots but does not
// resize objects_, so the loop stays valid. A staged scene is freed here too.
void World::DiscardScene(Scene* scene) {
  auto& w = W();
  for (auto& o : scene->objects_)
    if (o && !o->transform_->parent_) Lifecycle::Delete(o.get());
  scene->objects_.clear();
  std::erase_if(w.staged, [scene](const std::unique_ptr<Scene>& s) { return s.get() == scene; });
}

Scene* World::CreateLiveScene(std::string name) {
  auto& w = W();
  auto s = std::make_unique<Scene>();
  s->name_ = std::move(name);
  s->loaded_ = true;
  Scene* raw = s.get();
  w.scenes.push_back(std::move(s));
  if (!w.active) w.active = raw;
  return raw;
}

// Returns a copy, so CommitScene can unload scenes while it goes through the list.
std::vector<Scene*> World::LoadedScenes(bool withKept) {
  std::vector<Scene*> out;
  for (auto& s : W().scenes) out.push_back(s.get());
  if (withKept && W().kept) out.push_back(W().kept.get());
  return out;
}

Scene* World::ActiveScene() { return W().active; }

void World::SetActiveScene(Scene* scene) {
  auto& w = W();
  if (!scene || !scene->loaded_ || scene == w.kept.get() || scene == w.active) return;
  Scene* old = w.active;
  w.active = scene;
  SceneManager::activeSceneChanged.Raise(old, scene);
}

struct SceneOps {
static void UnloadScene(Scene* scene) {
  auto& w = W();
  // Held as Ref because the OnDestroy of one root may delete another.
  std::vector<Ref<GameObject>> roots;
  for (GameObject* go : scene->GetRootGameObjects()) roots.emplace_back(go);
  for (auto& r : roots)
    if (GameObject* go = r.Get()) Lifecycle::DestroyObject(go);
  scene->loaded_ = false;
  auto it = std::find_if(w.scenes.begin(), w.scenes.end(), [scene](auto& s) { return s.get() == scene; });
  if (it != w.scenes.end()) {
    w.unloaded.push_back(std::move(*it));
    w.scenes.erase(it);
  }
  if (w.active == scene) w.active = nullptr;
  SceneManager::sceneUnloaded.Raise(scene);
}

static void CommitScene(Scene* staged, LoadSceneMode mode) {
  auto& w = W();
  // Noted before unloading, which sets w.active to null, so the event at the end can name the
  // former scene.
  Scene* old = w.active;
  if (mode == LoadSceneMode::Single) {
    for (Scene* s : World::LoadedScenes(false)) UnloadScene(s);
  }
  auto it = std::find_if(w.staged.begin(), w.staged.end(), [staged](auto& s) { return s.get() == staged; });
  w.scenes.push_back(std::move(*it));
  w.staged.erase(it);
  // Must come before Activate, which makes objects live only in a loaded scene.
  staged->loaded_ = true;
  if (mode == LoadSceneMode::Single || !w.active) w.active = staged;
  ++w.loadedSinceStart;
  World::Activate(staged->GetRootGameObjects());
  // Raised after the Awake and OnEnable hooks; Start still waits for RunStarts.
  SceneManager::sceneLoaded.Raise(staged, mode);
  if (w.active != old) SceneManager::activeSceneChanged.Raise(old, w.active);
}

};

namespace {

std::string ScenePath(int index) {
  auto& w = W();
  // With 3 entries the valid indexes are 0 to 2.
  if (index < 0 || size_t(index) >= w.buildList.size())
    throw ContentError("no scene with build index " + std::to_string(index) + " (the build list has " +
                       std::to_string(w.buildList.size()) + ")");
  return w.buildList[size_t(index)];
}

std::string SceneName(const std::string& path) {
  auto slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

Scene* Stage(int index, const nlohmann::json& doc) {
  std::string path = ScenePath(index);
  Scene* staged = World::NewStagingScene(SceneName(path), path, index);
  try {
    Content::BuildScene(doc, Content::SceneFile(path), *staged);
  } catch (...) {
    // Any error drops the half-built scene, so nothing of it stays in w.staged.
    World::DiscardScene(staged);
    throw;
  }
  return staged;
}

void ReportLoadError(const std::string& what) {
  Debug::LogError(what);
  W().loadErrors.push_back(what);
}

// A synchronous load; a failure is logged and recorded, and the loaded scenes stay as they were.
void LoadNowOrReport(int index, LoadSceneMode mode) {
  try {
    World::LoadSceneNow(index, mode);
  } catch (const std::exception& e) {
    ReportLoadError(std::string("Loading scene ") + std::to_string(index) + " failed: " + e.what());
  }
}

}  // namespace

void World::LoadSceneNow(int buildIndex, LoadSceneMode mode) {
  std::string path = ScenePath(buildIndex);
  // Reading and building come before the commit, so an error in either is thrown while the current
  // scenes are still in place.
  nlohmann::json doc = Content::ReadJson(Content::SceneFile(path));
  SceneOps::CommitScene(Stage(buildIndex, doc), mode);
}

void World::RunScenePhase() {
  auto& w = W();
  // Synchronous loads first, then one step of the oldest asynchronous load.
  for (size_t i = 0; i < w.loads.size();) {
    if (w.loads[i].op) {
      ++i;
      continue;
    }
    // Taken out before it runs, since hooks of the new scene may queue further loads and move the
    // vector's storage. With A async, B sync and C async queued, B loads first and then A takes
    // one step.
    PendingLoad load = std::move(w.loads[i]);
    w.loads.erase(w.loads.begin() + long(i));
    LoadNowOrReport(load.index, load.mode);
  }
  if (w.loads.empty()) return;
  // Only the front entry advances, so an operation waiting for allowSceneActivation holds back the
  // asynchronous loads behind it.
  PendingLoad& load = w.loads.front();
  auto op = load.op;
  const int index = load.index;  // `load` is gone once the entry is erased
  bool finished = false;
  try {
    // One stage per call, so a load needs at least three calls.
    switch (load.stage) {
      case 0:
        load.doc = Content::ReadJson(Content::SceneFile(ScenePath(load.index)));
        op->progress_ = 0.45f;
        load.stage = 1;
        break;
      case 1:
        load.staged = Stage(load.index, load.doc);
        load.doc = nullptr;
        op->progress_ = 0.9f;
        load.stage = 2;
        break;
      default:
        if (op->allowSceneActivation) {
          Scene* staged = load.staged;
          LoadSceneMode mode = load.mode;
          // Erased before the commit, whose hooks may add loads; scene and mode are copied out
          // first because `load` refers into the vector.
          w.loads.erase(w.loads.begin());
          SceneOps::CommitScene(staged, mode);
          op->progress_ = 1.0f;
          op->done_ = true;
          finished = true;
        }
    }
  } catch (const std::exception& e) {
    // The commit stage has already erased its entry, so the front may belong to another load;
    // comparing op keeps that one from being dropped.
    if (!w.loads.empty() && w.loads.front().op == op) {
      if (w.loads.front().staged) DiscardScene(w.loads.front().staged);
      w.loads.erase(w.loads.begin());
    }
    ReportLoadError(std::string("Loading scene ") + std::to_string(index) + " failed: " + e.what());
    op->failed_ = true;
    // Set on failure too, and completed is raised either way; failed_ tells the outcomes apart.
    op->done_ = true;
    finished = true;
  }
  if (finished) op->completed.Raise(*op);
}

// ---- frame phases ----

void World::RunStarts() {
  auto& w = W();
  // Repeats until the queue is empty, so a component that a Start hook creates or enables gets its
  // own Start in the same call.
  while (!w.pendingStart.empty()) {
    // Swapped with a borrowed buffer: both keep their capacity, so steady frames allocate nothing.
    Scratch<Ref<Component>> batch;
    batch.items.swap(w.pendingStart);
    for (auto& r : batch.items) {
      Component* c = r.Get();
      if (!c || !c->pendingStart_) continue;
      c->pendingStart_ = false;
      if (!c->on_ || c->started_) continue;
      // Set before the hook: if Start turns the component off and on, TurnOn adds the phases
      // itself, and the repeated Add below changes nothing.
      c->started_ = true;
      Call(c, "Start", [c] { c->Start(); });
      // Looked up again, since Start may have deleted the component. One that is off joins its
      // phases through TurnOn later.
      if (r.Get() && c->on_) AddPhases(c, c->sequence_);
    }
  }
}

// Call catches what a hook throws, so one failing component does not end the walk, and Run still
// lowers walking_. The same holds for the two walks below.
void World::RunFixedUpdate() {
  W().fixed.Run([](Component* c) { Call(c, "FixedUpdate", [c] { c->FixedUpdate(); }); });
}
void World::RunUpdate() {
  W().update.Run([](Component* c) { Call(c, "Update", [c] { c->Update(); }); });
}
void World::RunLateUpdate() {
  W().late.Run([](Component* c) { Call(c, "LateUpdate", [c] { c->LateUpdate(); }); });
}

void World::RunDestroys() {
  auto& w = W();
  const double now = Time::timeAsDouble();
  for (size_t i = 0; i < w.delayed.size();) {
    // The tolerance absorbs rounding: an entry for 10.5 is due when the clock reads 10.4999995. It
    // then joins the queue emptied below, in the same call.
    if (w.delayed[i].at <= now + 1e-6) {
      if (Object* o = w.delayed[i].ref.GetObject()) RequestDestroy(o, 0);
      w.delayed.erase(w.delayed.begin() + long(i));
    } else {
      ++i;
    }
  }
  // Hooks may request more destroys, so batches are taken until none is left. An object already
  // deleted with its parent resolves to null and is skipped.
  while (!w.destroyQueue.empty()) {
    auto batch = std::move(w.destroyQueue);
    w.destroyQueue.clear();
    for (auto& r : batch)
      if (Object* o = r.GetObject()) DestroyNow(o);
  }
  // Close the holes destroyed objects left in their scenes.
  auto compact = [](Scene* s) {
    if (!s->destroyedSlots_) return;
    std::erase_if(s->objects_, [](const std::unique_ptr<GameObject>& o) { return !o; });
    // Restores the rule that sceneIndex_ is the position in objects_, which Delete and MoveToScene
    // rely on: in A, null, C the last object goes from index 2 to 1.
    for (size_t i = 0; i < s->objects_.size(); ++i) s->objects_[i]->sceneIndex_ = i;
    s->destroyedSlots_ = 0;
  };
  // Walked in place: a list of the scenes would cost an allocation every frame.
  for (auto& s : w.scenes) compact(s.get());
  if (w.kept) compact(w.kept.get());
}

void World::SetInFrame(bool inFrame) { W().inFrame = inFrame; }
bool World::InFrame() { return W().inFrame; }

void World::Broadcast(void (*call)(Component*)) {
  // Receivers are chosen before the first call, so `call` may create or destroy objects; a
  // component deleted meanwhile is skipped.
  std::vector<Ref<Component>> targets;
  for (Scene* s : LoadedScenes(true))
    s->ForEachObject([&](GameObject* go) {
      for (auto& c : go->components()) if (c->isActiveAndEnabled()) targets.emplace_back(c.get());
    });
  for (auto& r : targets)
    if (Component* c = r.Get()) call(c);
}

void World::Reset() {
  // Deletes objects without OnDisable or OnDestroy. The slot table keeps its generations, so an
  // old handle does not match whatever takes its slot next.
  auto& w = W();
  RoutineScheduler::Reset();
  w.update.Clear();
  w.late.Clear();
  w.fixed.Clear();
  w.pendingStart.clear();
  w.destroyQueue.clear();
  w.delayed.clear();
  w.loads.clear();
  auto drop = [](std::unique_ptr<Scene>& s) {
    if (!s) return;
    for (auto& o : s->objects_)
      if (o && !o->transform_->parent_) Lifecycle::Delete(o.get());
    s.reset();
  };
  for (auto& s : w.scenes) drop(s);
  for (auto& s : w.staged) drop(s);
  for (auto& s : w.unloaded) drop(s);
  drop(w.kept);
  // Set by hand, because Lifecycle::Delete bypasses the countdown that goes with OnDestroy.
  w.triggerStayListeners = 0;
  w.scenes.clear();
  w.staged.clear();
  w.unloaded.clear();
  w.active = nullptr;
  w.buildList.clear();
  w.loadErrors.clear();
  w.backgroundPriority = 0;
  w.loadedSinceStart = 0;
  w.inFrame = false;
  SceneManager::sceneLoaded.Clear();
  SceneManager::sceneUnloaded.Clear();
  SceneManager::activeSceneChanged.Clear();
}

// ---- SceneManager ----

void SceneManager::SetBuildList(std::vector<std::string> scenePaths) { W().buildList = std::move(scenePaths); }
int SceneManager::sceneCountInBuildSettings() { return int(W().buildList.size()); }

void SceneManager::LoadScene(int buildIndex, LoadSceneMode mode) {
  // During a frame the load waits for RunScenePhase, so scenes are not torn down under a running
  // hook. Outside one, the load has succeeded or been reported when this returns.
  if (World::InFrame()) {
    W().loads.push_back({buildIndex, mode, nullptr});
    return;
  }
  LoadNowOrReport(buildIndex, mode);
}

// Queued even outside a frame. The index is not checked here: a bad one shows at the load's first
// step, as a failed operation and an entry in loadErrors.
std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex, LoadSceneMode mode) {
  auto op = std::make_shared<AsyncOperation>();
  W().loads.push_back({buildIndex, mode, op});
  return op;
}

Scene* SceneManager::GetActiveScene() { return World::ActiveScene(); }
void SceneManager::SetActiveScene(Scene* scene) { World::SetActiveScene(scene); }
// Leaves out the kept scene and staged ones.
int SceneManager::sceneCount() { return int(W().scenes.size()); }
Scene* SceneManager::GetSceneAt(int index) {
  auto& s = W().scenes;
  return index >= 0 && size_t(index) < s.size() ? s[size_t(index)].get() : nullptr;
}
Scene* SceneManager::CreateScene(std::string name) { return World::CreateLiveScene(std::move(name)); }
const std::vector<std::string>& SceneManager::loadErrors() { return W().loadErrors; }
int SceneManager::backgroundLoadingPriority() { return W().backgroundPriority; }
void SceneManager::SetBackgroundLoadingPriority(int priority) { W().backgroundPriority = priority; }
int SceneManager::loadedSinceStart() { return W().loadedSinceStart; }

std::vector<GameObject*> Scene::GetRootGameObjects() const {
  std::vector<GameObject*> roots;
  ForEachObject([&](GameObject* go) {
    if (!go->transform()->parent()) roots.push_back(go);
  });
  // objects_ follows creation and arrival, not the order that SetRootIndex and SetParent maintain,
  // hence the sort.
  std::sort(roots.begin(), roots.end(),
            [](GameObject* a, GameObject* b) { return a->transform()->rootOrder_ < b->transform()->rootOrder_; });
  return roots;
}

// Slots emptied since the last compaction do not count: 10 slots with 3 empty give 7.
size_t Scene::objectCount() const { return objects_.size() - destroyedSlots_; }

}  // namespace engine

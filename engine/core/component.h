#pragma once
// Components and behaviours: the pieces the engine calls at fixed moments.
//
// Lifecycle of a component (the engine checks state before every hook, so none runs twice or late):
//   Awake        once, when its object is first active in a live scene (a whole loaded scene or
//                cloned hierarchy runs every Awake before any OnEnable)
//   OnEnable     each time it becomes active and enabled
//   Start        once, before its first Update or FixedUpdate
//   FixedUpdate / Update / LateUpdate   only for types that override them, while active and enabled
//   OnDisable    each time it stops being active and enabled (also before destruction)
//   OnDestroy    once, when destroyed, if Awake ran
#include <vector>

#include "engine/core/object.h"
#include "engine/core/routine.h"

namespace engine {

struct Lifecycle;

class GameObject;
class Transform;
class Collider;
struct Collision;
class World;

class Component : public Object {
 public:
  using ComponentBase = Component;
  using SelfType = Component;
  static const TypeInfo& StaticType();
  const TypeInfo& GetType() const override { return StaticType(); }

  [[nodiscard]] GameObject* gameObject() const { return gameObject_; }
  [[nodiscard]] Transform* transform() const;
  [[nodiscard]] const std::string& name() const override;
  void SetName(std::string name) override;
  [[nodiscard]] const std::string& tag() const;
  [[nodiscard]] bool CompareTag(std::string_view tag) const;

  // Defined in game_object.h, which callers of these look-ups include.
  template <class T> T* GetComponent() const;
  template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T> T* GetComponentInParent(bool includeInactive = false) const;
  template <class T> void GetComponents(std::vector<T*>& out) const;

  // Lifecycle hooks; override the ones a type needs (public, so the engine can tell which are overridden).
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void FixedUpdate() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnTriggerEnter(Collider* other) {}
  virtual void OnTriggerStay(Collider* other) {}
  virtual void OnTriggerExit(Collider* other) {}
  virtual void OnCollisionEnter(const Collision& collision) {}
  virtual void OnCollisionExit(const Collision& collision) {}
  virtual void OnApplicationPause(bool paused) {}
  virtual void OnApplicationFocus(bool focused) {}
  virtual void OnApplicationQuit() {}

  // Lifecycle state, for engine modules and tests.
  [[nodiscard]] bool IsAwake() const { return awake_; }
  [[nodiscard]] bool IsStarted() const { return started_; }
  // True between OnEnable and OnDisable.
  [[nodiscard]] bool isActiveAndEnabled() const { return on_; }

 protected:
  Component() = default;
  bool enabled_ = true;

 private:
  friend class GameObject;
  friend class World;
  friend struct Lifecycle;
  GameObject* gameObject_ = nullptr;
  uint64_t sequence_ = 0;  // creation order, the tie-break of every phase list
  bool awake_ = false;
  bool started_ = false;
  bool on_ = false;
  bool pendingStart_ = false;
  bool destroyed_ = false;
};

// A component with an enabled flag.
class Behaviour : public Component {
  ENGINE_OBJECT(Behaviour, Component)
 public:
  [[nodiscard]] bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  void Reflect(Visitor& visitor) override;

  // Routines owned by this behaviour; they end when its object is deactivated or destroyed.
  RoutineHandle StartRoutine(Routine routine) { return RoutineScheduler::Start(this, std::move(routine)); }
  void StopRoutine(RoutineHandle handle) { RoutineScheduler::Stop(handle); }
  void StopAllRoutines() { RoutineScheduler::StopAll(this); }

 protected:
  Behaviour() = default;
};

}  // namespace engine

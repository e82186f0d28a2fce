/*
 * Builds small physics scenes and turns contact callbacks into strings that a test can compare.
 * Box and Ball create a placed object with a collider, Body adds a Rigidbody to it and Record adds
 * a Recorder. Recorders append to the one list behind Events, which TakeEvents hands over and
 * empties. That list outlives a test, so SetUp clears it.
 */
#pragma once
// Shared by the physics tests: a fixture with one fixed step per frame, shape helpers and a
// component that records the contact callbacks it receives.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/reflect.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "support/engine_test.h"

namespace physicstest {

// The static local of an inline function is one object across all files that include this header,
// so recorders and tests see the same list.
inline std::vector<std::string>& Events() {
  static std::vector<std::string> events;
  return events;
}

// Records "Receiver.Hook(Other)" into Events(); optional reactions run after recording.
class Recorder : public engine::Behaviour {
  ENGINE_OBJECT(Recorder, engine::Behaviour)
 public:
  void OnTriggerEnter(engine::Collider* other) override { Record("TriggerEnter", other, onTriggerEnter); }
  void OnTriggerStay(engine::Collider* other) override { Record("TriggerStay", other, nullptr); }
  void OnTriggerExit(engine::Collider* other) override { Record("TriggerExit", other, nullptr); }
  void OnCollisionEnter(const engine::Collision& c) override {
    // Stored before the event is recorded, so a test can look at the contact after the callback
    // has returned.
    lastCollision = c;
    Record("CollisionEnter", c.collider, nullptr);
  }
  void OnCollisionExit(const engine::Collision& c) override { Record("CollisionExit", c.collider, nullptr); }

  std::function<void(engine::Collider*)> onTriggerEnter;
  engine::Collision lastCollision;

 private:
  void Record(const char* hook, engine::Collider* other, const std::function<void(engine::Collider*)>& then) {
    // A recorder on "A" entered by trigger "T" gives "A.TriggerEnter(T)", without the "On" of the
    // hook.
    Events().push_back(name() + "." + hook + "(" + other->name() + ")");
    // Calling an empty std::function throws, and the hooks without a reaction pass nullptr, so
    // this check is required.
    if (then) then(other);
  }
};

class PhysicsTest : public testsupport::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::TypeRegistry::Add<Recorder>();
    Events().clear();
    // A test that wants another ratio of frames to steps sets its own value after SetUp.
    engine::Time::SetFixedDeltaTime(1.0f / 60.0f);  // one fixed step per frame
  }
};

inline engine::GameObject* Box(const std::string& name, const engine::Vector3& position,
                               const engine::Vector3& size = engine::Vector3::one, bool trigger = false) {
  auto* go = engine::GameObject::Create(name);
  go->transform()->SetPosition(position);
  auto* box = go->AddComponent<engine::BoxCollider>();
  box->SetSize(size);
  box->SetIsTrigger(trigger);
  return go;
}

inline engine::GameObject* Ball(const std::string& name, const engine::Vector3& position, float radius = 0.5f,
                                bool trigger = false) {
  auto* go = engine::GameObject::Create(name);
  go->transform()->SetPosition(position);
  auto* sphere = go->AddComponent<engine::SphereCollider>();
  sphere->SetRadius(radius);
  sphere->SetIsTrigger(trigger);
  return go;
}

// Gravity is off unless asked for, so a dynamic body with no drag or contact keeps the velocity a
// test gives it.
inline engine::Rigidbody* Body(engine::GameObject* go, bool kinematic, bool gravity = false) {
  auto* rb = go->AddComponent<engine::Rigidbody>();
  rb->SetIsKinematic(kinematic);
  rb->SetUseGravity(gravity);
  return rb;
}

inline Recorder* Record(engine::GameObject* go) { return go->AddComponent<Recorder>(); }

inline std::vector<std::string> TakeEvents() {
  auto e = std::move(Events());
  // A moved-from vector is valid but its contents are unspecified, so it is cleared explicitly
  // before new events arrive.
  Events().clear();
  return e;
}

}  // namespace physicstest

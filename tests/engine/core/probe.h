/*
 * Gives engine tests a component that notes each of its lifecycle calls in one shared list, so
 * that a test can compare the order of calls with an expected one.
 */
#pragma once
// A component that records its lifecycle calls into a shared list.
#include <string>
#include <vector>

#include "engine/core/content.h"
#include "engine/core/game_object.h"
#include "engine/core/reflect.h"
#include "engine/core/time.h"

namespace testsupport {

// The static local is created on first use and shared by the source files that include this
// header. It outlives each test, so a test must clear it before recording.
inline std::vector<std::string>& Calls() {
  static std::vector<std::string> calls;
  return calls;
}

// Records "what@frame" (the current frame count) into Calls().
inline void Mark(const std::string& what) { Calls().push_back(what + "@" + std::to_string(engine::Time::frameCount())); }

class Probe : public engine::Behaviour {
  ENGINE_OBJECT(Probe, engine::Behaviour)
 public:
  void Awake() override { Record("Awake"); }
  void OnEnable() override { Record("OnEnable"); }
  void Start() override { Record("Start"); }
  void FixedUpdate() override { Record("FixedUpdate"); }
  void Update() override { Record("Update"); }
  void LateUpdate() override { Record("LateUpdate"); }
  void OnDisable() override { Record("OnDisable"); }
  void OnDestroy() override { Record("OnDestroy"); }

  void Reflect(engine::Visitor& v) override {
    Super::Reflect(v);
    v.Field("label", label);
    v.Field("target", target);
    v.Field("other", other);
    v.Field("numbers", numbers);
  }

  std::string label;
  engine::Ref<engine::GameObject> target;
  engine::Ref<Probe> other;
  std::vector<int> numbers;

 private:
  // Falls back to name() while label is empty. With label "A" an update adds "A.Update", without
  // the frame number that Mark appends.
  void Record(const char* what) { Calls().push_back((label.empty() ? name() : label) + "." + what); }
};

// A component with no frame step at all.
class Quiet : public engine::Component {
  ENGINE_OBJECT(Quiet, engine::Component)
};

}  // namespace testsupport

#pragma once
// Shared pieces of the animation tests: a fixture that loads controllers from JSON text onto a
// fresh animator, an event receiver that records what it handled, and frame hooks.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/core/content.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "support/engine_test.h"

namespace animtest {

// Records each event it handles with the animator's normalised time at that moment.
class EventRecorder : public engine::Behaviour, public engine::IAnimationEventReceiver {
  ENGINE_OBJECT(EventRecorder, engine::Behaviour)
 public:
  struct Call {
    std::string function;
    float stateTime;  // the current state's normalised time when called
    int frame;
    engine::AnimationEventArgs args;
  };
  std::set<std::string> handles;
  bool throws = false;
  std::function<void(const std::string&)> onCall;
  std::vector<Call> calls;

  bool OnAnimationEvent(const std::string& functionName, const engine::AnimationEventArgs& args) override {
    if (!handles.count(functionName)) return false;
    const auto info = args.animator->GetCurrentAnimatorStateInfo(args.layerIndex);
    calls.push_back({functionName, info.normalizedTime, engine::Time::frameCount(), args});
    if (onCall) onCall(functionName);
    if (throws) throw std::runtime_error("receiver broke");
    return true;
  }
  [[nodiscard]] int Count(const std::string& function) const {
    int n = 0;
    for (auto& c : calls) n += c.function == function;
    return n;
  }
};

// Runs the given functions in Update and LateUpdate.
class FrameHooks : public engine::Behaviour {
  ENGINE_OBJECT(FrameHooks, engine::Behaviour)
 public:
  std::function<void()> onUpdate, onLateUpdate;
  void Update() override {
    if (onUpdate) onUpdate();
  }
  void LateUpdate() override {
    if (onLateUpdate) onLateUpdate();
  }
};

class AnimationTest : public testsupport::EngineTest {
 protected:
  // Loads `json` as a controller asset and plays it on a new animator on object "Model".
  engine::Animator* Make(const std::string& json) {
    const std::string path = "anim/c" + std::to_string(++count_);
    WriteContent("assets/" + path + ".asset.json", json);
    model = engine::GameObject::Create("Model");
    animator = model->AddComponent<engine::Animator>();
    animator->SetController(engine::Content::LoadAsset<engine::AnimatorController>(path));
    return animator;
  }
  EventRecorder* Recorder(std::set<std::string> handles) {
    auto* r = model->AddComponent<EventRecorder>();
    r->handles = std::move(handles);
    return r;
  }
  [[nodiscard]] bool InState(const std::string& name, int layer = 0) const {
    return animator->GetCurrentAnimatorStateInfo(layer).IsName(name);
  }

  engine::GameObject* model = nullptr;
  engine::Animator* animator = nullptr;

 private:
  int count_ = 0;
};

}  // namespace animtest

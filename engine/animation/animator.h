#pragma once
// The Animator: plays an AnimatorController on its object. Parameters are set by hashed name
// (StringToHash) or by name; states advance by the frame time, transitions fire on their
// conditions, and clip events call receivers on the animator's object (animation_event.h).
//
// Each frame, in the engine modules' frame work (before LateUpdate), every enabled animator
// advances by the scaled frame time (unscaled with UpdateMode UnscaledTime) times `speed`. For each
// layer:
//   1. the current state's normalised time advances by dt * state speed (times its speed
//      parameter) / clip length, and so does the next state's during a transition; events whose
//      time is passed fire (once per loop for looping clips; up to the clip's end otherwise);
//      events of a layer of weight 0 do not fire;
//   2. a transition in progress ends once its duration has passed; no other transition starts
//      while one is in progress;
//   3. otherwise the first transition that holds fires: "any state" transitions first, then the
//      current state's, each in listed order. A transition holds when all its conditions hold
//      and, with an exit time, when the exit time is reached: for a looping state, in the frame
//      its normalised time passes exitTime (each loop when exitTime < 1, once otherwise); for a
//      state that does not loop, from exitTime on. Firing resets the triggers among its
//      conditions; the next state starts at time 0 (at once when the duration is 0).
// Events are delivered after every layer has advanced.
//
// Culling: with CullCompletely, an animator whose model is not visible (SetVisible(false), the
// renderer-visible input) does not advance at all: no time, no transitions, no events. While a
// main camera exists the animation module sets that input each frame from whether the camera
// sees the model's renderers (animation_module.h); without one it stays as last set.
// Disabling an animator discards its state: it starts over from the controller's defaults.
// Misuse (an unknown parameter, a wrong type, an unknown state or layer) logs a warning once per
// animator and name, and changes nothing.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animation_event.h"
#include "engine/animation/animator_controller.h"
#include "engine/core/component.h"

namespace engine {

enum class AnimatorCullingMode { AlwaysAnimate, CullCompletely };
enum class AnimatorUpdateMode { Normal, UnscaledTime };

template <>
struct EnumNames<AnimatorCullingMode> {
  static std::span<const char* const> Get();
};
template <>
struct EnumNames<AnimatorUpdateMode> {
  static std::span<const char* const> Get();
};

struct AnimatorStateInfo {
  int nameHash = 0;            // StringToHash of the state's name; 0 for none
  float normalizedTime = 0;    // the integer part counts completed loops
  float length = 0;            // the clip's length in seconds at speed 1
  float speed = 0;             // the state's speed
  float speedMultiplier = 1;   // its speed parameter's value (1 without one)
  bool loop = false;
  [[nodiscard]] bool IsName(std::string_view name) const;
};

class Animator : public Behaviour {
  ENGINE_OBJECT(Animator, Behaviour)
 public:
  Animator() = default;

  float speed = 1.0f;  // playback rate of every layer; below 0 counts as 0
  AnimatorCullingMode cullingMode = AnimatorCullingMode::AlwaysAnimate;
  AnimatorUpdateMode updateMode = AnimatorUpdateMode::Normal;

  // 32-bit FNV-1a of the name's bytes: stable across runs and builds, case-sensitive.
  [[nodiscard]] static int StringToHash(std::string_view name);

  [[nodiscard]] AnimatorController* controller() const { return controller_.Get(); }
  // Plays another controller from its defaults.
  void SetController(AnimatorController* controller);

  // Whether a renderer of the model is visible; only CullCompletely looks at it. Default true.
  // Set by the animation module each frame while there is a main camera.
  [[nodiscard]] bool isVisible() const { return visible_; }
  void SetVisible(bool visible) { visible_ = visible; }

  // Parameters. GetBool also reads a trigger (true while set).
  void SetFloat(int id, float value);
  void SetFloat(std::string_view name, float value) { SetFloat(StringToHash(name), value); }
  [[nodiscard]] float GetFloat(int id) const;
  [[nodiscard]] float GetFloat(std::string_view name) const { return GetFloat(StringToHash(name)); }
  void SetInteger(int id, int value);
  void SetInteger(std::string_view name, int value) { SetInteger(StringToHash(name), value); }
  [[nodiscard]] int GetInteger(int id) const;
  [[nodiscard]] int GetInteger(std::string_view name) const { return GetInteger(StringToHash(name)); }
  void SetBool(int id, bool value);
  void SetBool(std::string_view name, bool value) { SetBool(StringToHash(name), value); }
  [[nodiscard]] bool GetBool(int id) const;
  [[nodiscard]] bool GetBool(std::string_view name) const { return GetBool(StringToHash(name)); }
  void SetTrigger(int id);
  void SetTrigger(std::string_view name) { SetTrigger(StringToHash(name)); }
  void ResetTrigger(int id);
  void ResetTrigger(std::string_view name) { ResetTrigger(StringToHash(name)); }

  // Layers, by index in the controller.
  [[nodiscard]] int layerCount() const;
  [[nodiscard]] int GetLayerIndex(std::string_view layerName) const;  // -1 when there is none
  [[nodiscard]] float GetLayerWeight(int layer) const;
  // Clamped to 0..1. The base layer (0) always weighs 1.
  void SetLayerWeight(int layer, float weight);

  // Jumps to a state at once, ending any transition of its layer. layer -1: the first layer
  // that has the state.
  void Play(std::string_view stateName, int layer = -1, float normalizedTime = 0.0f);
  void Play(int stateNameHash, int layer = -1, float normalizedTime = 0.0f);
  // During a transition the current state is its source and the next state its destination;
  // otherwise the next state is none (nameHash 0).
  [[nodiscard]] AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
  [[nodiscard]] AnimatorStateInfo GetNextAnimatorStateInfo(int layer) const;
  [[nodiscard]] bool IsInTransition(int layer) const;

  void OnEnable() override;
  void OnDisable() override;
  void Reflect(Visitor& v) override;

 private:
  friend class AnimationModule;
  struct Value {
    float f = 0.0f;
    int i = 0;
    bool b = false;
  };
  struct LayerRun {
    int state = -1;
    double time = 0.0;  // normalised; double so long-running loops keep their precision
    int next = -1;      // destination of the transition in progress, or -1
    double nextTime = 0.0;
    float blendElapsed = 0.0f;
    float blendDuration = 0.0f;
    float weight = 1.0f;
  };
  struct PendingEvent {
    const AnimationEvent* event;  // into the controller asset, which outlives the frame
    const AnimatorState* state;
    int layer;
  };

  // Advances by `deltaTime` seconds (already chosen by update mode); the module calls it.
  void Advance(float deltaTime);
  // Builds the run-time state from the controller's defaults when it is missing.
  bool Ready();
  bool Ready() const { return const_cast<Animator*>(this)->Ready(); }
  // The parameter's value when it exists and has `type` (or is a trigger and `orTrigger`).
  Value* Param(int id, AnimatorControllerParameterType type, const char* operation, bool orTrigger = false);
  const Value* Param(int id, AnimatorControllerParameterType type, const char* operation,
                     bool orTrigger = false) const {
    return const_cast<Animator*>(this)->Param(id, type, operation, orTrigger);
  }
  LayerRun* Layer(int layer, const char* operation);
  const LayerRun* Layer(int layer, const char* operation) const {
    return const_cast<Animator*>(this)->Layer(layer, operation);
  }
  void WarnOnce(int key, const std::string& message);
  float Rate(const AnimatorState& state) const;
  void StepLayer(int layer, float dt);
  const AnimatorStateTransition* PickTransition(int layer, double windowStart) const;
  bool Holds(const AnimatorStateTransition& t, const AnimatorState& from, double a, double b) const;
  void Begin(LayerRun& run, const AnimatorStateTransition& t);
  void CollectEvents(int layer, int state, double a, double b);
  void DispatchEvents();
  AnimatorStateInfo Info(int layer, int state, double time) const;

  Ref<AnimatorController> controller_;
  bool visible_ = true;

  const AnimatorController* builtFor_ = nullptr;  // the controller the run-time state belongs to
  std::vector<Value> values_;
  std::vector<LayerRun> layers_;
  std::vector<PendingEvent> pending_;
  std::vector<IAnimationEventReceiver*> receivers_;
  std::vector<int> warned_;
};

}  // namespace engine

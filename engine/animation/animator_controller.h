#pragma once
// Animator controllers: the data asset an Animator plays. Parameters, then layers; each layer holds
// states (a clip of a length, looping or not, with named events) and the transitions between them.
//
// Content form (assets/<path>.asset.json):
//   {"type": "AnimatorController",
//    "parameters": [{"name": "Motion", "type": "Float", "defaultFloat": 0},
//                   {"name": "Attack", "type": "Trigger"}],
//    "layers": [{"name": "Base", "defaultWeight": 1, "defaultState": "Move",
//      "states": [{"name": "Move", "speed": 1, "speedParameter": "MoveMultiplier",
//                  "clip": {"length": 1.0, "loop": true,
//                           "events": [{"normalizedTime": 0.5, "functionName": "Step"}]}}],
//      "transitions": [{"from": "any state", "to": "Attack", "duration": 0.1,
//                       "conditions": [{"parameter": "Attack", "mode": "If"}]},
//                      {"from": "Attack", "to": "Move", "hasExitTime": true, "exitTime": 1}]}]}
//
// Rules the loader checks (a ContentError names the layer, state or transition):
// - parameter names are unique and non-empty, and so are their hashes;
// - every layer has uniquely named states (names and their hashes); "defaultState" names one (empty: the first state);
// - a clip's length is > 0; an event gives exactly one of "time" (seconds) and "normalizedTime"
//   (0..1), inside the clip, and a non-empty "functionName";
// - a state's speed is >= 0; a "speedParameter" names a Float parameter;
// - a transition leads from a state or from "any state" to a state, needs conditions or an exit
//   time, has duration >= 0 (seconds) and exitTime >= 0 (normalised); each condition names a
//   parameter whose type fits its mode: If (Bool true or Trigger set), IfNot (Bool false),
//   Greater / Less (Float or Int against the threshold), Equals / NotEqual (Int).
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/content.h"

namespace engine {

enum class AnimatorControllerParameterType { Float, Int, Bool, Trigger };
enum class AnimatorConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

template <>
struct EnumNames<AnimatorControllerParameterType> {
  static std::span<const char* const> Get();
};
template <>
struct EnumNames<AnimatorConditionMode> {
  static std::span<const char* const> Get();
};

struct AnimatorControllerParameter {
  std::string name;
  AnimatorControllerParameterType type = AnimatorControllerParameterType::Float;
  float defaultFloat = 0.0f;
  int defaultInt = 0;
  bool defaultBool = false;

  int nameHash = 0;  // filled by the loader
  void Reflect(Visitor& v);
};

// A named event in a clip: calls the function of that name on the animator's object.
struct AnimationEvent {
  std::string functionName;
  float time = -1.0f;            // seconds into the clip, or
  float normalizedTime = -1.0f;  // fraction of the clip
  std::string stringParameter;
  float floatParameter = 0.0f;
  int intParameter = 0;

  float at = 0.0f;  // normalised time, filled by the loader
  void Reflect(Visitor& v);
};

struct AnimationClip {
  std::string name;
  float length = 1.0f;  // seconds at speed 1
  bool loop = false;
  std::vector<AnimationEvent> events;
  void Reflect(Visitor& v);
};

struct AnimatorState {
  std::string name;
  AnimationClip clip;
  float speed = 1.0f;
  std::string speedParameter;  // a Float parameter multiplying the speed; empty for none

  int nameHash = 0;                // filled by the loader
  int speedParameterIndex = -1;    // filled by the loader
  void Reflect(Visitor& v);
};

struct AnimatorCondition {
  std::string parameter;
  AnimatorConditionMode mode = AnimatorConditionMode::If;
  float threshold = 0.0f;

  int parameterIndex = -1;  // filled by the loader
  void Reflect(Visitor& v);
};

struct AnimatorStateTransition {
  std::string from;  // a state name or "any state"
  std::string to;
  std::vector<AnimatorCondition> conditions;
  bool hasExitTime = false;
  float exitTime = 1.0f;  // normalised time of the source state
  float duration = 0.0f;  // blend seconds; 0 switches at once
  // An "any state" transition leads into the state it is already in only when this is set.
  bool canTransitionToSelf = false;

  int fromIndex = -1;  // -1: any state; filled by the loader
  int toIndex = -1;
  void Reflect(Visitor& v);
};

struct AnimatorControllerLayer {
  std::string name;
  float defaultWeight = 1.0f;  // the base layer (index 0) always weighs 1
  std::string defaultState;
  std::vector<AnimatorState> states;
  std::vector<AnimatorStateTransition> transitions;

  int defaultStateIndex = -1;  // filled by the loader
  void Reflect(Visitor& v);
};

class AnimatorController : public Asset {
  ENGINE_OBJECT(AnimatorController, Asset)
 public:
  static constexpr std::string_view kAnyState = "any state";

  AnimatorController() = default;

  std::vector<AnimatorControllerParameter> parameters;
  std::vector<AnimatorControllerLayer> layers;

  // Index of the parameter with this name hash, or -1.
  [[nodiscard]] int FindParameter(int nameHash) const;

  // Checks the rules above and resolves names to indices; throws ContentError. The loader calls
  // it; a controller built in code is checked when an animator first plays it.
  void Validate() override;
  [[nodiscard]] bool isValidated() const { return validated_; }

  void Reflect(Visitor& v) override;

 private:
  bool validated_ = false;
};

}  // namespace engine

#pragma once
// Animation events reach components through an interface, since C++ cannot call a method by name.
//
// When a clip's event time passes, the animator calls OnAnimationEvent on every component of its
// own game object that implements IAnimationEventReceiver (enabled or not), in component order.
// A receiver answers true for the function names it handles; an event that no receiver handles is
// logged as an error naming the function and the state. An error escaping a receiver is logged
// and the next receiver still runs.
//
//   class EnemyAnimationEvents : public engine::Behaviour, public engine::IAnimationEventReceiver {
//     bool OnAnimationEvent(const std::string& functionName, const engine::AnimationEventArgs&) override {
//       if (functionName == "AttackStartTrigger") { AttackStartTrigger(); return true; }
//       return false;
//     }
//   };
#include <string>
#include <string_view>

namespace engine {

class Animator;

struct AnimationEventArgs {
  std::string_view stringParameter;  // valid for the call only
  float floatParameter = 0.0f;
  int intParameter = 0;
  Animator* animator = nullptr;
  int layerIndex = 0;
  int stateNameHash = 0;     // Animator::StringToHash of the state's name
  float normalizedTime = 0;  // the event's place in the clip, 0..1
};

class IAnimationEventReceiver {
 public:
  virtual ~IAnimationEventReceiver() = default;
  // True when `functionName` is one of this receiver's handlers (and it ran).
  virtual bool OnAnimationEvent(const std::string& functionName, const AnimationEventArgs& args) = 0;
};

}  // namespace engine

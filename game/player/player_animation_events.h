#pragma once
// On the animated model: relays the shooting clip's release frame to the attack.
#include "engine/animation/animation_event.h"
#include "engine/core/component.h"
#include "engine/core/event.h"

namespace game {

class PlayerAnimationEvents : public engine::Behaviour, public engine::IAnimationEventReceiver {
  ENGINE_OBJECT(PlayerAnimationEvents, engine::Behaviour)
 public:
  engine::Event<> ArrowShootEvent;

  void TriggerArrowShootEvent() { ArrowShootEvent.Raise(); }
  bool OnAnimationEvent(const std::string& functionName, const engine::AnimationEventArgs& args) override;
};

}  // namespace game

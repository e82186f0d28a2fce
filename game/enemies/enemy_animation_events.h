#pragma once
// On the animated model: the attack clips' start, hit and end frames, as events.
#include "engine/animation/animation_event.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "foundation/pooling/standard_poolable.h"

namespace game {

class EnemyAnimationEvents : public engine::Behaviour, public engine::IAnimationEventReceiver {
  ENGINE_OBJECT(EnemyAnimationEvents, engine::Behaviour)
 public:
  bool inAttackAnimation = false;  // between an attack clip's start and end events
  engine::Event<> AttackStartedEvent;
  engine::Event<> AttackPerformedEvent;  // the hit frame
  engine::Event<> AttackEndedEvent;

  void AttackStartTrigger();
  void AttackPerformTrigger() { AttackPerformedEvent.Raise(); }
  void AttackEndTrigger();

  bool OnAnimationEvent(const std::string& functionName, const engine::AnimationEventArgs& args) override;
  void Awake() override;

 private:
  void OnLeftPool(zelto::StandardPoolable*) { inAttackAnimation = false; }
};

}  // namespace game

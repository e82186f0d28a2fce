#include "engine/animation/animation_module.h"

#include "engine/animation/aim_constraint.h"
#include "engine/animation/animator.h"
#include "engine/core/static_state.h"
#include "engine/core/time.h"

namespace engine {

AnimationModule& AnimationModule::Get() {
  static AnimationModule module;
  static const bool registered = [] {
    StaticState::Register("engine.AnimationModule", [] { module.OnReset(); });
    return true;
  }();
  (void)registered;
  return module;
}

void AnimationModule::OnFrame() {
  animators_.ForEach([](Animator* a) {
    a->Advance(a->updateMode == AnimatorUpdateMode::UnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime());
  });
  constraints_.ForEach([](AimConstraint* c) { c->Apply(); });
}

void AnimationModule::OnReset() {
  animators_.Clear();
  constraints_.Clear();
}

}  // namespace engine

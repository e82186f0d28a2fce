/*
 * Makes the animation types known to the type registry, then adds the animation module to the
 * engine so that it takes part in frames.
 */
#include "engine/animation/register_animation_types.h"

#include "engine/animation/aim_constraint.h"
#include "engine/animation/animation_module.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"

namespace engine {
void RegisterAnimationTypes() {
  TypeRegistry::Add<AnimatorController>();
  TypeRegistry::Add<Animator>();
  TypeRegistry::Add<AimConstraint>();
  Engine::AddModule(&AnimationModule::Get());
}
}  // namespace engine

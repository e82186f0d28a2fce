#pragma once

namespace engine {
// Registers the animation types (AnimatorController, Animator, AimConstraint) and adds the
// animation module to the frame. Call once at start-up, outside a frame; repeat calls are harmless.
void RegisterAnimationTypes();
}  // namespace engine

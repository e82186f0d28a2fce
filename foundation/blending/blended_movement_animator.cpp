/*
 * Measures how far the object moved since the previous LateUpdate, turns that into a fraction of
 * maxSpeed, smooths it and passes it to the animator. Awake has to run first, as it supplies the
 * starting position and parent that the first measurement is compared with.
 */
#include "foundation/blending/blended_movement_animator.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/math/mathf.h"

namespace zelto {

void BlendedMovementAnimator::Awake() {
  // Keeps the divisor in LateUpdate above zero.
  maxSpeed = std::max(maxSpeed, 0.1f);
  animator = GetComponentInChildren<engine::Animator>(true);
  motion.currentValue = 0.0f;
  motion.targetValue = 0.0f;
  lastPos = CurrentPosition();
  previousParent = transform()->parent();
}

engine::Vector3 BlendedMovementAnimator::CurrentPosition() const {
  return useLocalPosition ? transform()->localPosition() : transform()->position();
}

void BlendedMovementAnimator::LateUpdate() {
  const engine::Vector3 pos = CurrentPosition();
  engine::Transform* parent = transform()->parent();
  if (useLocalPosition && parent != previousParent.Get()) {
    // Carry the last position into the new parent's space, so a re-parenting shows no jump.
    engine::Vector3 world = lastPos;
    // With no old parent, lastPos is taken as world space already.
    if (engine::Transform* old = previousParent.Get()) world = old->TransformPoint(lastPos);
    lastPos = parent ? parent->InverseTransformPoint(world) : world;
    previousParent = parent;
  }
  engine::Vector3 delta = lastPos - pos;
  if (discardVerticalMovement) delta.y = 0.0f;
  // The floor avoids dividing by zero when the frame time is 0.
  const float dt = std::max(engine::Time::deltaTime(), 0.001f);
  // With maxSpeed 4, moving 0.05 in 0.02 s is a speed of 2.5 and a target of 0.625.
  motion.targetValue = engine::Mathf::Clamp01(delta.Magnitude() / dt / maxSpeed);
  motion.Blend(1.0f);
  if (engine::Animator* a = animator.Get()) a->SetFloat(motionKey, motion.currentValue);
  lastPos = pos;
}

void BlendedMovementAnimator::Reflect(engine::Visitor& v) {
  Super::Reflect(v);
  v.Field("maxSpeed", maxSpeed);
  v.Field("useLocalPosition", useLocalPosition);
  v.Field("discardVerticalMovement", discardVerticalMovement);
  v.Field("motion", motion);
}

}  // namespace zelto

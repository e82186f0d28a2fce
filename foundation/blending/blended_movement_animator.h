#pragma once
// Feeds an object's measured speed into its animator's "Motion" float: 0 standing still, 1 at
// maxSpeed or faster, smoothed by `motion`.
#include "engine/animation/animator.h"
#include "engine/core/component.h"
#include "engine/math/vector3.h"
#include "foundation/blending/blendable.h"

namespace zelto {

class BlendedMovementAnimator : public engine::Behaviour {
  ENGINE_OBJECT(BlendedMovementAnimator, engine::Behaviour)
 public:
  BlendedMovementAnimator() { motion.smoothing = 10.0f; }

  static inline const int motionKey = engine::Animator::StringToHash("Motion");

  float maxSpeed = 1.0f;  // the speed that maps to a motion of 1; raised to 0.1 when below
  bool useLocalPosition = false;         // measure in the parent's space
  bool discardVerticalMovement = false;  // ignore y

  void Awake() override;
  void LateUpdate() override;
  void Reflect(engine::Visitor& v) override;

 private:
  [[nodiscard]] engine::Vector3 CurrentPosition() const;

  engine::Vector3 lastPos;
  engine::Ref<engine::Animator> animator;
  engine::Ref<engine::Transform> previousParent;
  BlendableFloat motion;
};

}  // namespace zelto

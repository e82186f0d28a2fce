#pragma once
// Aim constraint: turns its object so that its aim axis points at a source transform, blended with
// the rotation it rests at by `weight` (0: the rest rotation, 1: fully aimed).
//
// The rest rotation is the object's local rotation when the constraint awakes (SetRestRotation
// changes it). The constraint is applied in the animation module's frame work, after the animators,
// while it is enabled, `constraintActive` is set and it has a source; it looks at where the source
// stands at that moment (a source moved in LateUpdate is followed from the next frame).
#include "engine/core/component.h"
#include "engine/core/transform.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"

namespace engine {

class AimConstraint : public Behaviour {
  ENGINE_OBJECT(AimConstraint, Behaviour)
 public:
  AimConstraint() = default;

  float weight = 1.0f;  // clamped to 0..1 when applied
  bool constraintActive = true;
  Ref<Transform> source;
  Vector3 aimVector = Vector3::forward;  // the object's local axis that points at the source
  Vector3 upVector = Vector3::up;        // the local axis kept as close as possible to worldUpVector
  Vector3 worldUpVector = Vector3::up;

  [[nodiscard]] Quaternion restRotation() const { return restRotation_; }
  void SetRestRotation(const Quaternion& localRotation) { restRotation_ = localRotation; }

  // Sets the object's rotation from the source and the weight now.
  void Apply();

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Reflect(Visitor& v) override;

 private:
  Quaternion restRotation_ = Quaternion::identity;
};

}  // namespace engine

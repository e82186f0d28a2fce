#include "engine/animation/aim_constraint.h"

#include "engine/animation/animation_module.h"
#include "engine/core/reflect.h"
#include "engine/math/mathf.h"

namespace engine {

void AimConstraint::Reflect(Visitor& v) {
  Super::Reflect(v);
  v.Field("weight", weight);
  v.Field("constraintActive", constraintActive);
  v.Field("source", source);
  v.Field("aimVector", aimVector);
  v.Field("upVector", upVector);
  v.Field("worldUpVector", worldUpVector);
}

void AimConstraint::Awake() { restRotation_ = transform()->localRotation(); }
void AimConstraint::OnEnable() { AnimationModule::Get().Track(this); }
void AimConstraint::OnDisable() { AnimationModule::Get().Untrack(this); }

void AimConstraint::Apply() {
  Transform* self = transform();
  Transform* target = source.Get();
  if (!target || !constraintActive) return;
  const Transform* parent = self->parent();
  const Quaternion rest = parent ? parent->rotation() * restRotation_ : restRotation_;
  const Vector3 toTarget = target->position() - self->position();
  if (toTarget.SqrMagnitude() < Vector3::kEpsilon * Vector3::kEpsilon) {
    self->SetRotation(rest);
    return;
  }
  // World frame looking at the target, times the inverse of the local frame the aim axes span:
  // maps aimVector onto the direction to the target and upVector toward the world up.
  const Quaternion aimed = Quaternion::LookRotation(toTarget, worldUpVector) *
                           Quaternion::Inverse(Quaternion::LookRotation(aimVector, upVector));
  self->SetRotation(Quaternion::Slerp(rest, aimed, Mathf::Clamp01(weight)));
}

}  // namespace engine

/*
 * Computes a virtual camera's pose from its targets and writes it both to its transform and to a
 * cached state. Enabling joins the rig module and drops the cached state, so the next update jumps
 * to the follow position undamped. Within an update the position comes first, since the aim and
 * the shake are both taken from it.
 */
#include "engine/camera/virtual_camera.h"

#include <cmath>

#include "engine/camera/camera_rig_module.h"
#include "engine/camera/impulse.h"
#include "engine/core/game_object.h"
#include "engine/core/reflect.h"

namespace engine {

std::span<const char* const> EnumNames<FollowBinding>::Get() {
  static const char* const names[] = {"TargetSpace", "WorldSpace"};
  return names;
}

namespace {
// Share of a gap closed in dt seconds when 99 % closes in `seconds`.
float Closed(float seconds, float dt) {
  if (!(seconds > 0.0f)) return 1.0f;
  // Exponential, so the result does not depend on how time is split into frames: one step of
  // `seconds` leaves 0.01 of the gap, and two steps of half that leave 0.1 * 0.1, the same.
  return 1.0f - std::exp(-std::log(100.0f) * dt / seconds);
}
}  // namespace

void VirtualCamera::Reflect(Visitor& v) {
  Super::Reflect(v);
  v.Field("priority", priority);
  v.Field("follow", follow);
  v.Field("lookAt", lookAt);
  v.Field("lens", lens);
  v.Field("followOffset", followOffset);
  v.Field("binding", binding);
  v.Field("damping", damping);
}

void VirtualCamera::OnEnable() {
  enableSequence_ = CameraRigModule::Get().Track(this);
  hasState_ = false;
}

void VirtualCamera::OnDisable() { CameraRigModule::Get().Untrack(this); }

CameraState VirtualCamera::state() const {
  if (hasState_) return state_;
  CameraState s;
  s.position = transform()->position();
  s.rotation = transform()->rotation();
  s.lens = lens;
  return s;
}

void VirtualCamera::UpdateState(float deltaTime) {
  Transform* self = transform();
  Vector3 position = self->position();
  Quaternion rotation = self->rotation();
  if (const Transform* target = follow.Get()) {
    const Quaternion frame = binding == FollowBinding::TargetSpace ? target->rotation() : Quaternion::identity;
    const Vector3 desired = target->position() + frame * followOffset;
    if (!hasState_) {
      position = desired;
    } else {
      // The gap is turned into the binding's space so that each damping value acts on its own axis
      // there; the step is turned back below.
      const Vector3 gap = Quaternion::Inverse(frame) * (desired - position);
      const Vector3 step(gap.x * Closed(damping.x, deltaTime), gap.y * Closed(damping.y, deltaTime),
                         gap.z * Closed(damping.z, deltaTime));
      position += frame * step;
    }
  }
  if (const Transform* target = lookAt.Get()) {
    const Vector3 toTarget = target->position() - position;
    // On top of the target there is no direction to look along, so the rotation stands.
    if (toTarget.SqrMagnitude() > Vector3::kEpsilon * Vector3::kEpsilon)
      rotation = Quaternion::LookRotation(toTarget, Vector3::up);
  }
  // Written without the shake: the next update starts from this position, and the shake would pile
  // up in it.
  self->SetPositionAndRotation(position, rotation);

  state_.position = position;
  state_.rotation = rotation;
  state_.lens = lens;
  const ImpulseListener* listener = GetComponent<ImpulseListener>();
  state_.positionCorrection = listener && listener->enabled() ? listener->ShakeAt(position) : Vector3::zero;
  hasState_ = true;
}

}  // namespace engine

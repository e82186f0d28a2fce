#pragma once
// Virtual cameras: candidate shots for a CameraBrain. Each frame, in the camera rig (after
// LateUpdate), every enabled virtual camera computes its state and moves its own object there:
// - body: with a follow target, the position is the target's position plus followOffset, the
//   offset taken in the target's space (TargetSpace: it turns with the target) or in world axes
//   (WorldSpace); damping eases each axis of that space, closing 99 % of a gap in `damping`
//   seconds (0 for none; the first frame after enabling jumps). Without one, the object's own
//   position stands.
// - aim: with a look-at target, the rotation looks at it with world up; without one, the object's
//   own rotation stands.
// - lens: `lens`, which may be changed at any time.
// - an enabled ImpulseListener on the same object adds its shake to the output only.
// The live camera of a brain is the enabled one of highest priority; among equals, the one
// enabled last.
#include "engine/camera/camera_state.h"
#include "engine/core/component.h"
#include "engine/core/transform.h"

namespace engine {

enum class FollowBinding { TargetSpace, WorldSpace };

template <>
struct EnumNames<FollowBinding> {
  static std::span<const char* const> Get();
};

class VirtualCamera : public Behaviour {
  ENGINE_OBJECT(VirtualCamera, Behaviour)
 public:
  VirtualCamera() = default;

  int priority = 10;
  Ref<Transform> follow;
  Ref<Transform> lookAt;
  LensSettings lens;
  Vector3 followOffset{0.0f, 0.0f, -10.0f};
  FollowBinding binding = FollowBinding::TargetSpace;
  Vector3 damping;  // seconds per axis

  // The state of the last rig update (before the first: the object's pose and the lens).
  [[nodiscard]] CameraState state() const;
  // Enable order, the tie-break between equal priorities.
  [[nodiscard]] uint64_t enableSequence() const { return enableSequence_; }

  void OnEnable() override;
  void OnDisable() override;
  void Reflect(Visitor& v) override;

 private:
  friend class CameraRigModule;
  void UpdateState(float deltaTime);

  CameraState state_;
  bool hasState_ = false;
  uint64_t enableSequence_ = 0;
};

}  // namespace engine

/*
 * Drives the brain's transform and its Camera from the virtual cameras. Each UpdateRig asks the
 * rig module for the live camera, cuts or starts a blend when it differs from the last one,
 * advances a blend already running, and writes the resulting state out. The blend hook is static
 * state shared by the brains, and ChooseBlend consults it at each change after the first output.
 */
#include "engine/camera/camera_brain.h"

#include "engine/camera/camera.h"
#include "engine/camera/camera_rig_module.h"
#include "engine/camera/virtual_camera.h"
#include "engine/core/game_object.h"
#include "engine/core/reflect.h"
#include "engine/core/static_state.h"
#include "engine/core/world.h"

namespace engine {
namespace {
struct OverrideSlot {
  CameraBrain::BlendOverride hook;
  RefBase owner;
  // Tells a hook set without an owner from one whose owner is gone: the reference is none in both
  // cases, but just the second must drop the hook.
  bool owned = false;
};

OverrideSlot& Override() {
  static OverrideSlot slot;
  static const bool registered = [] {
    StaticState::Register("engine.CameraBrain.BlendOverride", [] { Override() = OverrideSlot{}; });
    return true;
  }();
  (void)registered;
  return slot;
}

// A blend ends once its time has passed, give or take the rounding of summed frame times.
constexpr float kBlendEndSlack = 1e-4f;
}  // namespace

void CameraBrain::SetBlendOverride(BlendOverride hook, const Object* owner) {
  OverrideSlot& slot = Override();
  slot.hook = std::move(hook);
  slot.owner.Set(owner);
  slot.owned = owner != nullptr;
}

void CameraBrain::ClearBlendOverride() { Override() = OverrideSlot{}; }

void CameraBrain::Reflect(Visitor& v) {
  Super::Reflect(v);
  v.Field("defaultBlend", defaultBlend);
}

void CameraBrain::OnEnable() {
  CameraRigModule::Get().Track(this);
  // Makes the first live camera after enabling a cut, even if the brain had shown something before
  // it was disabled.
  hasOutput_ = false;
  blend_ = Blend{};
  live_ = nullptr;
}

void CameraBrain::OnDisable() { CameraRigModule::Get().Untrack(this); }

CameraBlendDefinition CameraBrain::ChooseBlend(VirtualCamera* from, VirtualCamera* to) {
  OverrideSlot& slot = Override();
  if (slot.owned && slot.owner.IsNone()) slot = OverrideSlot{};
  if (!slot.hook) return defaultBlend;
  // A copy, so a hook that replaces or clears itself stays alive while it runs.
  const BlendOverride hook = slot.hook;
  try {
    return hook(from, to, defaultBlend, this);
  } catch (const std::exception& e) {
    World::ReportException(this, "BlendOverride", e.what());
  } catch (...) {
    World::ReportException(this, "BlendOverride", "unknown error");
  }
  return defaultBlend;
}

void CameraBrain::UpdateRig(float deltaTime) {
  VirtualCamera* live = CameraRigModule::Get().PickLive();
  if (!live) {
    // output_ and hasOutput_ are kept, so a camera enabled later is blended to from the last
    // picture instead of being cut to.
    live_ = nullptr;
    blend_.active = false;
    return;
  }
  VirtualCamera* previous = live_.Get();
  if (live != previous) {
    const CameraBlendDefinition definition = hasOutput_ ? ChooseBlend(previous, live) : CameraBlendDefinition{};
    if (!hasOutput_ || definition.isCut()) {
      blend_ = Blend{};
    } else {
      Blend next;
      next.active = true;
      next.definition = definition;
      // Here `from` stays unset, so the refresh further down cannot overwrite the frozen picture.
      // Starting from the old camera's own state would make the view jump when a blend is
      // interrupted.
      if (blend_.active || !previous) {
        next.fromState = output_;  // the picture of this moment
      } else {
        next.from = previous;
        next.fromState = previous->state();
      }
      blend_ = next;
    }
    live_ = live;
  } else if (blend_.active) {
    blend_.elapsed += deltaTime;
    // A blend of 2 seconds ends at 1.9999, so a rounding shortfall does not cost an extra frame.
    if (blend_.elapsed >= blend_.definition.time - kBlendEndSlack) blend_.active = false;
  }

  const CameraState to = live->state();
  if (blend_.active) {
    // While the camera left behind is still active its motion goes on showing in the blend; once
    // it is disabled or destroyed, its last state is held.
    if (VirtualCamera* from = blend_.from.Get(); from && from->isActiveAndEnabled()) blend_.fromState = from->state();
    output_ = CameraState::Lerp(blend_.fromState, to, blend_.definition.Weight(blend_.elapsed));
  } else {
    output_ = to;
  }
  hasOutput_ = true;

  transform()->SetPositionAndRotation(output_.finalPosition(), output_.rotation);
  if (Camera* camera = GetComponent<Camera>()) {
    camera->fieldOfView = output_.lens.fieldOfView;
    camera->orthographicSize = output_.lens.orthographicSize;
    camera->nearClipPlane = output_.lens.nearClipPlane;
    camera->farClipPlane = output_.lens.farClipPlane;
  }
}

}  // namespace engine

/*
 * Tracks virtual cameras and brains in two lists and, in each rig pass, updates the cameras before
 * the brains, so the brains blend states from the current frame.
 */
#include "engine/camera/camera_rig_module.h"

#include <algorithm>

#include "engine/camera/camera_brain.h"
#include "engine/camera/virtual_camera.h"
#include "engine/core/static_state.h"
#include "engine/core/time.h"

namespace engine {

CameraRigModule& CameraRigModule::Get() {
  static CameraRigModule module;
  static const bool registered = [] {
    StaticState::Register("engine.CameraRigModule", [] { module.OnReset(); });
    return true;
  }();
  (void)registered;
  return module;
}

// Numbers start at 1 and rise with each call, so a later one means more recently tracked.
uint64_t CameraRigModule::Track(VirtualCamera* camera) {
  cameras_.push_back(camera);
  return ++sequence_;
}
void CameraRigModule::Untrack(VirtualCamera* camera) { std::erase(cameras_, camera); }
void CameraRigModule::Track(CameraBrain* brain) { brains_.push_back(brain); }
void CameraRigModule::Untrack(CameraBrain* brain) { std::erase(brains_, brain); }

// Equal priorities go to the higher enable sequence: of two cameras at priority 10 with sequences
// 1 and 3, the second wins. Returns null when no camera is tracked.
VirtualCamera* CameraRigModule::PickLive() const {
  VirtualCamera* best = nullptr;
  for (VirtualCamera* c : cameras_)
    if (!best || c->priority > best->priority ||
        (c->priority == best->priority && c->enableSequence() > best->enableSequence()))
      best = c;
  return best;
}

void CameraRigModule::OnCameraRig() {
  const float dt = Time::deltaTime();
  // Indexing stays valid if an update adds to the list and its storage moves, which would break
  // iterators.
  for (size_t i = 0; i < cameras_.size(); ++i) cameras_[i]->UpdateState(dt);
  for (size_t i = 0; i < brains_.size(); ++i) brains_[i]->UpdateRig(dt);
}

void CameraRigModule::OnReset() {
  cameras_.clear();
  brains_.clear();
  sequence_ = 0;
}

}  // namespace engine

#pragma once
// Engine-internal: the camera rig's share of the frame (EngineModule::OnCameraRig, after LateUpdate).
// Every enabled virtual camera updates its state, in enable order; then every enabled brain picks
// its live camera and writes its output. Components join in their enable step and leave in their
// disable step; game code never calls this.
#include <cstdint>
#include <vector>

#include "engine/core/engine.h"

namespace engine {

class VirtualCamera;
class CameraBrain;

class CameraRigModule final : public EngineModule {
 public:
  static CameraRigModule& Get();

  // Returns the camera's enable sequence number.
  uint64_t Track(VirtualCamera* camera);
  void Untrack(VirtualCamera* camera);
  void Track(CameraBrain* brain);
  void Untrack(CameraBrain* brain);

  // The enabled virtual camera of highest priority (the latest enabled among equals), or none.
  [[nodiscard]] VirtualCamera* PickLive() const;

  void OnCameraRig() override;
  void OnReset() override;

 private:
  // Walked by index: a blend-override hook that enables or disables cameras changes the lists
  // mid-walk without invalidating it.
  std::vector<VirtualCamera*> cameras_;
  std::vector<CameraBrain*> brains_;
  uint64_t sequence_ = 0;
};

}  // namespace engine

#pragma once
// The camera rig's virtual cameras: one is live by priority; a switch can be forced to cut.
// Also turns stick input into a world direction relative to the main camera.
#include "engine/camera/camera.h"
#include "engine/camera/camera_blend.h"
#include "engine/camera/camera_brain.h"
#include "engine/camera/impulse.h"
#include "engine/camera/virtual_camera.h"
#include "engine/math/vector2.h"
#include "foundation/singletons/mono_singleton.h"

namespace game {

class CameraManager : public zelto::MonoSingleton<CameraManager> {
  ENGINE_OBJECT(CameraManager, zelto::MonoSingleton<CameraManager>)
 public:
  static constexpr int kLivePriority = 50;
  static constexpr int kIdlePriority = 0;

  engine::Ref<engine::Camera> mainCam;
  engine::Ref<engine::VirtualCamera> gameCam;
  engine::Ref<engine::ImpulseSource> impulseSource;
  int hardCutFrame = -1;
  engine::Ref<engine::VirtualCamera> activeCam;

  void SwitchToCam(engine::VirtualCamera* vCam, bool hardCut);
  void ReturnToGameCam() { SwitchToCam(gameCam.Get(), false); }
  // A cut in the frame of a hard switch, the default blend otherwise.
  engine::CameraBlendDefinition BlendOverrider(engine::VirtualCamera* from, engine::VirtualCamera* to,
                                               const engine::CameraBlendDefinition& defaultBlend,
                                               engine::CameraBrain* owner) const;
  // input.y along the flattened camera forward plus input.x along the flattened camera right.
  [[nodiscard]] engine::Vector3 ConvertToCameraRelativeInput(const engine::Vector2& input) const;
  // The manager's mainCam, or the engine's main camera without a manager.
  [[nodiscard]] static engine::Camera* GetMainCamera();
  void Shake(float strength);

  void Awake() override;
  void Reflect(engine::Visitor& v) override;
};

}  // namespace game

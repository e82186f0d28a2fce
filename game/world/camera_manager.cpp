/*
 * Chooses the live virtual camera by raising its priority and lowering the previous one's.
 * SwitchToCam records the frame of a hard switch, and the blend override registered in Awake
 * compares that record with the current frame to choose a cut. Movement input and shakes are
 * served from the same object.
 */
#include "game/world/camera_manager.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"

namespace game {
namespace {

// Drops the vertical part and normalises; a direction with (almost) nothing left is zero.
engine::Vector3 Flatten(engine::Vector3 v) {
  v.y = 0;
  const float length = v.Magnitude();
  // The threshold avoids dividing by a length near zero. (0, -0.6, 0.8) becomes (0, 0, 1).
  return length > 1e-5f ? v / length : engine::Vector3::zero;
}

}  // namespace

void CameraManager::Awake() {
  MonoSingleton::Awake();
  // A stray instance must not change camera priorities or replace the blend override.
  if (IsStray()) return;
  if (gameCam) impulseSource = gameCam->GetComponent<engine::ImpulseSource>();
  else engine::Debug::LogError("CameraManager on '" + name() + "': no gameCam");
  SwitchToCam(gameCam.Get(), false);
  engine::CameraBrain::SetBlendOverride(
      [this](engine::VirtualCamera* from, engine::VirtualCamera* to, const engine::CameraBlendDefinition& blend,
             engine::CameraBrain* brain) { return BlendOverrider(from, to, blend, brain); },
      this);
}

void CameraManager::SwitchToCam(engine::VirtualCamera* vCam, bool hardCut) {
  if (hardCut) hardCutFrame = engine::Time::frameCount();
  // Lowering comes before raising, so switching to the camera that is already active leaves it at
  // 50, not 0. A null camera only lowers the old one.
  if (activeCam) activeCam->priority = kIdlePriority;
  if (vCam) vCam->priority = kLivePriority;
  activeCam = vCam;
}

engine::CameraBlendDefinition CameraManager::BlendOverrider(engine::VirtualCamera*, engine::VirtualCamera*,
                                                            const engine::CameraBlendDefinition& defaultBlend,
                                                            engine::CameraBrain*) const {
  // hardCutFrame starts at -1, which matches no frame, so blends stay at their default until a
  // hard switch. A later frame gets the default again.
  if (engine::Time::frameCount() == hardCutFrame) return {engine::CameraBlendStyle::Cut, 0.0f};
  return defaultBlend;
}

engine::Vector3 CameraManager::ConvertToCameraRelativeInput(const engine::Vector2& input) const {
  const engine::Camera* cam = mainCam.Get();
  const engine::Vector3 forward = cam ? Flatten(cam->transform()->forward()) : engine::Vector3::forward;
  const engine::Vector3 right = cam ? Flatten(cam->transform()->right()) : engine::Vector3::right;
  // The result is not normalised: input (1, 1) with a level camera gives a length of about 1.41.
  return forward * input.y + right * input.x;
}

engine::Camera* CameraManager::GetMainCamera() {
  if (CameraManager* manager = instance.Get()) return manager->mainCam.Get();
  return engine::Camera::main();
}

void CameraManager::Shake(float strength) {
  if (impulseSource) impulseSource->GenerateImpulse(strength);
}

// impulseSource and activeCam are left out because Awake sets them from gameCam.
void CameraManager::Reflect(engine::Visitor& v) {
  Super::Reflect(v);
  v.Field("mainCam", mainCam);
  v.Field("gameCam", gameCam);
}

}  // namespace game

#pragma once
// Moves the game camera's object around the player at a fixed yaw and pitch, farther on a map
// and the wider the torch's light. The distance eases on unscaled time, so it moves while paused.
#include "engine/core/component.h"
#include "engine/math/vector3.h"
#include "foundation/blending/blendable.h"
#include "foundation/singletons/mono_singleton.h"

namespace game {

class MapController;

class CameraPlayerFollower : public zelto::MonoSingleton<CameraPlayerFollower> {
  ENGINE_OBJECT(CameraPlayerFollower, zelto::MonoSingleton<CameraPlayerFollower>)
 public:
  float horizontalAngle = 0;  // degrees of yaw around the player
  float verticalAngle = 0;    // degrees of pitch
  engine::Vector3 offset;     // the focus from the player: x side, y up, z toward the camera
  float mapZoom = 0;
  float baseZoom = 0;
  float zoomRangeMultiplier = 0;
  float minRange = 0;
  float zoom = 0;
  zelto::BlendableFloat activeMapZoom;

  void Start() override;
  void LateUpdate() override;
  void OnDestroy() override;
  void Reflect(engine::Visitor& v) override;

 private:
  void OnBaseLoaded() { zoom = baseZoom; }
  void OnMapLoaded(MapController*) { zoom = mapZoom; }
};

}  // namespace game

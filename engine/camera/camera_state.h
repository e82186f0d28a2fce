#pragma once
// What a virtual camera hands the brain each frame: a pose and a lens.
#include "engine/core/reflect.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"

namespace engine {

// Lens values a brain writes to its Camera; the camera's own projection kind (perspective or
// orthographic) decides which of fieldOfView and orthographicSize counts.
struct LensSettings {
  float fieldOfView = 60.0f;      // vertical, degrees
  float orthographicSize = 5.0f;  // half the view's height, world units
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000.0f;

  [[nodiscard]] static LensSettings Lerp(const LensSettings& a, const LensSettings& b, float t);
  void Reflect(Visitor& v);
};

struct CameraState {
  Vector3 position;
  Quaternion rotation = Quaternion::identity;
  LensSettings lens;
  // Added to the position on output only (impulse shake), never written back to the virtual camera.
  Vector3 positionCorrection;

  [[nodiscard]] Vector3 finalPosition() const { return position + positionCorrection; }
  // Position, correction and lens interpolate linearly, the rotation spherically; t in 0..1.
  [[nodiscard]] static CameraState Lerp(const CameraState& a, const CameraState& b, float t);
};

}  // namespace engine

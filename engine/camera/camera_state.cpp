/*
 * Lists the lens fields for reflection and blends two camera states part by part, the lens through
 * its own Lerp.
 */
#include "engine/camera/camera_state.h"

#include "engine/math/mathf.h"

namespace engine {

void LensSettings::Reflect(Visitor& v) {
  v.Field("fieldOfView", fieldOfView);
  v.Field("orthographicSize", orthographicSize);
  v.Field("nearClipPlane", nearClipPlane);
  v.Field("farClipPlane", farClipPlane);
}

LensSettings LensSettings::Lerp(const LensSettings& a, const LensSettings& b, float t) {
  LensSettings l;
  l.fieldOfView = Mathf::Lerp(a.fieldOfView, b.fieldOfView, t);
  l.orthographicSize = Mathf::Lerp(a.orthographicSize, b.orthographicSize, t);
  l.nearClipPlane = Mathf::Lerp(a.nearClipPlane, b.nearClipPlane, t);
  l.farClipPlane = Mathf::Lerp(a.farClipPlane, b.farClipPlane, t);
  return l;
}

// The correction is blended beside the position, not into it, so finalPosition() still adds it
// just once: corrections of 2 and 0 along an axis at t = 0.25 give 1.5.
CameraState CameraState::Lerp(const CameraState& a, const CameraState& b, float t) {
  CameraState s;
  s.position = Vector3::Lerp(a.position, b.position, t);
  s.rotation = Quaternion::Slerp(a.rotation, b.rotation, t);
  s.lens = LensSettings::Lerp(a.lens, b.lens, t);
  s.positionCorrection = Vector3::Lerp(a.positionCorrection, b.positionCorrection, t);
  return s;
}

}  // namespace engine

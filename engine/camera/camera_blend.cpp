/*
 * Names the blend styles and computes a blend's weight from its elapsed time.
 */
#include "engine/camera/camera_blend.h"

#include "engine/math/mathf.h"

namespace engine {

std::span<const char* const> EnumNames<CameraBlendStyle>::Get() {
  static const char* const names[] = {"Cut", "EaseInOut", "Linear"};
  return names;
}

void CameraBlendDefinition::Reflect(Visitor& v) {
  v.Field("style", style);
  v.Field("time", time);
}

float CameraBlendDefinition::Weight(float elapsed) const {
  // Leaving here for a cut also keeps a zero, negative or NaN time out of the division.
  if (isCut()) return 1.0f;
  const float t = Mathf::Clamp01(elapsed / time);
  return style == CameraBlendStyle::Linear ? t : t * t * (3.0f - 2.0f * t);
}

}  // namespace engine

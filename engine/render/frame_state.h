#pragma once
// What the frame being drawn is drawing with (internal to engine/render): the camera's target and
// position, set by the camera loop while it runs.
#include "engine/math/vector3.h"

namespace engine {
class RenderTexture;

class FrameState {
 public:
  FrameState() = delete;
  [[nodiscard]] static RenderTexture* cameraTarget();
  [[nodiscard]] static Vector3 cameraPosition();
  static void Set(RenderTexture* cameraTarget, const Vector3& cameraPosition);
};
}  // namespace engine

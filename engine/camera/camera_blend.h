#pragma once
// How a brain moves from one live virtual camera to the next.
#include "engine/core/reflect.h"

namespace engine {

enum class CameraBlendStyle { Cut, EaseInOut, Linear };

template <>
struct EnumNames<CameraBlendStyle> {
  static std::span<const char* const> Get();
};

struct CameraBlendDefinition {
  CameraBlendStyle style = CameraBlendStyle::EaseInOut;
  float time = 2.0f;  // seconds; 0 or less cuts

  [[nodiscard]] bool isCut() const { return style == CameraBlendStyle::Cut || !(time > 0.0f); }
  // The weight of the destination `elapsed` seconds into the blend, 0..1: linear, or smoothstep
  // (3t² - 2t³) for EaseInOut; 1 for a cut.
  [[nodiscard]] float Weight(float elapsed) const;
  void Reflect(Visitor& v);
};

}  // namespace engine

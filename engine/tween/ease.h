#pragma once
// Easing curves: progress t in [0, 1] to an eased progress (0 at 0 and 1 at 1; Back and Elastic
// leave [0, 1] on the way, Flash returns to 0 after an even number of flashes).
#include <limits>
#include <span>
#include <string_view>

#include "engine/core/reflect.h"

namespace engine {

enum class Ease {
  Linear,
  InSine, OutSine, InOutSine,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InQuint, OutQuint, InOutQuint,
  InExpo, OutExpo, InOutExpo,
  InCirc, OutCirc, InOutCirc,
  InElastic, OutElastic, InOutElastic,
  InBack, OutBack, InOutBack,
  InBounce, OutBounce, InOutBounce,
  Flash,
};

template <>
struct EnumNames<Ease> {
  static std::span<const char* const> Get();
};

// Stands for "the ease's own default" in the parameters below.
inline constexpr float kEaseDefault = std::numeric_limits<float>::quiet_NaN();

// `overshootOrAmplitude`: Back's overshoot (default 1.70158), Elastic's amplitude (default 1,
// values below 1 count as 1), Flash's number of flashes (rounded, at least 1; default 1).
// `period`: Elastic's period (default 0.3; 0.45 for InOutElastic); unused by the others.
[[nodiscard]] float EaseValue(Ease ease, float t, float overshootOrAmplitude = kEaseDefault,
                              float period = kEaseDefault);

// "OutBack" -> Ease::OutBack; false for an unknown name.
[[nodiscard]] bool TryParseEase(std::string_view name, Ease& ease);
[[nodiscard]] const char* EaseName(Ease ease);

}  // namespace engine

#pragma once
// Small helpers shared by the studio's code.
#include "engine/math/vector3.h"

namespace zelto {

struct ZeltoUtilities {
  // Frame-rate independent exponential approach of `from` to `to`: k = 1 - e^(-lambda * dt),
  // clamped to [0, 1], so a negative lambda or dt leaves the value where it is.
  static float Decay(float from, float to, float lambda, float dt);
  static engine::Vector3 Decay(const engine::Vector3& from, const engine::Vector3& to, float lambda, float dt);
};

}  // namespace zelto

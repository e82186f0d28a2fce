#include "foundation/utilities/zelto_utilities.h"

#include <algorithm>
#include <cmath>

namespace zelto {
namespace {
float DecayFactor(float lambda, float dt) {
  const float k = 1.0f - std::exp(-lambda * dt);
  return std::clamp(k, 0.0f, 1.0f);
}
}  // namespace

float ZeltoUtilities::Decay(float from, float to, float lambda, float dt) {
  return from + (to - from) * DecayFactor(lambda, dt);
}

engine::Vector3 ZeltoUtilities::Decay(const engine::Vector3& from, const engine::Vector3& to, float lambda, float dt) {
  const float k = DecayFactor(lambda, dt);
  return engine::Vector3(from.x + (to.x - from.x) * k, from.y + (to.y - from.y) * k, from.z + (to.z - from.z) * k);
}

}  // namespace zelto

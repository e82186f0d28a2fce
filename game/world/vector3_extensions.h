#pragma once
// Snapping points to the walkable ground, for everything that puts or sends enemies somewhere.
#include "engine/math/vector3.h"

namespace game {

struct Vector3Extensions {
  static constexpr float kSnapDistance = 999.0f;
  // The nearest point of any loaded navigation mesh within 999 units of `pos`, over all areas;
  // `pos` itself when no mesh point is that near.
  [[nodiscard]] static engine::Vector3 ToNavMesh(const engine::Vector3& pos);
};

}  // namespace game

#pragma once
// Small helpers shared by the studio's code: smoothing, curves and colours.
#include "engine/math/color.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"

namespace zelto {

struct ZeltoUtilities {
  // Frame-rate independent exponential approach of `from` to `to`: k = 1 - e^(-lambda * dt),
  // clamped to [0, 1], so a negative lambda or dt leaves the value where it is.
  static float Decay(float from, float to, float lambda, float dt);
  static engine::Vector3 Decay(const engine::Vector3& from, const engine::Vector3& to, float lambda, float dt);

  // The straight line from start to end (t clamped to [0, 1]) lifted by 2 * height * t * (1 - t)
  // on the unclamped t: the arc peaks at height / 2 at t = 0.5 and drops below the line outside [0, 1].
  static engine::Vector3 ParabolicLerp(const engine::Vector3& start, const engine::Vector3& end, float height, float t);
  // Red at 0, yellow at 0.5, green at 1 (t clamped), interpolated in hue, saturation and value.
  static engine::Color LerpFromRedToGreen(float t);
  // The point of the line through lineOrigin along lineDir (expected of length 1, not normalised
  // here) closest to `point`.
  static engine::Vector3 ClosestPointOnLine(const engine::Vector3& lineDir, const engine::Vector3& lineOrigin,
                                            const engine::Vector3& point);
  // The rotation carrying `from` onto `to` along the shorter arc.
  static engine::Quaternion ShortestRotation(engine::Quaternion from, const engine::Quaternion& to);
  // A uniformly random point of the disc of radius `scale` on the horizontal plane, as (x, 0, y).
  static engine::Vector3 InsideUnitCircle(float scale);

 private:
  static constexpr engine::Vector3 redHSV{0.0f, 1.0f, 1.0f};
  static constexpr engine::Vector3 greenHSV{0.33333334f, 1.0f, 1.0f};
};

}  // namespace zelto

/*
 * Small maths helpers that keep no state of their own. Both Decay overloads share one blend
 * factor, so a number and a vector smoothed with the same lambda and dt close the same share of
 * their gap.
 */
#include "foundation/utilities/zelto_utilities.h"

#include <algorithm>
#include <cmath>

#include "engine/math/random.h"

namespace zelto {
namespace {
float DecayFactor(float lambda, float dt) {
  // With lambda 5 and dt 0.1 this is 1 - e^-0.5, about 0.39 of the gap; two steps of 0.05 close
  // the same share.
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

engine::Vector3 ZeltoUtilities::ParabolicLerp(const engine::Vector3& start, const engine::Vector3& end, float height,
                                              float t) {
  engine::Vector3 p = engine::Vector3::Lerp(start, end, t);
  // With height 4 the lift is 2 * 4 * 0.25 * 0.75 = 1.5 at t = 0.25, and 2 at t = 0.5.
  p.y += 2.0f * height * t * (1.0f - t);
  return p;
}

engine::Color ZeltoUtilities::LerpFromRedToGreen(float t) {
  const engine::Vector3 hsv = engine::Vector3::Lerp(redHSV, greenHSV, t);
  return engine::Color::HSVToRGB(hsv.x, hsv.y, hsv.z, true);
}

engine::Vector3 ZeltoUtilities::ClosestPointOnLine(const engine::Vector3& lineDir, const engine::Vector3& lineOrigin,
                                                   const engine::Vector3& point) {
  // The dot product is the signed distance along a unit lineDir, so the result may lie behind
  // lineOrigin. A lineDir of length 2 would move it 4 times too far.
  return lineOrigin + lineDir * engine::Vector3::Dot(lineDir, point - lineOrigin);
}

engine::Quaternion ZeltoUtilities::ShortestRotation(engine::Quaternion from, const engine::Quaternion& to) {
  // q and -q are the same rotation, but a negative dot product means the difference would take the
  // long way round; negating all four parts picks the short one.
  if (engine::Quaternion::Dot(from, to) < 0.0f) from = engine::Quaternion(-from.x, -from.y, -from.z, -from.w);
  return to * engine::Quaternion::Inverse(from);
}

engine::Vector3 ZeltoUtilities::InsideUnitCircle(float scale) {
  const engine::Vector2 p = engine::Random::insideUnitCircle() * scale;
  return engine::Vector3(p.x, 0.0f, p.y);
}

}  // namespace zelto

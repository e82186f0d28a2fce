#include "engine/math/vector3.h"

#include <cmath>

namespace engine {
namespace {

// Some unit vector perpendicular to the unit vector d.
Vector3 AnyPerpendicular(const Vector3& d) {
  // Cross with the world axis least aligned with d.
  const Vector3 axis = std::fabs(d.x) < 0.57f ? Vector3::right : (std::fabs(d.y) < 0.57f ? Vector3::up : Vector3::forward);
  return Vector3::Cross(d, axis).Normalized();
}

// Rotates unit vector `from` by `angle` radians in the plane it spans with unit
// vector `to` (towards `to` for positive angles). cosAngle = Dot(from, to).
Vector3 RotateInPlane(const Vector3& from, const Vector3& to, float cosAngle, float angle) {
  Vector3 perpendicular = to - from * cosAngle;
  if (perpendicular.SqrMagnitude() < 1e-12f) {
    perpendicular = AnyPerpendicular(from);
  } else {
    perpendicular.Normalize();
  }
  return from * std::cos(angle) + perpendicular * std::sin(angle);
}

}  // namespace

Vector3 Vector3::SlerpUnclamped(const Vector3& a, const Vector3& b, float t) {
  const float lengthA = a.Magnitude();
  const float lengthB = b.Magnitude();
  if (lengthA < kEpsilon || lengthB < kEpsilon) return LerpUnclamped(a, b, t);

  const Vector3 dirA = a / lengthA;
  const Vector3 dirB = b / lengthB;
  const float length = lengthA + (lengthB - lengthA) * t;
  const float cosAngle = Mathf::Clamp(Dot(dirA, dirB), -1.0f, 1.0f);
  if (cosAngle > 1.0f - 1e-6f) {
    // (Nearly) the same direction: interpolating the directions is exact enough.
    return LerpUnclamped(dirA, dirB, t).Normalized() * length;
  }
  const float angle = std::acos(cosAngle);
  return RotateInPlane(dirA, dirB, cosAngle, angle * t) * length;
}

Vector3 Vector3::MoveTowards(const Vector3& current, const Vector3& target, float maxDistanceDelta) {
  const Vector3 toTarget = target - current;
  const float sq = toTarget.SqrMagnitude();
  if (sq == 0.0f || (maxDistanceDelta >= 0.0f && sq <= maxDistanceDelta * maxDistanceDelta)) return target;
  return current + toTarget * (maxDistanceDelta / std::sqrt(sq));
}

Vector3 Vector3::RotateTowards(const Vector3& current, const Vector3& target, float maxRadiansDelta,
                               float maxMagnitudeDelta) {
  const float lengthCurrent = current.Magnitude();
  const float lengthTarget = target.Magnitude();
  if (lengthCurrent < kEpsilon || lengthTarget < kEpsilon) {
    return MoveTowards(current, target, maxMagnitudeDelta);
  }
  const Vector3 dirCurrent = current / lengthCurrent;
  const Vector3 dirTarget = target / lengthTarget;
  const float cosAngle = Mathf::Clamp(Dot(dirCurrent, dirTarget), -1.0f, 1.0f);
  const float angle = std::acos(cosAngle);
  const float length = Mathf::MoveTowards(lengthCurrent, lengthTarget, maxMagnitudeDelta);

  // Turn by at most the remaining angle; turning away stops at pointing opposite.
  const float step = Mathf::Clamp(maxRadiansDelta, angle - Mathf::PI, angle);
  if (step >= angle) return dirTarget * length;
  return RotateInPlane(dirCurrent, dirTarget, cosAngle, step) * length;
}

float Vector3::Angle(const Vector3& from, const Vector3& to) {
  // In double, and through atan2, which stays accurate for nearly parallel vectors.
  const double ax = from.x, ay = from.y, az = from.z;
  const double bx = to.x, by = to.y, bz = to.z;
  const double sqA = ax * ax + ay * ay + az * az;
  const double sqB = bx * bx + by * by + bz * bz;
  if (std::sqrt(sqA * sqB) < static_cast<double>(kEpsilonNormalSqrt)) return 0.0f;
  const double cx = ay * bz - az * by, cy = az * bx - ax * bz, cz = ax * by - ay * bx;
  const double cross = std::sqrt(cx * cx + cy * cy + cz * cz);
  const double dot = ax * bx + ay * by + az * bz;
  return static_cast<float>(std::atan2(cross, dot) * (180.0 / 3.14159265358979323846));
}

float Vector3::SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis) {
  const float unsignedAngle = Angle(from, to);
  return unsignedAngle * Mathf::Sign(Dot(axis, Cross(from, to)));
}

Vector3 Vector3::SmoothDamp(const Vector3& current, const Vector3& target, Vector3& velocity, float smoothTime,
                            float maxSpeed, float deltaTime) {
  // Same spring as Mathf::SmoothDamp; the speed limit applies to the vector's length.
  smoothTime = Mathf::Max(0.0001f, smoothTime);
  const float omega = 2.0f / smoothTime;
  const float x = omega * deltaTime;
  const float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  const Vector3 originalTarget = target;

  const float maxChange = maxSpeed * smoothTime;
  const Vector3 change = ClampMagnitude(current - target, maxChange);
  const Vector3 clampedTarget = current - change;

  const Vector3 temp = (velocity + change * omega) * deltaTime;
  velocity = (velocity - temp * omega) * exp;
  Vector3 output = clampedTarget + (change + temp) * exp;

  // Never overshoot the original target.
  if (Dot(originalTarget - current, output - originalTarget) > 0.0f) {
    output = originalTarget;
    velocity = Vector3::zero;
  }
  return output;
}

}  // namespace engine

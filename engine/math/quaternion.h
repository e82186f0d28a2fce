#pragma once
// Rotation quaternion in the engine's conventions: left-handed, y up, z forward,
// angles in degrees. Euler angles apply Z first, then X, then Y:
//   Euler(x, y, z) == AngleAxis(y, up) * AngleAxis(x, right) * AngleAxis(z, forward)
// and a positive angle about y turns +z towards +x (Euler(0, 90, 0) * forward == right);
// a positive angle about x pitches +z down towards -y.
//
// Quaternion is a glm::quat (fields x, y, z, w); `a * b` applies b first, then a.
// Unlike the reference engine, a default-constructed Quaternion is the identity
// (there it is all zeros). == is approximate: |Dot(a, b)| > 1 - 1e-6, so q and -q,
// which are the same rotation, compare equal.

#include <glm/gtc/quaternion.hpp>

#include "engine/math/vector3.h"

namespace engine {

struct Quaternion : glm::quat {
  static_assert(glm::quat(1.0f, 2.0f, 3.0f, 4.0f).w == 1.0f, "expects GLM's quat(w, x, y, z) constructor order");

  constexpr Quaternion() : glm::quat(1.0f, 0.0f, 0.0f, 0.0f) {}
  // Components in x, y, z, w order (GLM's constructor takes w first).
  constexpr Quaternion(float x, float y, float z, float w) : glm::quat(w, x, y, z) {}
  constexpr Quaternion(const glm::quat& q) : glm::quat(q) {}  // NOLINT(google-explicit-constructor)

  static const Quaternion identity;

  // This value as its GLM base (see Vector3::AsGlm: glm::dot etc. need it).
  constexpr const glm::quat& AsGlm() const { return *this; }
  constexpr glm::quat& AsGlm() { return *this; }

  void Set(float newX, float newY, float newZ, float newW) { x = newX; y = newY; z = newZ; w = newW; }

  // Euler angles in degrees, each in [0, 360), such that Euler(eulerAngles()) is
  // this rotation. x is reported in [0, 90] or [270, 360).
  Vector3 eulerAngles() const;
  // This rotation scaled to unit length (identity if it is (near) zero).
  Quaternion normalized() const { return Normalize(*this); }
  void Normalize() { *this = Normalize(*this); }
  // The rotation as an angle in degrees, in [0, 360], about a unit axis
  // (axis is right for the identity).
  void ToAngleAxis(float& angleDegrees, Vector3& axis) const;

  // Rotation by Euler angles in degrees: z about forward, then x about right, then y about up.
  static Quaternion Euler(float x, float y, float z);
  static Quaternion Euler(const Vector3& euler) { return Euler(euler.x, euler.y, euler.z); }
  // Rotation of angleDegrees about axis (normalised here; a zero axis gives identity).
  static Quaternion AngleAxis(float angleDegrees, const Vector3& axis);
  // Rotation whose forward (+z) is `forward` and whose up is as close to `upwards`
  // as possible. A zero forward gives identity; when forward is parallel to
  // upwards (or upwards is zero) the result is the shortest rotation from +z to
  // forward, so it is always a valid rotation, never NaN.
  static Quaternion LookRotation(const Vector3& forward, const Vector3& upwards = Vector3::up);
  // Shortest rotation turning direction fromDirection onto toDirection
  // (identity if either is zero; a half turn about some perpendicular axis if opposite).
  static Quaternion FromToRotation(const Vector3& fromDirection, const Vector3& toDirection);
  // The opposite rotation (conjugate over squared norm).
  static Quaternion Inverse(const Quaternion& q);
  // Spherical interpolation along the shorter arc; Slerp clamps t to [0,1].
  static Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t);
  static Quaternion SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t);
  // Normalised linear interpolation along the shorter arc; Lerp clamps t to [0,1].
  // Cheaper than Slerp; not constant angular speed.
  static Quaternion Lerp(const Quaternion& a, const Quaternion& b, float t);
  static Quaternion LerpUnclamped(const Quaternion& a, const Quaternion& b, float t);
  // Rotates from towards to by at most maxDegreesDelta (negative turns away).
  static Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegreesDelta);
  // Angle in degrees, in [0, 180], between two rotations.
  static float Angle(const Quaternion& a, const Quaternion& b);
  static float Dot(const Quaternion& a, const Quaternion& b) {
    return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
  }
  // q scaled to unit length; identity if q is (near) zero.
  static Quaternion Normalize(const Quaternion& q);

  static constexpr float kEpsilon = 0.000001f;
};

inline constexpr Quaternion Quaternion::identity{0.0f, 0.0f, 0.0f, 1.0f};

// Composition: (a * b) * v == a * (b * v).
inline Quaternion operator*(const Quaternion& a, const Quaternion& b) {
  return Quaternion(a.AsGlm() * b.AsGlm());
}
inline Quaternion operator*(const Quaternion& a, const glm::quat& b) { return Quaternion(a.AsGlm() * b); }
inline Quaternion operator*(const glm::quat& a, const Quaternion& b) { return Quaternion(a * b.AsGlm()); }
// Rotates the vector.
inline Vector3 operator*(const Quaternion& q, const Vector3& v) { return Vector3(q.AsGlm() * v.AsGlm()); }
inline Vector3 operator*(const Quaternion& q, const glm::vec3& v) { return Vector3(q.AsGlm() * v); }

inline bool operator==(const Quaternion& a, const Quaternion& b) {
  return std::fabs(Quaternion::Dot(a, b)) > 1.0f - Quaternion::kEpsilon;
}
inline bool operator!=(const Quaternion& a, const Quaternion& b) { return !(a == b); }

}  // namespace engine

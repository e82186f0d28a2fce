#pragma once
// 3D vector in the engine's world conventions: x right, y up, z forward,
// left-handed (Cross(right, up) == forward), angles in degrees unless a
// parameter name says radians.
//
// Vector3 is a glm::vec3 (so it passes straight to GLM functions); arithmetic
// between Vector3 values yields Vector3. Note glm's `length()` is the component
// count (3): use Magnitude(). == is approximate (squared distance < 1e-10).

#include <glm/vec3.hpp>

#include "engine/math/mathf.h"
#include "engine/math/vector_operators.h"

namespace engine {

struct Vector3 : glm::vec3 {
  constexpr Vector3() : glm::vec3(0.0f, 0.0f, 0.0f) {}
  constexpr Vector3(float x, float y, float z) : glm::vec3(x, y, z) {}
  constexpr Vector3(float x, float y) : glm::vec3(x, y, 0.0f) {}
  constexpr Vector3(const glm::vec3& v) : glm::vec3(v) {}  // NOLINT(google-explicit-constructor)

  static const Vector3 zero;     // (0, 0, 0)
  static const Vector3 one;      // (1, 1, 1)
  static const Vector3 up;       // (0, 1, 0)
  static const Vector3 down;     // (0, -1, 0)
  static const Vector3 left;     // (-1, 0, 0)
  static const Vector3 right;    // (1, 0, 0)
  static const Vector3 forward;  // (0, 0, 1)
  static const Vector3 back;     // (0, 0, -1)
  static const Vector3 positiveInfinity;
  static const Vector3 negativeInfinity;

  // This value as its GLM base. GLM functions with a generic scalar overload
  // (glm::dot, glm::length, glm::distance, glm::clamp, ...) pick that overload for
  // our derived type and fail to compile: pass v.AsGlm() to them.
  constexpr const glm::vec3& AsGlm() const { return *this; }
  constexpr glm::vec3& AsGlm() { return *this; }

  ENGINE_MATH_DEFINE_VECTOR_COMPOUND_OPERATORS(Vector3, glm::vec3)

  void Set(float newX, float newY, float newZ) { x = newX; y = newY; z = newZ; }

  float SqrMagnitude() const { return x * x + y * y + z * z; }
  float Magnitude() const { return std::sqrt(SqrMagnitude()); }
  // This vector scaled to length 1; vectors of magnitude <= 1e-5 give zero.
  Vector3 Normalized() const {
    const float m = Magnitude();
    return m > kEpsilon ? Vector3(x / m, y / m, z / m) : Vector3();
  }
  void Normalize() { *this = Normalized(); }
  // Multiplies component-wise in place.
  void Scale(const Vector3& s) { x *= s.x; y *= s.y; z *= s.z; }

  static float SqrMagnitude(const Vector3& v) { return v.SqrMagnitude(); }
  static float Magnitude(const Vector3& v) { return v.Magnitude(); }
  static Vector3 Normalize(const Vector3& v) { return v.Normalized(); }

  static float Distance(const Vector3& a, const Vector3& b) {
    return Vector3(a.x - b.x, a.y - b.y, a.z - b.z).Magnitude();
  }
  static float Dot(const Vector3& a, const Vector3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
  static Vector3 Cross(const Vector3& a, const Vector3& b) {
    return Vector3(a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x);
  }
  static Vector3 Scale(const Vector3& a, const Vector3& b) { return Vector3(a.x * b.x, a.y * b.y, a.z * b.z); }
  static Vector3 Min(const Vector3& a, const Vector3& b) {
    return Vector3(Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z));
  }
  static Vector3 Max(const Vector3& a, const Vector3& b) {
    return Vector3(Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z));
  }

  // Linear interpolation; Lerp clamps t to [0,1], LerpUnclamped extrapolates.
  static Vector3 Lerp(const Vector3& a, const Vector3& b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }
  static Vector3 LerpUnclamped(const Vector3& a, const Vector3& b, float t) {
    return Vector3(a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t);
  }
  // Treats a and b as directions: the direction moves along the great arc, the
  // length is interpolated linearly. Slerp clamps t; SlerpUnclamped does not.
  // If either vector is (near) zero this is a plain lerp.
  static Vector3 Slerp(const Vector3& a, const Vector3& b, float t) { return SlerpUnclamped(a, b, Mathf::Clamp01(t)); }
  static Vector3 SlerpUnclamped(const Vector3& a, const Vector3& b, float t);

  // Moves current in a straight line towards target by at most maxDistanceDelta
  // without overshooting (a negative delta moves away).
  static Vector3 MoveTowards(const Vector3& current, const Vector3& target, float maxDistanceDelta);
  // Rotates the direction of current towards target by at most maxRadiansDelta
  // (RADIANS, as in the reference engine's Vector3.RotateTowards) and moves its
  // length towards target's by at most maxMagnitudeDelta. A negative angle turns
  // away, but not past pointing opposite to target.
  static Vector3 RotateTowards(const Vector3& current, const Vector3& target, float maxRadiansDelta,
                               float maxMagnitudeDelta);
  static Vector3 ClampMagnitude(const Vector3& v, float maxLength);

  // Unsigned angle between the two vectors in degrees, in [0, 180]; 0 if either is (near) zero.
  static float Angle(const Vector3& from, const Vector3& to);
  // Angle(from, to) signed by which side of `axis` the rotation from->to turns
  // (positive when Dot(axis, Cross(from, to)) >= 0), in [-180, 180].
  static float SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis);

  // Projection of v onto the line along onNormal (zero if onNormal is zero).
  static Vector3 Project(const Vector3& v, const Vector3& onNormal);
  // v minus its projection onto planeNormal.
  static Vector3 ProjectOnPlane(const Vector3& v, const Vector3& planeNormal);
  // Reflects inDirection off the plane with (unit) normal inNormal.
  static Vector3 Reflect(const Vector3& inDirection, const Vector3& inNormal);

  // Critically damped spring towards target: see Mathf::SmoothDamp. velocity is
  // read and written; pass Mathf::Infinity as maxSpeed for no limit.
  static Vector3 SmoothDamp(const Vector3& current, const Vector3& target, Vector3& velocity, float smoothTime,
                            float maxSpeed, float deltaTime);

  static constexpr float kEpsilon = 0.00001f;
  static constexpr float kEpsilonNormalSqrt = 1e-15f;
};

inline constexpr Vector3 Vector3::zero{0.0f, 0.0f, 0.0f};
inline constexpr Vector3 Vector3::one{1.0f, 1.0f, 1.0f};
inline constexpr Vector3 Vector3::up{0.0f, 1.0f, 0.0f};
inline constexpr Vector3 Vector3::down{0.0f, -1.0f, 0.0f};
inline constexpr Vector3 Vector3::left{-1.0f, 0.0f, 0.0f};
inline constexpr Vector3 Vector3::right{1.0f, 0.0f, 0.0f};
inline constexpr Vector3 Vector3::forward{0.0f, 0.0f, 1.0f};
inline constexpr Vector3 Vector3::back{0.0f, 0.0f, -1.0f};
inline constexpr Vector3 Vector3::positiveInfinity{Mathf::Infinity, Mathf::Infinity, Mathf::Infinity};
inline constexpr Vector3 Vector3::negativeInfinity{Mathf::NegativeInfinity, Mathf::NegativeInfinity,
                                                   Mathf::NegativeInfinity};

ENGINE_MATH_DEFINE_VECTOR_OPERATORS(Vector3, glm::vec3)

// Bodies that use the operators above.
inline Vector3 Vector3::ClampMagnitude(const Vector3& v, float maxLength) {
  const float sq = v.SqrMagnitude();
  if (sq > maxLength * maxLength) return v * (maxLength / std::sqrt(sq));
  return v;
}
inline Vector3 Vector3::Project(const Vector3& v, const Vector3& onNormal) {
  const float sq = Dot(onNormal, onNormal);
  if (sq < Mathf::Epsilon) return Vector3();
  return onNormal * (Dot(v, onNormal) / sq);
}
inline Vector3 Vector3::ProjectOnPlane(const Vector3& v, const Vector3& planeNormal) {
  const float sq = Dot(planeNormal, planeNormal);
  if (sq < Mathf::Epsilon) return v;
  return v - planeNormal * (Dot(v, planeNormal) / sq);
}
inline Vector3 Vector3::Reflect(const Vector3& inDirection, const Vector3& inNormal) {
  return inNormal * (-2.0f * Dot(inNormal, inDirection)) + inDirection;
}

}  // namespace engine

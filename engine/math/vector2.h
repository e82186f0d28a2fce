#pragma once
// 2D vector (x right, y up). A glm::vec2; arithmetic between Vector2 values
// yields Vector2. Converts implicitly to and from Vector3 (z dropped / set to 0).
// Note glm's `length()` is the component count (2): use Magnitude().
// == is approximate (squared distance < 1e-10).

#include <glm/vec2.hpp>

#include "engine/math/mathf.h"
#include "engine/math/vector3.h"
#include "engine/math/vector_operators.h"

namespace engine {

struct Vector2 : glm::vec2 {
  constexpr Vector2() : glm::vec2(0.0f, 0.0f) {}
  constexpr Vector2(float x, float y) : glm::vec2(x, y) {}
  constexpr Vector2(const glm::vec2& v) : glm::vec2(v) {}       // NOLINT(google-explicit-constructor)
  constexpr Vector2(const Vector3& v) : glm::vec2(v.x, v.y) {}  // NOLINT(google-explicit-constructor): drops z
  constexpr operator Vector3() const { return Vector3(x, y, 0.0f); }  // NOLINT(google-explicit-constructor)

  static const Vector2 zero;   // (0, 0)
  static const Vector2 one;    // (1, 1)
  static const Vector2 up;     // (0, 1)
  static const Vector2 down;   // (0, -1)
  static const Vector2 left;   // (-1, 0)
  static const Vector2 right;  // (1, 0)
  static const Vector2 positiveInfinity;
  static const Vector2 negativeInfinity;

  // This value as its GLM base. GLM functions with a generic scalar overload
  // (glm::dot, glm::length, glm::distance, glm::clamp, ...) pick that overload for
  // our derived type and fail to compile: pass v.AsGlm() to them.
  constexpr const glm::vec2& AsGlm() const { return *this; }
  constexpr glm::vec2& AsGlm() { return *this; }

  ENGINE_MATH_DEFINE_VECTOR_COMPOUND_OPERATORS(Vector2, glm::vec2)

  void Set(float newX, float newY) { x = newX; y = newY; }

  float SqrMagnitude() const { return x * x + y * y; }
  float Magnitude() const { return std::sqrt(SqrMagnitude()); }
  // This vector scaled to length 1; vectors of magnitude <= 1e-5 give zero.
  Vector2 Normalized() const {
    const float m = Magnitude();
    return m > kEpsilon ? Vector2(x / m, y / m) : Vector2();
  }
  void Normalize() { *this = Normalized(); }
  void Scale(const Vector2& s) { x *= s.x; y *= s.y; }

  static float SqrMagnitude(const Vector2& v) { return v.SqrMagnitude(); }
  static float Magnitude(const Vector2& v) { return v.Magnitude(); }

  static float Distance(const Vector2& a, const Vector2& b) { return Vector2(a.x - b.x, a.y - b.y).Magnitude(); }
  static float Dot(const Vector2& a, const Vector2& b) { return a.x * b.x + a.y * b.y; }
  static Vector2 Scale(const Vector2& a, const Vector2& b) { return Vector2(a.x * b.x, a.y * b.y); }
  static Vector2 Min(const Vector2& a, const Vector2& b) { return Vector2(Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y)); }
  static Vector2 Max(const Vector2& a, const Vector2& b) { return Vector2(Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y)); }
  // v turned 90 degrees counter-clockwise: (-y, x).
  static Vector2 Perpendicular(const Vector2& v) { return Vector2(-v.y, v.x); }
  // Reflects inDirection off the line with (unit) normal inNormal.
  static Vector2 Reflect(const Vector2& inDirection, const Vector2& inNormal) {
    const float f = -2.0f * Dot(inNormal, inDirection);
    return Vector2(f * inNormal.x + inDirection.x, f * inNormal.y + inDirection.y);
  }

  // Lerp clamps t to [0,1]; LerpUnclamped extrapolates.
  static Vector2 Lerp(const Vector2& a, const Vector2& b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }
  static Vector2 LerpUnclamped(const Vector2& a, const Vector2& b, float t) {
    return Vector2(a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t);
  }
  // Moves current straight towards target by at most maxDistanceDelta, without overshooting.
  static Vector2 MoveTowards(const Vector2& current, const Vector2& target, float maxDistanceDelta) {
    const float dx = target.x - current.x, dy = target.y - current.y;
    const float sq = dx * dx + dy * dy;
    if (sq == 0.0f || (maxDistanceDelta >= 0.0f && sq <= maxDistanceDelta * maxDistanceDelta)) return target;
    const float f = maxDistanceDelta / std::sqrt(sq);
    return Vector2(current.x + dx * f, current.y + dy * f);
  }
  static Vector2 ClampMagnitude(const Vector2& v, float maxLength) {
    const float sq = v.SqrMagnitude();
    if (sq > maxLength * maxLength) {
      const float f = maxLength / std::sqrt(sq);
      return Vector2(v.x * f, v.y * f);
    }
    return v;
  }
  // Unsigned angle in degrees, [0, 180]; 0 if either vector is (near) zero.
  static float Angle(const Vector2& from, const Vector2& to) { return Vector3::Angle(from, to); }
  // Angle from `from` to `to` in degrees, positive counter-clockwise, in [-180, 180].
  static float SignedAngle(const Vector2& from, const Vector2& to) {
    return Angle(from, to) * Mathf::Sign(from.x * to.y - from.y * to.x);
  }

  static constexpr float kEpsilon = 0.00001f;
};

inline constexpr Vector2 Vector2::zero{0.0f, 0.0f};
inline constexpr Vector2 Vector2::one{1.0f, 1.0f};
inline constexpr Vector2 Vector2::up{0.0f, 1.0f};
inline constexpr Vector2 Vector2::down{0.0f, -1.0f};
inline constexpr Vector2 Vector2::left{-1.0f, 0.0f};
inline constexpr Vector2 Vector2::right{1.0f, 0.0f};
inline constexpr Vector2 Vector2::positiveInfinity{Mathf::Infinity, Mathf::Infinity};
inline constexpr Vector2 Vector2::negativeInfinity{Mathf::NegativeInfinity, Mathf::NegativeInfinity};

ENGINE_MATH_DEFINE_VECTOR_OPERATORS(Vector2, glm::vec2)

}  // namespace engine

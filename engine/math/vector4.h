#pragma once
// 4D vector. A glm::vec4; arithmetic between Vector4 values yields Vector4.
// == is approximate (squared distance < 1e-10). A Vector3 does not turn into a
// Vector4 silently (w would be 0, a direction, which is easy to get wrong when
// multiplying by a matrix): say Vector4(v, w).

#include <glm/vec4.hpp>

#include "engine/math/mathf.h"
#include "engine/math/vector3.h"
#include "engine/math/vector_operators.h"

namespace engine {

struct Vector4 : glm::vec4 {
  constexpr Vector4() : glm::vec4(0.0f, 0.0f, 0.0f, 0.0f) {}
  constexpr Vector4(float x, float y, float z, float w) : glm::vec4(x, y, z, w) {}
  constexpr Vector4(float x, float y, float z) : glm::vec4(x, y, z, 0.0f) {}
  constexpr Vector4(const glm::vec4& v) : glm::vec4(v) {}  // NOLINT(google-explicit-constructor)
  constexpr explicit Vector4(const Vector3& v, float w = 0.0f) : glm::vec4(v.x, v.y, v.z, w) {}

  static const Vector4 zero;
  static const Vector4 one;
  static const Vector4 positiveInfinity;
  static const Vector4 negativeInfinity;

  // This value as its GLM base. GLM functions with a generic scalar overload
  // (glm::dot, glm::length, glm::distance, glm::clamp, ...) pick that overload for
  // our derived type and fail to compile: pass v.AsGlm() to them.
  constexpr const glm::vec4& AsGlm() const { return *this; }
  constexpr glm::vec4& AsGlm() { return *this; }

  ENGINE_MATH_DEFINE_VECTOR_COMPOUND_OPERATORS(Vector4, glm::vec4)

  // The first three components.
  constexpr Vector3 xyz() const { return Vector3(x, y, z); }

  float SqrMagnitude() const { return x * x + y * y + z * z + w * w; }
  float Magnitude() const { return std::sqrt(SqrMagnitude()); }
  Vector4 Normalized() const {
    const float m = Magnitude();
    return m > kEpsilon ? Vector4(x / m, y / m, z / m, w / m) : Vector4();
  }
  void Normalize() { *this = Normalized(); }

  static float Dot(const Vector4& a, const Vector4& b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
  static float Distance(const Vector4& a, const Vector4& b) {
    return Vector4(a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w).Magnitude();
  }
  static Vector4 Lerp(const Vector4& a, const Vector4& b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }
  static Vector4 LerpUnclamped(const Vector4& a, const Vector4& b, float t) {
    return Vector4(a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t);
  }
  static Vector4 Scale(const Vector4& a, const Vector4& b) { return Vector4(a.x * b.x, a.y * b.y, a.z * b.z, a.w * b.w); }
  static Vector4 Min(const Vector4& a, const Vector4& b) {
    return Vector4(Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z), Mathf::Min(a.w, b.w));
  }
  static Vector4 Max(const Vector4& a, const Vector4& b) {
    return Vector4(Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z), Mathf::Max(a.w, b.w));
  }

  static constexpr float kEpsilon = 0.00001f;
};

inline constexpr Vector4 Vector4::zero{0.0f, 0.0f, 0.0f, 0.0f};
inline constexpr Vector4 Vector4::one{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr Vector4 Vector4::positiveInfinity{Mathf::Infinity, Mathf::Infinity, Mathf::Infinity, Mathf::Infinity};
inline constexpr Vector4 Vector4::negativeInfinity{Mathf::NegativeInfinity, Mathf::NegativeInfinity,
                                                   Mathf::NegativeInfinity, Mathf::NegativeInfinity};

ENGINE_MATH_DEFINE_VECTOR_OPERATORS(Vector4, glm::vec4)

}  // namespace engine

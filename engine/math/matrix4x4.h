#pragma once
// 4x4 transformation matrix for column vectors (p' = M * p), a glm::mat4
// (column-major: m[column][row]; use operator()(row, column) to read it the
// mathematical way round).
//
// World space is left-handed (x right, y up, z forward). TRS / Translate /
// Rotate / Scale build object-to-world matrices; `a * b` applies b first.
// Unlike the reference engine, a default-constructed Matrix4x4 is the identity
// (there it is all zeros). == is approximate, column by column as Vector4.
//
// Cameras, as in the reference engine: LookAt builds the camera's object-to-world
// matrix (its +z looks at the target). The view matrix is OpenGL-style, looking
// down -z (see WorldToCamera), and Perspective / Ortho are OpenGL-style
// projections (clip z in [-1, 1]) for that view space.

#include <glm/mat4x4.hpp>

#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"
#include "engine/math/vector4.h"

namespace engine {

struct Matrix4x4 : glm::mat4 {
  constexpr Matrix4x4() : glm::mat4(1.0f) {}
  constexpr Matrix4x4(const glm::mat4& m) : glm::mat4(m) {}  // NOLINT(google-explicit-constructor)
  constexpr Matrix4x4(const Vector4& column0, const Vector4& column1, const Vector4& column2, const Vector4& column3)
      : glm::mat4(column0.AsGlm(), column1.AsGlm(), column2.AsGlm(), column3.AsGlm()) {}

  static const Matrix4x4 identity;
  static const Matrix4x4 zero;

  // This value as its GLM base (see Vector3::AsGlm).
  constexpr const glm::mat4& AsGlm() const { return *this; }
  constexpr glm::mat4& AsGlm() { return *this; }

  float operator()(int row, int column) const { return (*this)[column][row]; }
  float& operator()(int row, int column) { return (*this)[column][row]; }

  Vector4 GetColumn(int index) const { return Vector4((*this)[index]); }
  Vector4 GetRow(int index) const {
    const glm::mat4& m = *this;
    return Vector4(m[0][index], m[1][index], m[2][index], m[3][index]);
  }
  void SetColumn(int index, const Vector4& column) { (*this)[index] = column.AsGlm(); }
  void SetRow(int index, const Vector4& row) {
    glm::mat4& m = *this;
    m[0][index] = row.x; m[1][index] = row.y; m[2][index] = row.z; m[3][index] = row.w;
  }

  // Transforms a position, dividing by w (so it also applies projections).
  Vector3 MultiplyPoint(const Vector3& point) const;
  // Transforms a position by the affine part only (no projection): faster.
  Vector3 MultiplyPoint3x4(const Vector3& point) const;
  // Transforms a direction: rotation and scale, no translation.
  Vector3 MultiplyVector(const Vector3& vector) const;

  Matrix4x4 inverse() const { return Inverse(*this); }
  Matrix4x4 transpose() const;
  float determinant() const;
  bool isIdentity() const;
  // The translation part (column 3).
  Vector3 GetPosition() const { const glm::mat4& m = *this; return Vector3(m[3][0], m[3][1], m[3][2]); }
  // For a TRS matrix: its rotation (scale removed) and the lengths of its axes.
  Quaternion rotation() const;
  Vector3 lossyScale() const;
  // Whether this is a translation, rotation and non-zero scale (no shear).
  bool ValidTRS() const;

  // Translation, then rotation, then scale applied to a point: T * R * S.
  static Matrix4x4 TRS(const Vector3& position, const Quaternion& rotation, const Vector3& scale);
  static Matrix4x4 Translate(const Vector3& vector);
  static Matrix4x4 Rotate(const Quaternion& q);
  static Matrix4x4 Scale(const Vector3& vector);
  // The inverse, or the zero matrix if m is singular.
  static Matrix4x4 Inverse(const Matrix4x4& m);
  static Matrix4x4 Transpose(const Matrix4x4& m) { return m.transpose(); }
  static float Determinant(const Matrix4x4& m) { return m.determinant(); }

  // OpenGL-style perspective projection: fieldOfView is vertical, in degrees;
  // view space looks down -z; clip z in [-1, 1].
  static Matrix4x4 Perspective(float fieldOfViewDegrees, float aspect, float zNear, float zFar);
  // OpenGL-style orthographic projection (as glOrtho).
  static Matrix4x4 Ortho(float left, float right, float bottom, float top, float zNear, float zFar);
  // Object-to-world matrix of something at `from` whose +z looks at `to`, with its
  // up as close to `up` as possible: TRS(from, LookRotation(to - from, up), one).
  // This is NOT a view matrix: see WorldToCamera.
  static Matrix4x4 LookAt(const Vector3& from, const Vector3& to, const Vector3& up);
  // View matrix of a camera with that world position and rotation: world to an
  // OpenGL-style right-handed view space looking down -z, to use with Perspective
  // / Ortho. Equals Scale(1, 1, -1) * Inverse(TRS(position, rotation, one)).
  static Matrix4x4 WorldToCamera(const Vector3& position, const Quaternion& rotation);
};

inline constexpr Matrix4x4 Matrix4x4::identity{glm::mat4(1.0f)};
inline constexpr Matrix4x4 Matrix4x4::zero{glm::mat4(0.0f)};

inline Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b) { return Matrix4x4(a.AsGlm() * b.AsGlm()); }
inline Matrix4x4 operator*(const Matrix4x4& a, const glm::mat4& b) { return Matrix4x4(a.AsGlm() * b); }
inline Matrix4x4 operator*(const glm::mat4& a, const Matrix4x4& b) { return Matrix4x4(a * b.AsGlm()); }
inline Vector4 operator*(const Matrix4x4& m, const Vector4& v) { return Vector4(m.AsGlm() * v.AsGlm()); }
inline Vector4 operator*(const Matrix4x4& m, const glm::vec4& v) { return Vector4(m.AsGlm() * v); }

bool operator==(const Matrix4x4& a, const Matrix4x4& b);
inline bool operator!=(const Matrix4x4& a, const Matrix4x4& b) { return !(a == b); }

}  // namespace engine

/*
 * Builds, applies and takes apart 4x4 transforms on top of glm. Matrices are indexed
 * m[column][row] and multiply column vectors, so translation sits in column 3 and in A * B the
 * right-hand factor acts first. TRS is the base for placing objects, and LookAt builds on it;
 * lossyScale and rotation recover its parts. WorldToCamera produces the view space, looking along
 * -z, that Perspective and Ortho expect.
 */
#include "engine/math/matrix4x4.h"

#include <cmath>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/matrix.hpp>

namespace engine {

// Divides by w, as projection matrices need. A point whose w comes out 0 gives infinite or NaN
// components.
Vector3 Matrix4x4::MultiplyPoint(const Vector3& point) const {
  const glm::vec4 p = AsGlm() * glm::vec4(point.x, point.y, point.z, 1.0f);
  const float invW = 1.0f / p.w;
  return Vector3(p.x * invW, p.y * invW, p.z * invW);
}

// Ignores the bottom row, so it agrees with MultiplyPoint only when that row is (0, 0, 0, 1).
Vector3 Matrix4x4::MultiplyPoint3x4(const Vector3& point) const {
  const glm::mat4& m = *this;
  return Vector3(m[0][0] * point.x + m[1][0] * point.y + m[2][0] * point.z + m[3][0],
                 m[0][1] * point.x + m[1][1] * point.y + m[2][1] * point.z + m[3][1],
                 m[0][2] * point.x + m[1][2] * point.y + m[2][2] * point.z + m[3][2]);
}

// Leaves out column 3, so translation has no effect on directions; scale still changes their
// length.
Vector3 Matrix4x4::MultiplyVector(const Vector3& v) const {
  const glm::mat4& m = *this;
  return Vector3(m[0][0] * v.x + m[1][0] * v.y + m[2][0] * v.z,
                 m[0][1] * v.x + m[1][1] * v.y + m[2][1] * v.z,
                 m[0][2] * v.x + m[1][2] * v.y + m[2][2] * v.z);
}

Matrix4x4 Matrix4x4::transpose() const { return Matrix4x4(glm::transpose(AsGlm())); }

float Matrix4x4::determinant() const { return glm::determinant(AsGlm()); }

// Compares exactly, so a product that is off by rounding error is not the identity.
bool Matrix4x4::isIdentity() const {
  const glm::mat4& m = *this;
  for (int c = 0; c < 4; ++c)
    for (int r = 0; r < 4; ++r)
      if (m[c][r] != (c == r ? 1.0f : 0.0f)) return false;
  return true;
}

// Lengths carry no sign: a scale of (-2, 1, 1) comes back as (2, 1, 1).
Vector3 Matrix4x4::lossyScale() const {
  return Vector3(GetColumn(0).xyz().Magnitude(), GetColumn(1).xyz().Magnitude(), GetColumn(2).xyz().Magnitude());
}

// Dividing each column by its length leaves the rotation; a zero length would make that
// impossible, hence the identity.
Quaternion Matrix4x4::rotation() const {
  const Vector3 s = lossyScale();
  if (s.x == 0.0f || s.y == 0.0f || s.z == 0.0f) return Quaternion::identity;
  glm::mat3 r(GetColumn(0).xyz().AsGlm() / s.x, GetColumn(1).xyz().AsGlm() / s.y, GetColumn(2).xyz().AsGlm() / s.z);
  // A quaternion cannot hold a reflection. Scale (1, -1, 1) without rotation therefore reads as a
  // half turn about z, with the mirror moved to x.
  if (glm::determinant(r) < 0.0f) r[0] = -r[0];  // a mirror: fold it into the x scale
  return Quaternion::Normalize(Quaternion(glm::quat_cast(r)));
}

bool Matrix4x4::ValidTRS() const {
  const Vector4 row3 = GetRow(3);
  if (row3.x != 0.0f || row3.y != 0.0f || row3.z != 0.0f || row3.w != 1.0f) return false;
  const Vector3 c0 = GetColumn(0).xyz(), c1 = GetColumn(1).xyz(), c2 = GetColumn(2).xyz();
  const float l0 = c0.Magnitude(), l1 = c1.Magnitude(), l2 = c2.Magnitude();
  if (l0 < 1e-6f || l1 < 1e-6f || l2 < 1e-6f) return false;
  const float tolerance = 1e-4f;
  // A dot product grows with both lengths, so the tolerance is scaled by them and limits the
  // cosine of the angle. Mirrored scales pass.
  return std::fabs(Vector3::Dot(c0, c1)) <= tolerance * l0 * l1 && std::fabs(Vector3::Dot(c0, c2)) <= tolerance * l0 * l2 &&
         std::fabs(Vector3::Dot(c1, c2)) <= tolerance * l1 * l2;
}

// Scaling the columns of the rotation applies scale first, then rotation, then position. With
// position (10, 0, 0), no rotation and scale 2, the point (1, 0, 0) lands at (12, 0, 0).
Matrix4x4 Matrix4x4::TRS(const Vector3& position, const Quaternion& rotation, const Vector3& scale) {
  glm::mat4 m = glm::mat4_cast(Quaternion::Normalize(rotation).AsGlm());
  m[0] *= scale.x;
  m[1] *= scale.y;
  m[2] *= scale.z;
  m[3] = glm::vec4(position.x, position.y, position.z, 1.0f);
  return Matrix4x4(m);
}

Matrix4x4 Matrix4x4::Translate(const Vector3& v) { return Matrix4x4(glm::translate(glm::mat4(1.0f), v.AsGlm())); }

Matrix4x4 Matrix4x4::Rotate(const Quaternion& q) { return Matrix4x4(glm::mat4_cast(Quaternion::Normalize(q).AsGlm())); }

Matrix4x4 Matrix4x4::Scale(const Vector3& v) { return Matrix4x4(glm::scale(glm::mat4(1.0f), v.AsGlm())); }

Matrix4x4 Matrix4x4::Inverse(const Matrix4x4& m) {
  const float det = glm::determinant(m.AsGlm());
  // A singular or non-finite matrix yields the zero matrix instead of infinities, so callers can
  // test for it.
  if (det == 0.0f || !std::isfinite(det)) return zero;
  return Matrix4x4(glm::inverse(m.AsGlm()));
}

// glm takes radians. Depth runs from -1 at zNear to 1 at zFar after the divide by w.
Matrix4x4 Matrix4x4::Perspective(float fieldOfViewDegrees, float aspect, float zNear, float zFar) {
  return Matrix4x4(glm::perspectiveRH_NO(fieldOfViewDegrees * Mathf::Deg2Rad, aspect, zNear, zFar));
}

Matrix4x4 Matrix4x4::Ortho(float left, float right, float bottom, float top, float zNear, float zFar) {
  return Matrix4x4(glm::orthoRH_NO(left, right, bottom, top, zNear, zFar));
}

// Gives the pose of an object at from, not a view matrix; for a camera use WorldToCamera.
Matrix4x4 Matrix4x4::LookAt(const Vector3& from, const Vector3& to, const Vector3& up) {
  return TRS(from, Quaternion::LookRotation(to - from, up), Vector3::one);
}

Matrix4x4 Matrix4x4::WorldToCamera(const Vector3& position, const Quaternion& rotation) {
  // Inverse of a rigid transform: R^-1 * T(-p), then flip z for the -z-forward view space.
  const Quaternion inverse = Quaternion::Inverse(Quaternion::Normalize(rotation));
  Matrix4x4 view = Rotate(inverse) * Translate(-position);
  // The flip must come last, on the left: for an unrotated camera at the origin, (0, 0, 5) becomes
  // (0, 0, -5), in front of it.
  return Scale(Vector3(1.0f, 1.0f, -1.0f)) * view;
}

// Relies on Vector4's own comparison for each column, unlike the exact element test in isIdentity.
bool operator==(const Matrix4x4& a, const Matrix4x4& b) {
  for (int c = 0; c < 4; ++c)
    if (a.GetColumn(c) != b.GetColumn(c)) return false;
  return true;
}

}  // namespace engine

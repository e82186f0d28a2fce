#include "engine/math/quaternion.h"

#include <cmath>

namespace engine {
namespace {

// The arithmetic is done in double and rounded once at the end.
using dvec3 = glm::dvec3;
using dquat = glm::dquat;
constexpr double kDeg2Rad = 3.14159265358979323846 / 180.0;
constexpr double kRad2Deg = 180.0 / 3.14159265358979323846;

dvec3 ToDouble(const Vector3& v) { return dvec3(v.x, v.y, v.z); }
dquat ToDouble(const Quaternion& q) { return dquat(q.w, q.x, q.y, q.z); }
Quaternion ToFloat(const dquat& q) {
  return Quaternion(static_cast<float>(q.x), static_cast<float>(q.y), static_cast<float>(q.z),
                    static_cast<float>(q.w));
}

// Unit quaternion from q, or identity if q is (near) zero.
dquat NormalizedOrIdentity(const dquat& q) {
  const double n = std::sqrt(glm::dot(q, q));
  if (!(n > 1e-30)) return dquat(1.0, 0.0, 0.0, 0.0);
  return q / n;
}

// Some unit vector perpendicular to unit vector d.
dvec3 AnyPerpendicular(const dvec3& d) {
  const dvec3 axis = std::fabs(d.x) < 0.57 ? dvec3(1, 0, 0) : (std::fabs(d.y) < 0.57 ? dvec3(0, 1, 0) : dvec3(0, 0, 1));
  return glm::normalize(glm::cross(d, axis));
}

// Unit vector along v, or false if v is (near) zero.
bool TryNormalize(const dvec3& v, dvec3& out) {
  const double n = glm::length(v);
  if (!(n > 1e-5)) return false;  // same threshold as Vector3::Normalized
  out = v / n;
  return true;
}

dquat FromToUnit(const dvec3& a, const dvec3& b) {
  const double d = glm::dot(a, b);
  if (d < -1.0 + 1e-12) {
    // Opposite: half a turn about any perpendicular axis.
    const dvec3 axis = AnyPerpendicular(a);
    return dquat(0.0, axis.x, axis.y, axis.z);
  }
  const dvec3 c = glm::cross(a, b);
  return NormalizedOrIdentity(dquat(1.0 + d, c.x, c.y, c.z));
}

// Degrees wrapped into [0, 360), rounded to float.
float WrapDegrees(double degrees) {
  double r = std::fmod(degrees, 360.0);
  if (r < 0.0) r += 360.0;
  float f = static_cast<float>(r);
  if (f >= 360.0f) f -= 360.0f;  // 359.99999999 rounds up to 360 in float
  return f + 0.0f;               // -0 becomes +0
}

}  // namespace

Quaternion Quaternion::Euler(float x, float y, float z) {
  const double hx = x * kDeg2Rad * 0.5, hy = y * kDeg2Rad * 0.5, hz = z * kDeg2Rad * 0.5;
  const dquat qx(std::cos(hx), std::sin(hx), 0.0, 0.0);
  const dquat qy(std::cos(hy), 0.0, std::sin(hy), 0.0);
  const dquat qz(std::cos(hz), 0.0, 0.0, std::sin(hz));
  return ToFloat(qy * qx * qz);  // z first, then x, then y
}

Vector3 Quaternion::eulerAngles() const {
  const dquat q = NormalizedOrIdentity(ToDouble(*this));
  const double qx = q.x, qy = q.y, qz = q.z, qw = q.w;
  // Entries (row, column) of the rotation matrix R = Ry * Rx * Rz:
  //   m12 = -sin(x); m02 = sin(y)cos(x); m22 = cos(y)cos(x); m10 = cos(x)sin(z); m11 = cos(x)cos(z).
  const double m02 = 2.0 * (qx * qz + qw * qy);
  const double m22 = 1.0 - 2.0 * (qx * qx + qy * qy);
  const double m12 = 2.0 * (qy * qz - qw * qx);
  const double m10 = 2.0 * (qx * qy + qw * qz);
  const double m11 = 1.0 - 2.0 * (qx * qx + qz * qz);
  const double cosX = std::sqrt(m10 * m10 + m11 * m11);

  double ex, ey, ez;
  if (cosX > 1e-6) {
    ex = std::atan2(-m12, cosX);
    ey = std::atan2(m02, m22);
    ez = std::atan2(m10, m11);
  } else {
    // Gimbal lock (x = +-90): only y -+ z is defined; report it all as y.
    const double m00 = 1.0 - 2.0 * (qy * qy + qz * qz);
    const double m20 = 2.0 * (qx * qz - qw * qy);
    ex = m12 < 0.0 ? 3.14159265358979323846 / 2.0 : -3.14159265358979323846 / 2.0;
    ey = std::atan2(-m20, m00);
    ez = 0.0;
  }
  return Vector3(WrapDegrees(ex * kRad2Deg), WrapDegrees(ey * kRad2Deg), WrapDegrees(ez * kRad2Deg));
}

void Quaternion::ToAngleAxis(float& angleDegrees, Vector3& axis) const {
  const dquat q = NormalizedOrIdentity(ToDouble(*this));
  const dvec3 v(q.x, q.y, q.z);
  const double s = glm::length(v);
  angleDegrees = static_cast<float>(2.0 * std::atan2(s, q.w) * kRad2Deg);
  if (s < 1e-12) {
    axis = Vector3::right;
  } else {
    axis = Vector3(static_cast<float>(v.x / s), static_cast<float>(v.y / s), static_cast<float>(v.z / s));
  }
}

Quaternion Quaternion::AngleAxis(float angleDegrees, const Vector3& axis) {
  dvec3 a;
  if (!TryNormalize(ToDouble(axis), a)) return identity;
  const double half = angleDegrees * kDeg2Rad * 0.5;
  const double s = std::sin(half);
  return ToFloat(dquat(std::cos(half), a.x * s, a.y * s, a.z * s));
}

Quaternion Quaternion::LookRotation(const Vector3& forward, const Vector3& upwards) {
  dvec3 f;
  if (!TryNormalize(ToDouble(forward), f)) return identity;
  dvec3 u;
  if (TryNormalize(ToDouble(upwards), u)) {
    const dvec3 r = glm::cross(u, f);  // left-handed: up x forward = right
    const double rLength = glm::length(r);
    if (rLength > 1e-7) {
      const dvec3 right = r / rLength;
      const dvec3 up = glm::cross(f, right);
      const glm::dmat3 basis(right, up, f);  // columns: where +x, +y, +z go
      return ToFloat(NormalizedOrIdentity(glm::quat_cast(basis)));
    }
  }
  // forward parallel to upwards (or no usable upwards): shortest turn from +z.
  return ToFloat(FromToUnit(dvec3(0.0, 0.0, 1.0), f));
}

Quaternion Quaternion::FromToRotation(const Vector3& fromDirection, const Vector3& toDirection) {
  dvec3 a, b;
  if (!TryNormalize(ToDouble(fromDirection), a) || !TryNormalize(ToDouble(toDirection), b)) return identity;
  return ToFloat(FromToUnit(a, b));
}

Quaternion Quaternion::Inverse(const Quaternion& q) {
  const glm::quat c = glm::conjugate(q.AsGlm());
  const float sq = glm::dot(q.AsGlm(), q.AsGlm());
  return sq > 0.0f ? Quaternion(c / sq) : Quaternion(c);
}

Quaternion Quaternion::Slerp(const Quaternion& a, const Quaternion& b, float t) {
  return SlerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion Quaternion::SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t) {
  const dquat qa = ToDouble(a);
  dquat qb = ToDouble(b);
  double cosTheta = glm::dot(qa, qb);
  if (cosTheta < 0.0) {  // take the shorter arc
    qb = -qb;
    cosTheta = -cosTheta;
  }
  const double tt = t;
  if (cosTheta > 1.0 - 1e-9) {
    return ToFloat(NormalizedOrIdentity(qa + (qb - qa) * tt));
  }
  const double theta = std::acos(cosTheta < 1.0 ? cosTheta : 1.0);
  const double sinTheta = std::sin(theta);
  const dquat r = qa * (std::sin((1.0 - tt) * theta) / sinTheta) + qb * (std::sin(tt * theta) / sinTheta);
  return ToFloat(NormalizedOrIdentity(r));
}

Quaternion Quaternion::Lerp(const Quaternion& a, const Quaternion& b, float t) {
  return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion Quaternion::LerpUnclamped(const Quaternion& a, const Quaternion& b, float t) {
  const dquat qa = ToDouble(a);
  dquat qb = ToDouble(b);
  if (glm::dot(qa, qb) < 0.0) qb = -qb;
  return ToFloat(NormalizedOrIdentity(qa + (qb - qa) * static_cast<double>(t)));
}

Quaternion Quaternion::RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegreesDelta) {
  const float angle = Angle(from, to);
  if (angle == 0.0f) return to;
  return SlerpUnclamped(from, to, Mathf::Min(1.0f, maxDegreesDelta / angle));
}

float Quaternion::Angle(const Quaternion& a, const Quaternion& b) {
  const float dot = Mathf::Min(std::fabs(Dot(a, b)), 1.0f);
  if (dot > 1.0f - kEpsilon) return 0.0f;  // equal as far as == is concerned
  // The relative rotation a^-1 * b, measured through atan2 for accuracy.
  const dquat qa = NormalizedOrIdentity(ToDouble(a));
  const dquat qb = NormalizedOrIdentity(ToDouble(b));
  const dquat rel = glm::conjugate(qa) * qb;
  const double s = glm::length(dvec3(rel.x, rel.y, rel.z));
  return static_cast<float>(2.0 * std::atan2(s, std::fabs(rel.w)) * kRad2Deg);
}

Quaternion Quaternion::Normalize(const Quaternion& q) {
  const double x = q.x, y = q.y, z = q.z, w = q.w;
  const double n = std::sqrt(x * x + y * y + z * z + w * w);
  if (n < static_cast<double>(Mathf::Epsilon)) return identity;
  return ToFloat(dquat(w / n, x / n, y / n, z / n));
}

}  // namespace engine

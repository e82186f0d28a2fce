/*
 * Gives the maths types readable output in test failures and supplies comparisons with a
 * tolerance. The printers sit in the same namespace as the types, which is how GoogleTest finds
 * them by argument-dependent lookup. The comparisons return an assertion result instead of a bool,
 * so EXPECT_TRUE can report the distance or angle by which a value missed.
 */
#pragma once
// Shared by the engine/math tests: readable printing of the maths types in
// failure messages, and tolerance comparisons. Every test file of this folder
// includes it (so every one sees the same PrintTo overloads).

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <sstream>

#include "engine/math/color.h"
#include "engine/math/matrix4x4.h"
#include "engine/math/quaternion.h"
#include "engine/math/rect.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/math/vector4.h"

namespace engine {

inline void PrintTo(const Vector2& v, std::ostream* os) { *os << "(" << v.x << ", " << v.y << ")"; }
inline void PrintTo(const Vector3& v, std::ostream* os) { *os << "(" << v.x << ", " << v.y << ", " << v.z << ")"; }
inline void PrintTo(const Vector4& v, std::ostream* os) {
  *os << "(" << v.x << ", " << v.y << ", " << v.z << ", " << v.w << ")";
}
// Adds the Euler angles, since the four raw components are hard to judge by eye.
inline void PrintTo(const Quaternion& q, std::ostream* os) {
  const Vector3 e = q.eulerAngles();
  *os << "(x " << q.x << ", y " << q.y << ", z " << q.z << ", w " << q.w << "; euler " << e.x << ", " << e.y << ", "
      << e.z << ")";
}
inline void PrintTo(const Color& c, std::ostream* os) {
  *os << "RGBA(" << c.r << ", " << c.g << ", " << c.b << ", " << c.a << ")";
}
// The casts matter: 8-bit components would otherwise be streamed as characters.
inline void PrintTo(const Color32& c, std::ostream* os) {
  *os << "RGBA32(" << int(c.r) << ", " << int(c.g) << ", " << int(c.b) << ", " << int(c.a) << ")";
}
inline void PrintTo(const Rect& r, std::ostream* os) {
  *os << "Rect(x " << r.x << ", y " << r.y << ", w " << r.width << ", h " << r.height << ")";
}
// Prints row by row, with a semicolon between rows and a space between columns.
inline void PrintTo(const Matrix4x4& m, std::ostream* os) {
  *os << "[";
  for (int r = 0; r < 4; ++r) {
    *os << (r ? "; " : "");
    for (int c = 0; c < 4; ++c) *os << (c ? " " : "") << m(r, c);
  }
  *os << "]";
}

namespace test {

// Compares the straight-line distance and not each component, so errors on several axes add up.
inline ::testing::AssertionResult Near(const Vector3& actual, const Vector3& expected, float tolerance = 1e-5f) {
  const float d = Vector3::Distance(actual, expected);
  // Written so that a NaN distance fails, because any comparison with NaN is false.
  if (d <= tolerance) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") is " << d
                                       << " from expected (" << expected.x << ", " << expected.y << ", "
                                       << expected.z << "), tolerance " << tolerance;
}

// The two-component counterpart, with the same default tolerance and the same handling of NaN.
inline ::testing::AssertionResult Near(const Vector2& actual, const Vector2& expected, float tolerance = 1e-5f) {
  const float d = Vector2::Distance(actual, expected);
  if (d <= tolerance) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "(" << actual.x << ", " << actual.y << ") is " << d << " from expected ("
                                       << expected.x << ", " << expected.y << "), tolerance " << tolerance;
}

// Same rotation (q or -q) to within toleranceDegrees.
inline ::testing::AssertionResult SameRotation(const Quaternion& actual, const Quaternion& expected,
                                               float toleranceDegrees = 1e-3f) {
  // The length is checked first because the angle computed below means a rotation only for unit
  // quaternions.
  const float n = std::sqrt(Quaternion::Dot(actual, actual));
  // The negated form also rejects a NaN length, which a plain 'greater than' test would let pass.
  if (!(std::fabs(n - 1.0f) < 1e-4f)) return ::testing::AssertionFailure() << "not unit length: |q| = " << n;
  // Angle of the relative rotation, precise for small angles.
  const Quaternion rel = Quaternion::Inverse(expected) * actual;
  // For a unit quaternion the vector part has length sin(angle / 2), and w is cos(angle / 2).
  const float s = std::sqrt(rel.x * rel.x + rel.y * rel.y + rel.z * rel.z);
  // Dropping the sign of w makes q and -q give the same angle. A quarter turn has s = |w| =
  // 0.7071, so atan2 yields 45 degrees, doubled to 90. An arc cosine of w alone would lose
  // precision near zero, where the cosine is almost flat.
  const float angle = 2.0f * std::atan2(s, std::fabs(rel.w)) * Mathf::Rad2Deg;
  if (angle <= toleranceDegrees) return ::testing::AssertionSuccess();
  // The printers write to a stream pointer, so the text is collected here before it goes into the
  // message.
  std::ostringstream a, e;
  PrintTo(actual, &a);
  PrintTo(expected, &e);
  return ::testing::AssertionFailure() << a.str() << " is " << angle << " degrees from " << e.str();
}

}  // namespace test
}  // namespace engine

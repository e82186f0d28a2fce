/*
 * Checks Vector4's constants, arithmetic, interpolation, length and approximate equality, and how
 * it is built from and reduced to a Vector3.
 */
#include "engine/math/vector4.h"

#include <gtest/gtest.h>

#include <type_traits>

#include "math_test_helpers.h"

namespace engine {
namespace {

TEST(Vector4, ConstantsAndArithmetic) {
  EXPECT_EQ(Vector4::zero, Vector4(0, 0, 0, 0));
  EXPECT_EQ(Vector4::one, Vector4(1, 1, 1, 1));
  EXPECT_EQ(Vector4().w, 0.0f);
  const Vector4 a(1, 2, 3, 4), b(4, 3, 2, 1);
  static_assert(std::is_same_v<decltype(a + b), Vector4>);
  static_assert(std::is_same_v<decltype(a * 2.0f), Vector4>);
  EXPECT_EQ(a + b, Vector4(5, 5, 5, 5));
  // (2, 4, 6, 8) - (4, 3, 2, 1) = (-2, 1, 4, 7).
  EXPECT_EQ(a * 2.0f - b, Vector4(-2, 1, 4, 7));
  EXPECT_EQ(-a / 2.0f, Vector4(-0.5f, -1, -1.5f, -2));
}

TEST(Vector4, DotLerpMagnitude) {
  EXPECT_FLOAT_EQ(Vector4::Dot(Vector4(1, 2, 3, 4), Vector4(4, 3, 2, 1)), 20.0f);
  EXPECT_EQ(Vector4::Lerp(Vector4::zero, Vector4(2, 4, 6, 8), 0.5f), Vector4(1, 2, 3, 4));
  // t = 3 is clamped to 1 and returns the end point, while LerpUnclamped at 2 doubles it.
  EXPECT_EQ(Vector4::Lerp(Vector4::zero, Vector4(2, 4, 6, 8), 3.0f), Vector4(2, 4, 6, 8));
  EXPECT_EQ(Vector4::LerpUnclamped(Vector4::zero, Vector4(2, 4, 6, 8), 2.0f), Vector4(4, 8, 12, 16));
  EXPECT_FLOAT_EQ(Vector4(1, 1, 1, 1).Magnitude(), 2.0f);
  EXPECT_EQ(Vector4(0, 0, 0, 2).Normalized(), Vector4(0, 0, 0, 1));
}

TEST(Vector4, EqualityIsApproximate) {
  EXPECT_TRUE(Vector4(1, 2, 3, 4) == Vector4(1, 2, 3, 4.000001f));
  // A gap of 0.001 in w alone is enough to make them differ, so w counts like the other
  // components.
  EXPECT_TRUE(Vector4(1, 2, 3, 4) != Vector4(1, 2, 3, 4.001f));
}

TEST(Vector4, FromVector3NeedsAnExplicitW) {
  // An implicit conversion would have to pick a w silently; this fails the build if one is ever
  // added.
  static_assert(!std::is_convertible_v<Vector3, Vector4>);
  EXPECT_EQ(Vector4(Vector3(1, 2, 3), 1.0f), Vector4(1, 2, 3, 1));
  EXPECT_EQ(Vector4(1, 2, 3, 4).xyz(), Vector3(1, 2, 3));
}

}  // namespace
}  // namespace engine

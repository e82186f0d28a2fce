/*
 * Pins down Vector2's constants, operators, conversions to and from Vector3, and its geometric
 * functions. Exact expectations go through ==, which is itself approximate, while results with
 * more rounding go through Near or a float tolerance. Angles are table-driven by Angle2Case rows
 * that run through the Vector2Angle fixture.
 */
#include "engine/math/vector2.h"

#include <gtest/gtest.h>

#include <cmath>
#include <type_traits>

#include "math_test_helpers.h"

namespace engine {
namespace {

using test::Near;

TEST(Vector2, Constants) {
  EXPECT_EQ(Vector2::zero, Vector2(0, 0));
  EXPECT_EQ(Vector2::one, Vector2(1, 1));
  EXPECT_EQ(Vector2::up, Vector2(0, 1));
  EXPECT_EQ(Vector2::down, Vector2(0, -1));
  EXPECT_EQ(Vector2::left, Vector2(-1, 0));
  EXPECT_EQ(Vector2::right, Vector2(1, 0));
  EXPECT_EQ(Vector2().x, 0.0f);
}

TEST(Vector2, ArithmeticStaysInVector2) {
  const Vector2 a(1, 2), b(3, 5);
  // These are checked while compiling, so an operator that returned another type would break the
  // build rather than a test run.
  static_assert(std::is_same_v<decltype(a + b), Vector2>);
  static_assert(std::is_same_v<decltype(a * 2.0f), Vector2>);
  static_assert(std::is_same_v<decltype(-a), Vector2>);
  // b * 2 is (6, 10), and adding a gives (7, 12).
  EXPECT_EQ(a + b * 2.0f, Vector2(7, 12));
  EXPECT_EQ(b - a, Vector2(2, 3));
  EXPECT_EQ(b / 2.0f, Vector2(1.5f, 2.5f));
  Vector2 c = a;
  c += b;
  c *= 2.0f;
  EXPECT_EQ(c, Vector2(8, 14));
}

TEST(Vector2, ConvertsToAndFromVector3) {
  const Vector3 v3(1, 2, 3);
  const Vector2 v2 = v3;  // drops z
  EXPECT_EQ(v2, Vector2(1, 2));
  const Vector3 back = v2;  // z = 0
  EXPECT_EQ(back, Vector3(1, 2, 0));
  // A Vector2 can be passed where a Vector3 is taken.
  EXPECT_FLOAT_EQ(Vector3::Distance(Vector2(0, 0), Vector2(3, 4)), 5.0f);
}

// A difference of about 1e-6 in one component still counts as equal and 1e-4 does not, so the
// EXPECT_EQ checks on vectors tolerate small rounding.
TEST(Vector2, EqualityIsApproximate) {
  EXPECT_TRUE(Vector2(1, 1) == Vector2(1.000001f, 1));
  EXPECT_FALSE(Vector2(1, 1) == Vector2(1.0001f, 1));
}

TEST(Vector2, MagnitudeAndNormalized) {
  EXPECT_FLOAT_EQ(Vector2(3, 4).Magnitude(), 5.0f);
  EXPECT_FLOAT_EQ(Vector2(3, 4).SqrMagnitude(), 25.0f);
  EXPECT_TRUE(Near(Vector2(3, 4).Normalized(), Vector2(0.6f, 0.8f)));
  EXPECT_EQ(Vector2::zero.Normalized(), Vector2::zero);
  // Reads x directly because the approximate == would also accept an unchanged (1e-6, 0) as zero.
  EXPECT_EQ(Vector2(1e-6f, 0).Normalized().x, 0.0f);
  Vector2 v(0, -3);
  v.Normalize();
  EXPECT_EQ(v, Vector2::down);
}

struct Angle2Case {
  Vector2 from, to;
  // Both are in degrees; signedAngle has the same size as angle, with the turning direction as its
  // sign.
  float angle, signedAngle;
  friend void PrintTo(const Angle2Case& c, std::ostream* os) {
    PrintTo(c.from, os);
    *os << " to ";
    PrintTo(c.to, os);
  }
};

class Vector2Angle : public ::testing::TestWithParam<Angle2Case> {};

TEST_P(Vector2Angle, CounterClockwiseIsPositive) {
  const Angle2Case c = GetParam();
  EXPECT_NEAR(Vector2::Angle(c.from, c.to), c.angle, 1e-3f);
  EXPECT_NEAR(Vector2::SignedAngle(c.from, c.to), c.signedAngle, 1e-3f);
}

// Swapping right and up flips only the signed result. Opposite vectors have no turning direction
// and count as +180, differing lengths have no effect, and a zero vector gives 0.
INSTANTIATE_TEST_SUITE_P(Table, Vector2Angle,
                         ::testing::Values(Angle2Case{Vector2::right, Vector2::up, 90.0f, 90.0f},
                                           Angle2Case{Vector2::up, Vector2::right, 90.0f, -90.0f},
                                           Angle2Case{Vector2::right, Vector2::left, 180.0f, 180.0f},
                                           Angle2Case{Vector2(1, 0), Vector2(1, 1), 45.0f, 45.0f},
                                           Angle2Case{Vector2(1, 0), Vector2(1, -1), 45.0f, -45.0f},
                                           Angle2Case{Vector2(2, 2), Vector2(5, 5), 0.0f, 0.0f},
                                           Angle2Case{Vector2::zero, Vector2::up, 0.0f, 0.0f}));

// (x, y) becomes (-y, x), so (2, 3) turns into (-3, 2).
TEST(Vector2, PerpendicularTurnsCounterClockwise) {
  EXPECT_EQ(Vector2::Perpendicular(Vector2::right), Vector2::up);
  EXPECT_EQ(Vector2::Perpendicular(Vector2(2, 3)), Vector2(-3, 2));
}

TEST(Vector2, MoveTowardsLerpClampMagnitude) {
  // The distance is 5, so a step of 2.5 lands halfway, while a step of 10 stops exactly at the
  // target.
  EXPECT_TRUE(Near(Vector2::MoveTowards(Vector2(0, 0), Vector2(3, 4), 2.5f), Vector2(1.5f, 2)));
  EXPECT_EQ(Vector2::MoveTowards(Vector2(0, 0), Vector2(3, 4), 10.0f), Vector2(3, 4));
  EXPECT_EQ(Vector2::Lerp(Vector2(0, 0), Vector2(10, 20), 0.5f), Vector2(5, 10));
  // t = 5 is clamped to 1, whereas LerpUnclamped follows t = -1 back past the start.
  EXPECT_EQ(Vector2::Lerp(Vector2(0, 0), Vector2(10, 20), 5.0f), Vector2(10, 20));
  EXPECT_EQ(Vector2::LerpUnclamped(Vector2(0, 0), Vector2(10, 20), -1.0f), Vector2(-10, -20));
  // Length 50 is scaled by 5/50; the next vector has length 5, under its limit of 6, and comes
  // back unchanged.
  EXPECT_TRUE(Near(Vector2::ClampMagnitude(Vector2(30, 40), 5.0f), Vector2(3, 4)));
  EXPECT_EQ(Vector2::ClampMagnitude(Vector2(3, 4), 6.0f), Vector2(3, 4));
}

TEST(Vector2, DistanceDotScaleMinMaxReflect) {
  EXPECT_FLOAT_EQ(Vector2::Distance(Vector2(1, 1), Vector2(4, 5)), 5.0f);
  EXPECT_FLOAT_EQ(Vector2::Dot(Vector2(1, 2), Vector2(3, -1)), 1.0f);
  EXPECT_EQ(Vector2::Scale(Vector2(1, 2), Vector2(3, 4)), Vector2(3, 8));
  EXPECT_EQ(Vector2::Min(Vector2(1, 5), Vector2(2, 4)), Vector2(1, 4));
  EXPECT_EQ(Vector2::Max(Vector2(1, 5), Vector2(2, 4)), Vector2(2, 5));
  // v - 2 * dot(v, n) * n with a dot of -1 gives (1, -1) + (0, 2) = (1, 1).
  EXPECT_EQ(Vector2::Reflect(Vector2(1, -1), Vector2::up), Vector2(1, 1));
}

}  // namespace
}  // namespace engine

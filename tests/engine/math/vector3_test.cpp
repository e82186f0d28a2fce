/*
 * Pins down Vector3's axis conventions, operators, tolerance-based equality, and its
 * interpolation, rotation and damping functions. Angle, MoveTowards and Slerp are driven by tables
 * of case structs, each run through its own parameterised fixture; the remaining tests are
 * standalone. Since == accepts tiny differences, checks near zero read a component directly, and
 * results of trigonometry use Near with a tolerance. SmoothDamp is the one function here that
 * carries state between calls, through the velocity the caller passes in.
 */
#include "engine/math/vector3.h"

#include <gtest/gtest.h>

#include <cmath>
#include <type_traits>

#include "math_test_helpers.h"

namespace engine {
namespace {

using test::Near;

TEST(Vector3, ConstantsFollowTheWorldConventions) {
  EXPECT_EQ(Vector3::up, Vector3(0, 1, 0));
  EXPECT_EQ(Vector3::down, Vector3(0, -1, 0));
  EXPECT_EQ(Vector3::right, Vector3(1, 0, 0));
  EXPECT_EQ(Vector3::left, Vector3(-1, 0, 0));
  EXPECT_EQ(Vector3::forward, Vector3(0, 0, 1));
  EXPECT_EQ(Vector3::back, Vector3(0, 0, -1));
  EXPECT_EQ(Vector3::zero, Vector3());
  EXPECT_EQ(Vector3::one, Vector3(1, 1, 1));
  // Left-handed: right x up = forward.
  EXPECT_EQ(Vector3::Cross(Vector3::right, Vector3::up), Vector3::forward);
  // The remaining cyclic products complete the convention; swapping the operands of a cross
  // product would flip its sign.
  EXPECT_EQ(Vector3::Cross(Vector3::up, Vector3::forward), Vector3::right);
  EXPECT_EQ(Vector3::Cross(Vector3::forward, Vector3::right), Vector3::up);
}

TEST(Vector3, ArithmeticStaysInVector3) {
  const Vector3 b(1, 2, 3), c(4, 5, 6);
  // c * 2 is (8, 10, 12), and adding b gives (9, 12, 15).
  Vector3 a = b + c * 2.0f;
  EXPECT_EQ(a, Vector3(9, 12, 15));
  static_assert(std::is_same_v<decltype(b + c), Vector3>);
  static_assert(std::is_same_v<decltype(b - c), Vector3>);
  static_assert(std::is_same_v<decltype(b * 2.0f), Vector3>);
  static_assert(std::is_same_v<decltype(2.0f * b), Vector3>);
  static_assert(std::is_same_v<decltype(b / 2.0f), Vector3>);
  static_assert(std::is_same_v<decltype(-b), Vector3>);
  static_assert(std::is_same_v<decltype(b * c), Vector3>);
  // Mixing in a plain glm::vec3 on either side must still give a Vector3, so a longer expression
  // doesn't decay to the GLM type halfway.
  static_assert(std::is_same_v<decltype(b + glm::vec3(1.0f)), Vector3>);
  static_assert(std::is_same_v<decltype(glm::vec3(1.0f) - b), Vector3>);
  // Returning a reference to the left operand is what lets (a += b).Magnitude() be chained further
  // down.
  static_assert(std::is_same_v<decltype(a += b), Vector3&>);
  // decltype does not evaluate its operand, so the a += b above left a at (9, 12, 15).
  EXPECT_EQ(a / 2.0f, Vector3(4.5f, 6, 7.5f));
  EXPECT_EQ(-b, Vector3(-1, -2, -3));
  // Vector times vector multiplies component by component; it is neither a dot nor a cross
  // product.
  EXPECT_EQ(b * c, Vector3(4, 10, 18));
  EXPECT_EQ(3 * b, Vector3(3, 6, 9));  // int and double scalars work too
  EXPECT_EQ(b * 0.5, Vector3(0.5f, 1, 1.5f));
  a = b;
  a += c;
  EXPECT_EQ(a, Vector3(5, 7, 9));
  a -= b;
  EXPECT_EQ(a, c);
  a *= 2.0f;
  EXPECT_EQ(a, Vector3(8, 10, 12));
  a /= 2.0f;
  EXPECT_EQ(a, c);
  // a equals c, (4, 5, 6), at this point, so adding b gives (5, 7, 9).
  EXPECT_EQ((a += b).Magnitude(), Vector3(5, 7, 9).Magnitude());
  // Still a glm::vec3 for GLM's functions.
  EXPECT_FLOAT_EQ(glm::dot(b.AsGlm(), c.AsGlm()), 32.0f);
  // Copy-initialisation compiles only if the conversion to glm::vec3 is implicit.
  const glm::vec3 g = b;
  EXPECT_EQ(Vector3(g), b);
}

// Two vectors are equal when their squared distance is below 1e-10, that is when they lie less
// than about 1e-5 apart. Each pair is tried with both == and != so the two operators can't drift
// apart.
TEST(Vector3, EqualityIsApproximate) {
  EXPECT_TRUE(Vector3(1, 2, 3) == Vector3(1.000001f, 2, 3));
  EXPECT_FALSE(Vector3(1, 2, 3) != Vector3(1.000001f, 2, 3));
  EXPECT_FALSE(Vector3(1, 2, 3) == Vector3(1.0001f, 2, 3));
  EXPECT_TRUE(Vector3(1, 2, 3) != Vector3(1.0001f, 2, 3));
  EXPECT_TRUE(Vector3(0, 0, 0) == Vector3(0, 0, 9e-6f));  // squared distance 8.1e-11 < 1e-10
  // 1.1e-5 squared is 1.21e-10, just over the limit.
  EXPECT_FALSE(Vector3(0, 0, 0) == Vector3(0, 0, 1.1e-5f));
}

TEST(Vector3, MagnitudeAndNormalized) {
  EXPECT_FLOAT_EQ(Vector3(3, 4, 12).Magnitude(), 13.0f);
  EXPECT_FLOAT_EQ(Vector3(3, 4, 12).SqrMagnitude(), 169.0f);
  EXPECT_EQ(Vector3(0, 0, 5).Normalized(), Vector3::forward);
  EXPECT_FLOAT_EQ(Vector3(1, 2, 3).Normalized().Magnitude(), 1.0f);
  EXPECT_EQ(Vector3::zero.Normalized(), Vector3::zero);
  const Vector3 tiny(1e-6f, 0, 0);  // magnitude <= 1e-5 normalises to zero
  // Compares x itself, because tiny == zero already holds under the approximate equality and would
  // prove nothing.
  EXPECT_EQ(tiny.Normalized().x, 0.0f);
  // 2e-5 is just above the cut-off, so it is scaled to full unit length.
  EXPECT_FLOAT_EQ(Vector3(2e-5f, 0, 0).Normalized().x, 1.0f);
  Vector3 v(0, -7, 0);
  // The member Normalize changes v in place, while the static Normalize below returns a new
  // vector.
  v.Normalize();
  EXPECT_EQ(v, Vector3::down);
  EXPECT_EQ(Vector3::Normalize(Vector3(0, 0, -2)), Vector3::back);
}

TEST(Vector3, DistanceDotScaleMinMax) {
  EXPECT_FLOAT_EQ(Vector3::Distance(Vector3(1, 1, 1), Vector3(4, 5, 1)), 5.0f);
  EXPECT_FLOAT_EQ(Vector3::Dot(Vector3(1, 2, 3), Vector3(-1, 0, 2)), 5.0f);
  EXPECT_EQ(Vector3::Scale(Vector3(1, 2, 3), Vector3(2, 3, 4)), Vector3(2, 6, 12));
  // Min and Max choose per component, so the result can mix both inputs and equal neither.
  EXPECT_EQ(Vector3::Min(Vector3(1, 5, -3), Vector3(2, 4, -4)), Vector3(1, 4, -4));
  EXPECT_EQ(Vector3::Max(Vector3(1, 5, -3), Vector3(2, 4, -4)), Vector3(2, 5, -3));
  Vector3 s(1, 2, 3);
  // The member Scale multiplies s in place, unlike the static Scale above, which returns the
  // product.
  s.Scale(Vector3(2, 2, 2));
  EXPECT_EQ(s, Vector3(2, 4, 6));
}

// t = 2 is clamped to 1 and t = -1 to 0, so Lerp never leaves the segment; LerpUnclamped at 2 goes
// as far again beyond b.
TEST(Vector3, LerpClampsAndLerpUnclampedDoesNot) {
  const Vector3 a(0, 0, 0), b(10, 20, 30);
  EXPECT_EQ(Vector3::Lerp(a, b, 0.5f), Vector3(5, 10, 15));
  EXPECT_EQ(Vector3::Lerp(a, b, 2.0f), b);
  EXPECT_EQ(Vector3::Lerp(a, b, -1.0f), a);
  EXPECT_EQ(Vector3::LerpUnclamped(a, b, 2.0f), Vector3(20, 40, 60));
}

struct AngleCase {
  // Only SignedAngle uses axis; it decides which turning direction is positive.
  Vector3 from, to, axis;
  float angle;        // unsigned
  float signedAngle;  // about axis
  friend void PrintTo(const AngleCase& c, std::ostream* os) {
    PrintTo(c.from, os);
    *os << " to ";
    PrintTo(c.to, os);
  }
};

class Vector3Angle : public ::testing::TestWithParam<AngleCase> {};

// The sign follows the side of the axis on which the cross product of from and to lies. In the
// table's last row the dot product is 0, hence 90 degrees, and the cross product is (-3, -6, 5),
// whose -6 along up makes the signed angle -90.
TEST_P(Vector3Angle, AngleAndSignedAngle) {
  const AngleCase c = GetParam();
  EXPECT_NEAR(Vector3::Angle(c.from, c.to), c.angle, 1e-3f);
  EXPECT_NEAR(Vector3::SignedAngle(c.from, c.to, c.axis), c.signedAngle, 1e-3f);
}

// The 0.001 row guards accuracy at small angles: its cosine is about 1 - 5e-7, so close to 1 that
// an arccosine in float loses digits.
INSTANTIATE_TEST_SUITE_P(
    Table, Vector3Angle,
    ::testing::Values(
        // Turning forward to right is clockwise seen from above: +90 about up.
        AngleCase{Vector3::forward, Vector3::right, Vector3::up, 90.0f, 90.0f},
        AngleCase{Vector3::forward, Vector3::left, Vector3::up, 90.0f, -90.0f},
        AngleCase{Vector3::forward, Vector3::right, Vector3::down, 90.0f, -90.0f},
        AngleCase{Vector3::up, Vector3::forward, Vector3::right, 90.0f, 90.0f},
        AngleCase{Vector3::forward, Vector3::back, Vector3::up, 180.0f, 180.0f},  // sign of 0 is +
        AngleCase{Vector3(1, 0, 0), Vector3(1, 1, 0), Vector3::forward, 45.0f, 45.0f},
        AngleCase{Vector3(5, 0, 0), Vector3(0.2f, 0, 0), Vector3::up, 0.0f, 0.0f},  // lengths do not matter
        AngleCase{Vector3(1, 0, 0), Vector3(1, 0.001f, 0), Vector3::forward, 0.0572958f, 0.0572958f},  // precise
        AngleCase{Vector3::zero, Vector3::right, Vector3::up, 0.0f, 0.0f},                             // zero: 0
        AngleCase{Vector3(1, 2, 3), Vector3(-2, 1, 0), Vector3::up, 90.0f, -90.0f}));

struct MoveTowardsCase {
  Vector3 current, target;
  // A negative value moves away from the target instead of towards it.
  float maxDelta;
  Vector3 expected;
  friend void PrintTo(const MoveTowardsCase& c, std::ostream* os) {
    PrintTo(c.current, os);
    *os << " to ";
    PrintTo(c.target, os);
    *os << " by " << c.maxDelta;
  }
};

class Vector3MoveTowards : public ::testing::TestWithParam<MoveTowardsCase> {};

TEST_P(Vector3MoveTowards, StepsWithoutOvershoot) {
  const MoveTowardsCase c = GetParam();
  EXPECT_TRUE(Near(Vector3::MoveTowards(c.current, c.target, c.maxDelta), c.expected));
}

// A maxDelta equal to the distance, 5 for (3, 4, 0), must land on the target. When current and
// target coincide there is no direction to normalise, and the point must come back as it was. The
// step of -2 ends at z = -2, on the far side from the target.
INSTANTIATE_TEST_SUITE_P(Table, Vector3MoveTowards,
                         ::testing::Values(MoveTowardsCase{Vector3(0, 0, 0), Vector3(10, 0, 0), 3.0f, Vector3(3, 0, 0)},
                                           MoveTowardsCase{Vector3(0, 0, 0), Vector3(10, 0, 0), 30.0f, Vector3(10, 0, 0)},
                                           MoveTowardsCase{Vector3(0, 0, 0), Vector3(3, 4, 0), 5.0f, Vector3(3, 4, 0)},
                                           MoveTowardsCase{Vector3(0, 0, 0), Vector3(3, 4, 0), 2.5f, Vector3(1.5f, 2, 0)},
                                           MoveTowardsCase{Vector3(1, 1, 1), Vector3(1, 1, 1), 1.0f, Vector3(1, 1, 1)},
                                           MoveTowardsCase{Vector3(0, 0, 0), Vector3(0, 0, 10), -2.0f, Vector3(0, 0, -2)},
                                           MoveTowardsCase{Vector3(0, 0, 0), Vector3(0, 0, 10), 0.0f, Vector3(0, 0, 0)}));

struct SlerpCase {
  Vector3 a, b;
  float t;
  Vector3 expected;
  friend void PrintTo(const SlerpCase& c, std::ostream* os) {
    PrintTo(c.a, os);
    *os << " to ";
    PrintTo(c.b, os);
    *os << " at " << c.t;
  }
};

class Vector3Slerp : public ::testing::TestWithParam<SlerpCase> {};

// The direction sweeps the angle evenly while the length is interpolated separately, so halfway
// between lengths 1 and 3 the result has length 2.
TEST_P(Vector3Slerp, GreatArcWithLinearLength) {
  const SlerpCase c = GetParam();
  EXPECT_TRUE(Near(Vector3::Slerp(c.a, c.b, c.t), c.expected, 1e-4f)) << "t = " << c.t;
}

// About 0.7071, both the sine and the cosine of 45 degrees: each component of a unit vector
// halfway between two axes.
const float kHalfSqrt2 = std::sqrt(0.5f);

// The parallel row has an angle of 0, where weights divided by its sine would fail, and the zero
// row has no direction at all. The last row turns a third of 90 degrees from up, giving (sin 30,
// cos 30) = (0.5, 0.866).
INSTANTIATE_TEST_SUITE_P(
    Table, Vector3Slerp,
    ::testing::Values(SlerpCase{Vector3::forward, Vector3::right, 0.0f, Vector3::forward},
                      SlerpCase{Vector3::forward, Vector3::right, 1.0f, Vector3::right},
                      SlerpCase{Vector3::forward, Vector3::right, 0.5f, Vector3(kHalfSqrt2, 0, kHalfSqrt2)},
                      SlerpCase{Vector3::forward, Vector3::right, 2.0f, Vector3::right},     // clamped
                      SlerpCase{Vector3::forward, Vector3::right, -1.0f, Vector3::forward},  // clamped
                      // Length interpolates linearly: 1 -> 3 gives 2 halfway.
                      SlerpCase{Vector3(0, 0, 1), Vector3(3, 0, 0), 0.5f, Vector3(kHalfSqrt2, 0, kHalfSqrt2) * 2.0f},
                      SlerpCase{Vector3(0, 0, 2), Vector3(0, 0, 4), 0.5f, Vector3(0, 0, 3)},  // parallel
                      SlerpCase{Vector3::zero, Vector3(0, 0, 4), 0.25f, Vector3(0, 0, 1)},    // zero: lerp
                      SlerpCase{Vector3::up, Vector3::right, 1.0f / 3.0f, Vector3(0.5f, std::sqrt(0.75f), 0)}));

// Opposite vectors define no single plane to turn in, so only the length and the angle from the
// start are checked, not the path taken. At t = 0.25 that angle is 45 degrees.
TEST(Vector3, SlerpBetweenOppositeDirectionsStaysOnTheSphere) {
  for (float t : {0.0f, 0.25f, 0.5f, 0.75f, 1.0f}) {
    const Vector3 v = Vector3::Slerp(Vector3::forward, Vector3::back, t);
    EXPECT_NEAR(v.Magnitude(), 1.0f, 1e-5f) << t;
    EXPECT_NEAR(Vector3::Angle(Vector3::forward, v), 180.0f * t, 1e-3f) << t;
  }
}

TEST(Vector3, SlerpUnclampedExtrapolates) {
  // The arc is 90 degrees, so t = 2 turns 180 degrees to back, and t = -1 turns 90 degrees the
  // other way to left.
  EXPECT_TRUE(Near(Vector3::SlerpUnclamped(Vector3::forward, Vector3::right, 2.0f), Vector3::back, 1e-5f));
  EXPECT_TRUE(Near(Vector3::SlerpUnclamped(Vector3::forward, Vector3::right, -1.0f), Vector3::left, 1e-5f));
}

TEST(Vector3, RotateTowardsTakesRadians) {
  const float quarter = Mathf::PI / 2.0f;
  // A small step turns part of the way and keeps the length.
  const Vector3 step = Vector3::RotateTowards(Vector3::forward, Vector3::right, quarter / 2.0f, 0.0f);
  // Half of the quarter turn is 45 degrees.
  EXPECT_TRUE(Near(step, Vector3(kHalfSqrt2, 0, kHalfSqrt2)));
  // A step larger than the angle lands on the target direction.
  EXPECT_TRUE(Near(Vector3::RotateTowards(Vector3::forward, Vector3::right, 10.0f, 0.0f), Vector3::right));
  // The length moves by at most maxMagnitudeDelta.
  EXPECT_TRUE(Near(Vector3::RotateTowards(Vector3(0, 0, 1), Vector3(5, 0, 0), 10.0f, 1.0f), Vector3(2, 0, 0)));
  // A negative angle turns away, but no further than opposite.
  EXPECT_TRUE(Near(Vector3::RotateTowards(Vector3::forward, Vector3::right, -quarter, 0.0f), Vector3::left));
  // Left is opposite to right and only 90 degrees away from forward; without the cap, 10 radians
  // would carry on round past it.
  EXPECT_TRUE(Near(Vector3::RotateTowards(Vector3::forward, Vector3::right, -10.0f, 0.0f), Vector3::left));
  // Opposite vectors still turn (about some perpendicular axis).
  const Vector3 fromOpposite = Vector3::RotateTowards(Vector3::forward, Vector3::back, quarter, 0.0f);
  // The axis of the turn is left open, so the test checks the angle and length rather than an
  // exact vector.
  EXPECT_NEAR(Vector3::Angle(fromOpposite, Vector3::forward), 90.0f, 1e-3f);
  EXPECT_NEAR(fromOpposite.Magnitude(), 1.0f, 1e-5f);
}

TEST(Vector3, ClampMagnitude) {
  EXPECT_TRUE(Near(Vector3::ClampMagnitude(Vector3(0, 30, 40), 5.0f), Vector3(0, 3, 4)));
  EXPECT_EQ(Vector3::ClampMagnitude(Vector3(0, 3, 4), 10.0f), Vector3(0, 3, 4));
}

TEST(Vector3, ProjectProjectOnPlaneReflect) {
  // The axis has length 2, not 1, so the projection has to divide by its squared length: 8 / 4 * 2
  // = 4.
  EXPECT_TRUE(Near(Vector3::Project(Vector3(3, 4, 5), Vector3(0, 2, 0)), Vector3(0, 4, 0)));
  // With a zero axis that division would be 0 / 0; the result must be zero, not NaN.
  EXPECT_EQ(Vector3::Project(Vector3(3, 4, 5), Vector3::zero), Vector3::zero);
  // What remains after taking the projection (0, 4, 0) away from the vector.
  EXPECT_TRUE(Near(Vector3::ProjectOnPlane(Vector3(3, 4, 5), Vector3(0, 2, 0)), Vector3(3, 0, 5)));
  EXPECT_TRUE(Near(Vector3::Reflect(Vector3(1, -1, 0), Vector3::up), Vector3(1, 1, 0)));
  EXPECT_TRUE(Near(Vector3::Reflect(Vector3(0, 0, 1), Vector3::back), Vector3(0, 0, -1)));
}

// velocity is both input and output, so the same variable must be passed on every call for the
// motion to stay smooth. 300 steps of 1/60 s make 5 seconds, twenty times the 0.25 smoothing time,
// which leaves ample time to settle.
TEST(Vector3, SmoothDampReachesTargetWithoutOvershoot) {
  Vector3 position(0, 0, 0), velocity;
  const Vector3 target(10, -5, 2);
  for (int i = 0; i < 300; ++i) {
    position = Vector3::SmoothDamp(position, target, velocity, 0.25f, Mathf::Infinity, 1.0f / 60.0f);
    // The start is the origin, so this dot product is the progress along the line to the target;
    // it must not exceed the target's length, about 11.36, on any step.
    ASSERT_LE(Vector3::Dot(position - Vector3::zero, (target - Vector3::zero).Normalized()),
              target.Magnitude() + 1e-4f);
  }
  EXPECT_TRUE(Near(position, target, 1e-3f));
  EXPECT_LT(velocity.Magnitude(), 1e-2f);
}

TEST(Vector3, SmoothDampHonoursMaxSpeed) {
  Vector3 velocity;
  const float dt = 0.1f;
  const Vector3 next = Vector3::SmoothDamp(Vector3::zero, Vector3(1000, 0, 0), velocity, 1.0f, 2.0f, dt);
  // A limit of 2 units per second over 0.1 s allows 0.2 units, however far away the target is.
  EXPECT_LE(next.Magnitude(), 2.0f * dt + 1e-4f);
}

}  // namespace
}  // namespace engine

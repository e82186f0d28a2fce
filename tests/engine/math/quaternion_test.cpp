/*
 * Pins down the rotation conventions of the quaternion type: which way a positive turn goes, the
 * order in which Euler angles apply, and what degenerate input yields. Most checks rotate a basis
 * vector or compare whole rotations rather than components, because q and -q describe the same
 * rotation. Where many inputs share one rule, a struct holds a row, an empty fixture class carries
 * it as the parameter, a TEST_P body states the rule and an INSTANTIATE block supplies the table.
 * Angles are in degrees throughout.
 */
#include "engine/math/quaternion.h"

#include <gtest/gtest.h>

#include <cmath>
#include <type_traits>

#include "math_test_helpers.h"

namespace engine {
namespace {

using test::Near;
using test::SameRotation;

TEST(Quaternion, IdentityAndFields) {
  const Quaternion q;
  EXPECT_EQ(q.x, 0.0f);
  EXPECT_EQ(q.y, 0.0f);
  EXPECT_EQ(q.z, 0.0f);
  EXPECT_EQ(q.w, 1.0f);
  EXPECT_EQ(Quaternion::identity, q);
  const Quaternion p(0.1f, 0.2f, 0.3f, 0.4f);  // x, y, z, w order
  // The fields are compared exactly, so the constructor must store what it is given without
  // normalising; this one has a length of about 0.55.
  EXPECT_EQ(p.x, 0.1f);
  EXPECT_EQ(p.w, 0.4f);
  EXPECT_TRUE(Near(Quaternion::identity * Vector3(1, 2, 3), Vector3(1, 2, 3)));
}

// A rotation applied to a vector: the convention table.
struct RotationCase {
  const char* name;
  Vector3 euler;
  Vector3 input;
  Vector3 expected;
  // GoogleTest finds this function by argument-dependent lookup and prints the case name in its
  // output instead of the raw bytes of the struct.
  friend void PrintTo(const RotationCase& c, std::ostream* os) { *os << c.name; }
};

// TEST_P needs a fixture type derived from TestWithParam, and the instantiation below refers to it
// by name, so the class is needed even though it is empty.
class QuaternionEulerRotates : public ::testing::TestWithParam<RotationCase> {};

TEST_P(QuaternionEulerRotates, AsTheConventionsSay) {
  const RotationCase c = GetParam();
  EXPECT_TRUE(Near(Quaternion::Euler(c.euler) * c.input, c.expected)) << c.name;
}

// The single-axis rows fix the direction of a positive turn about each axis, and the combined rows
// fix the order. For (90, 90, 0) applied to up, x first gives forward and y then gives right; with
// y first, up would stay put and x would leave it at forward.
INSTANTIATE_TEST_SUITE_P(
    Table, QuaternionEulerRotates,
    ::testing::Values(
        RotationCase{"+90 about y turns forward to right", {0, 90, 0}, Vector3::forward, Vector3::right},
        RotationCase{"+90 about y turns right to back", {0, 90, 0}, Vector3::right, Vector3::back},
        RotationCase{"+90 about x pitches forward down", {90, 0, 0}, Vector3::forward, Vector3::down},
        RotationCase{"+90 about x turns up to forward", {90, 0, 0}, Vector3::up, Vector3::forward},
        RotationCase{"+90 about z turns right to up", {0, 0, 90}, Vector3::right, Vector3::up},
        RotationCase{"+90 about z turns up to left", {0, 0, 90}, Vector3::up, Vector3::left},
        RotationCase{"180 about y", {0, 180, 0}, Vector3::forward, Vector3::back},
        // Z, then X, then Y: z=90 takes right to up, x=90 takes up to forward, y=90 takes forward to right.
        RotationCase{"z then x then y", {90, 90, 90}, Vector3::right, Vector3::right},
        // x=90 (forward -> down), then y=90 leaves down alone.
        RotationCase{"x then y", {90, 90, 0}, Vector3::forward, Vector3::down},
        // y first would take forward to right and x would leave it; x first gives down.
        RotationCase{"x applies before y", {90, 90, 0}, Vector3::up, Vector3::right}));

struct EulerOrderCase {
  float x, y, z;
  friend void PrintTo(const EulerOrderCase& c, std::ostream* os) { *os << "Euler(" << c.x << ", " << c.y << ", " << c.z << ")"; }
};

class QuaternionEulerOrder : public ::testing::TestWithParam<EulerOrderCase> {};

TEST_P(QuaternionEulerOrder, IsYTimesXTimesZ) {
  const EulerOrderCase c = GetParam();
  // Read the product from right to left: the turn about z acts first, then x, then y, each about a
  // fixed axis. Swapping any two factors changes the result for general angles.
  const Quaternion expected = Quaternion::AngleAxis(c.y, Vector3::up) * Quaternion::AngleAxis(c.x, Vector3::right) *
                              Quaternion::AngleAxis(c.z, Vector3::forward);
  EXPECT_TRUE(SameRotation(Quaternion::Euler(c.x, c.y, c.z), expected));
  EXPECT_TRUE(SameRotation(Quaternion::Euler(Vector3(c.x, c.y, c.z)), expected));
}

// The rows include negative angles, a pitch of exactly 90, and angles beyond a full turn, such as
// 725, which is two turns plus 5.
INSTANTIATE_TEST_SUITE_P(Table, QuaternionEulerOrder,
                         ::testing::Values(EulerOrderCase{10, 20, 30}, EulerOrderCase{-45, 120, 60},
                                           EulerOrderCase{90, 45, 10}, EulerOrderCase{0, 0, 0},
                                           EulerOrderCase{300, -200, 725}, EulerOrderCase{-89, 1, 179}));

struct RoundTripCase {
  Vector3 euler;
  Vector3 expectedAngles;  // what eulerAngles() reports, in [0, 360)
  friend void PrintTo(const RoundTripCase& c, std::ostream* os) {
    *os << "Euler";
    PrintTo(c.euler, os);
  }
};

class QuaternionEulerRoundTrip : public ::testing::TestWithParam<RoundTripCase> {};

TEST_P(QuaternionEulerRoundTrip, AnglesComeBackWrapped) {
  const RoundTripCase c = GetParam();
  const Quaternion q = Quaternion::Euler(c.euler);
  const Vector3 angles = q.eulerAngles();
  // Several triples can describe one rotation, so this first asks only that the reported angles
  // rebuild q. The comparison at the end then settles which triple must be reported.
  EXPECT_TRUE(SameRotation(Quaternion::Euler(angles), q));
  for (float a : {angles.x, angles.y, angles.z}) {
    EXPECT_GE(a, 0.0f);
    // The upper bound is strict: a full turn must be reported as 0, never as 360.
    EXPECT_LT(a, 360.0f);
  }
  EXPECT_TRUE(Near(angles, c.expectedAngles, 2e-3f));
}

// Negative angles gain a full turn, so -10 reads 350. In the row with x = -90, y and z add instead
// of subtracting, so 30 and 10 are reported as y = 40 with z = 0, and the pitch reads 270.
INSTANTIATE_TEST_SUITE_P(
    Table, QuaternionEulerRoundTrip,
    ::testing::Values(RoundTripCase{{0, 0, 0}, {0, 0, 0}}, RoundTripCase{{10, 20, 30}, {10, 20, 30}},
                      RoundTripCase{{-10, -20, -30}, {350, 340, 330}}, RoundTripCase{{45, 200, 300}, {45, 200, 300}},
                      RoundTripCase{{0, 370, 0}, {0, 10, 0}}, RoundTripCase{{89, 10, 20}, {89, 10, 20}},
                      RoundTripCase{{271, 0, 5}, {271, 0, 5}},
                      // x beyond 90 comes back as the equivalent triple with x in [0,90] or [270,360).
                      RoundTripCase{{120, 0, 0}, {60, 180, 180}},
                      // Gimbal lock: only y - z is defined at x = 90; it is all reported as y.
                      RoundTripCase{{90, 30, 10}, {90, 20, 0}}, RoundTripCase{{-90, 30, 10}, {270, 40, 0}}));

TEST(Quaternion, AngleAxis) {
  EXPECT_TRUE(Near(Quaternion::AngleAxis(90, Vector3::up) * Vector3::forward, Vector3::right));
  EXPECT_TRUE(Near(Quaternion::AngleAxis(90, Vector3(0, 5, 0)) * Vector3::forward, Vector3::right));  // axis normalised
  EXPECT_TRUE(Near(Quaternion::AngleAxis(-90, Vector3::up) * Vector3::forward, Vector3::left));
  // A third of a turn about the diagonal cycles the axes: x goes to y, y to z and z to x.
  EXPECT_TRUE(Near(Quaternion::AngleAxis(120, Vector3(1, 1, 1)) * Vector3::right, Vector3::up));
  // A zero axis has no direction and cannot be normalised, so the result is the identity whatever
  // the angle.
  EXPECT_EQ(Quaternion::AngleAxis(45, Vector3::zero), Quaternion::identity);
  float angle = 0;
  Vector3 axis;
  Quaternion::AngleAxis(72.0f, Vector3(0, 0, -2)).ToAngleAxis(angle, axis);
  EXPECT_NEAR(angle, 72.0f, 1e-4f);
  EXPECT_TRUE(Near(axis, Vector3::back));
  // The identity has no axis of its own. Both outputs must still be written, replacing the 72
  // degrees and back axis left by the previous call, with angle 0 and the x axis.
  Quaternion::identity.ToAngleAxis(angle, axis);
  EXPECT_EQ(angle, 0.0f);
  EXPECT_TRUE(Near(axis, Vector3::right));
}

struct LookCase {
  const char* name;
  Vector3 forward, up;
  Vector3 expectedForward;  // where +z goes
  // Zero works as a marker because a rotated unit vector can never be zero. It is used where the
  // input leaves the roll open and a row should not depend on the choice.
  Vector3 expectedUp;       // where +y goes (zero: not checked)
  friend void PrintTo(const LookCase& c, std::ostream* os) { *os << c.name; }
};

class QuaternionLookRotation : public ::testing::TestWithParam<LookCase> {};

TEST_P(QuaternionLookRotation, PointsForwardKeepsUp) {
  const LookCase c = GetParam();
  const Quaternion q = Quaternion::LookRotation(c.forward, c.up);
  // When forward and up are parallel or one is zero, their cross product is zero, and normalising
  // it by plain division would give NaN.
  for (float component : {q.x, q.y, q.z, q.w}) EXPECT_FALSE(std::isnan(component)) << c.name;
  // Dot of q with itself is the squared length, hence the root. A non-unit result would scale
  // vectors as well as turn them.
  EXPECT_NEAR(std::sqrt(Quaternion::Dot(q, q)), 1.0f, 1e-5f) << c.name;
  EXPECT_TRUE(Near(q * Vector3::forward, c.expectedForward, 1e-4f)) << c.name;
  if (c.expectedUp != Vector3::zero) {
    EXPECT_TRUE(Near(q * Vector3::up, c.expectedUp, 1e-4f)) << c.name;
  }
}

// Forward is kept exactly and up gives way. In the diagonal row, taking the part along forward out
// of (0, 1, 0) leaves (-0.5, 0.5, 0), which normalises to the expected up. The two parallel rows
// match plain pitches of -90 and +90: looking straight up sends up to back, and looking straight
// down sends it to forward.
INSTANTIATE_TEST_SUITE_P(
    Table, QuaternionLookRotation,
    ::testing::Values(
        LookCase{"forward", Vector3::forward, Vector3::up, Vector3::forward, Vector3::up},
        LookCase{"right", Vector3::right, Vector3::up, Vector3::right, Vector3::up},
        LookCase{"back", Vector3::back, Vector3::up, Vector3::back, Vector3::up},
        LookCase{"unnormalised", Vector3(0, 0, 7), Vector3(0, 3, 0), Vector3::forward, Vector3::up},
        LookCase{"up is orthogonalised", Vector3::forward, Vector3(0, 1, 1), Vector3::forward, Vector3::up},
        LookCase{"rolled", Vector3::forward, Vector3::right, Vector3::forward, Vector3::right},
        LookCase{"diagonal", Vector3(1, 1, 0), Vector3::up, Vector3(1, 1, 0).Normalized(),
                 Vector3(-1, 1, 0).Normalized()},
        // Degenerate inputs still give a valid rotation.
        LookCase{"zero forward is identity", Vector3::zero, Vector3::up, Vector3::forward, Vector3::up},
        LookCase{"forward parallel to up", Vector3::up, Vector3::up, Vector3::up, Vector3::back},
        LookCase{"forward antiparallel to up", Vector3::down, Vector3::up, Vector3::down, Vector3::forward},
        LookCase{"scaled parallel", Vector3(0, 4, 0), Vector3(0, 0.5f, 0), Vector3::up, Vector3::zero},
        LookCase{"zero up", Vector3::right, Vector3::zero, Vector3::right, Vector3::zero},
        LookCase{"nearly parallel", Vector3(0, 1, 1e-4f), Vector3::up, Vector3(0, 1, 1e-4f).Normalized(),
                 Vector3::zero}));

TEST(Quaternion, LookRotationDefaultUpIsWorldUp) {
  EXPECT_TRUE(SameRotation(Quaternion::LookRotation(Vector3::right), Quaternion::Euler(0, 90, 0)));
  // The direction (0, -1, 1) points 45 degrees below the horizon, and a positive turn about x
  // pitches down.
  EXPECT_TRUE(SameRotation(Quaternion::LookRotation(Vector3(0, -1, 1)), Quaternion::Euler(45, 0, 0)));
}

TEST(Quaternion, FromToRotation) {
  const Vector3 pairs[][2] = {{Vector3::forward, Vector3::right},  {Vector3::up, Vector3(1, 1, 1)},
                              {Vector3(3, 0, 0), Vector3(0, 0, 2)}, {Vector3::forward, Vector3::back},
                              {Vector3::up, Vector3::down},        {Vector3(1, 2, 3), Vector3(1, 2, 3)}};
  for (const auto& p : pairs) {
    const Quaternion q = Quaternion::FromToRotation(p[0], p[1]);
    // Lengths must not matter, so both vectors are normalised before comparing. For opposite
    // vectors many axes would serve, so only where the vector lands is checked, not the axis.
    EXPECT_TRUE(Near(q * p[0].Normalized(), p[1].Normalized(), 1e-5f));
    // Many rotations carry one direction to another by adding a spin about the target. Matching
    // the angle between the vectors, about 54.7 degrees for up to (1, 1, 1), rules those out.
    EXPECT_NEAR(Quaternion::Angle(Quaternion::identity, q), Vector3::Angle(p[0], p[1]), 1e-3f);  // shortest
  }
  EXPECT_EQ(Quaternion::FromToRotation(Vector3::zero, Vector3::up), Quaternion::identity);
}

TEST(Quaternion, InverseUndoes) {
  const Quaternion q = Quaternion::Euler(30, -70, 110);
  EXPECT_TRUE(SameRotation(Quaternion::Inverse(q) * q, Quaternion::identity));
  EXPECT_TRUE(SameRotation(q * Quaternion::Inverse(q), Quaternion::identity));
  const Vector3 v(1, 2, 3);
  EXPECT_TRUE(Near(Quaternion::Inverse(q) * (q * v), v, 1e-5f));
}

TEST(Quaternion, CompositionAppliesRightOperandFirst) {
  const Quaternion yaw = Quaternion::Euler(0, 90, 0);
  const Quaternion pitch = Quaternion::Euler(90, 0, 0);
  const Vector3 v = Vector3::up;
  EXPECT_TRUE(Near((yaw * pitch) * v, yaw * (pitch * v)));
  // Pitch takes up to forward, then yaw takes forward to right. In the other order yaw leaves up
  // alone and pitch ends at forward, so the two products differ.
  EXPECT_TRUE(Near((yaw * pitch) * v, Vector3::right));
  EXPECT_TRUE(Near((pitch * yaw) * v, Vector3::forward));
  // The right operand selects the overload: a quaternion composes and a vector is rotated. These
  // two checks run at compile time.
  static_assert(std::is_same_v<decltype(yaw * pitch), Quaternion>);
  static_assert(std::is_same_v<decltype(yaw * v), Vector3>);
}

struct SlerpCase {
  float t;
  float expectedYaw;  // degrees about up, from Euler(0,0,0) to Euler(0,90,0)
  friend void PrintTo(const SlerpCase& c, std::ostream* os) { *os << "t " << c.t; }
};

class QuaternionSlerp : public ::testing::TestWithParam<SlerpCase> {};

TEST_P(QuaternionSlerp, EndsAndMidpoints) {
  const SlerpCase c = GetParam();
  const Quaternion a = Quaternion::identity, b = Quaternion::Euler(0, 90, 0);
  EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, b, c.t), Quaternion::Euler(0, c.expectedYaw, 0))) << "t " << c.t;
  // The third argument is the tolerance, loose except at t = 0.5. A normalised straight-line blend
  // lags behind Slerp between the ends and the middle: at t = 0.25 it reaches about 21.6 degrees
  // where Slerp gives 22.5.
  EXPECT_TRUE(SameRotation(Quaternion::Lerp(a, b, c.t), Quaternion::Slerp(a, b, c.t), c.t == 0.5f ? 1e-3f : 1.0f))
      << "Lerp is close to Slerp (equal at ends and middle), t " << c.t;
}

INSTANTIATE_TEST_SUITE_P(Table, QuaternionSlerp,
                         ::testing::Values(SlerpCase{0.0f, 0.0f}, SlerpCase{1.0f, 90.0f}, SlerpCase{0.5f, 45.0f},
                                           SlerpCase{0.25f, 22.5f}, SlerpCase{0.75f, 67.5f},
                                           SlerpCase{1.5f, 90.0f},     // clamped
                                           SlerpCase{-0.5f, 0.0f}));  // clamped

TEST(Quaternion, SlerpTakesTheShorterArc) {
  const Quaternion a = Quaternion::Euler(0, 10, 0);
  const Quaternion b = Quaternion::Euler(0, 350, 0);
  // Yaws of 10 and 350 lie 20 degrees apart through 0, so halfway is the identity. Going the long
  // way round would give 180.
  EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, b, 0.5f), Quaternion::identity));
  // The same rotation with the opposite sign gives the same result.
  const Quaternion negB(-b.x, -b.y, -b.z, -b.w);
  // Either b or negB has a negative dot product with a, so between them these calls cover the case
  // where one end must be negated to stay on the short arc.
  EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, negB, 0.5f), Quaternion::identity));
  EXPECT_TRUE(SameRotation(Quaternion::Lerp(a, negB, 0.5f), Quaternion::identity));
}

TEST(Quaternion, SlerpUnclampedExtrapolates) {
  const Quaternion a = Quaternion::identity, b = Quaternion::Euler(0, 40, 0);
  EXPECT_TRUE(SameRotation(Quaternion::SlerpUnclamped(a, b, 2.0f), Quaternion::Euler(0, 80, 0)));
  EXPECT_TRUE(SameRotation(Quaternion::SlerpUnclamped(a, b, -1.0f), Quaternion::Euler(0, -40, 0)));
  // Between equal ends the angle is zero, and the usual slerp formula divides by its sine, so this
  // input needs separate handling.
  EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, a, 0.3f), a));  // identical ends
}

TEST(Quaternion, RotateTowards) {
  const Quaternion from = Quaternion::identity, to = Quaternion::Euler(0, 90, 0);
  EXPECT_TRUE(SameRotation(Quaternion::RotateTowards(from, to, 30.0f), Quaternion::Euler(0, 30, 0)));
  EXPECT_TRUE(SameRotation(Quaternion::RotateTowards(from, to, 200.0f), to));  // no overshoot
  // A negative step moves away from the target, by the full 30 degrees here, instead of being
  // clamped to zero.
  EXPECT_TRUE(SameRotation(Quaternion::RotateTowards(from, to, -30.0f), Quaternion::Euler(0, -30, 0)));
  EXPECT_TRUE(SameRotation(Quaternion::RotateTowards(to, to, 5.0f), to));
}

struct AngleCase {
  Quaternion a, b;
  float angle;
  friend void PrintTo(const AngleCase& c, std::ostream* os) {
    PrintTo(c.a, os);
    *os << " to ";
    PrintTo(c.b, os);
  }
};

class QuaternionAngle : public ::testing::TestWithParam<AngleCase> {};

TEST_P(QuaternionAngle, Degrees) {
  const AngleCase c = GetParam();
  EXPECT_NEAR(Quaternion::Angle(c.a, c.b), c.angle, 1e-3f);
  // Swapping the operands must not change the result, which is an unsigned size rather than a
  // signed turn.
  EXPECT_NEAR(Quaternion::Angle(c.b, c.a), c.angle, 1e-3f);
}

// Results stay within 0 to 180. The one-degree row is delicate: its dot product is about 0.99996,
// where a single float step shifts an arccosine-based angle by about 0.0008 degree, just inside
// the tolerance.
INSTANTIATE_TEST_SUITE_P(
    Table, QuaternionAngle,
    ::testing::Values(AngleCase{Quaternion::identity, Quaternion::identity, 0.0f},
                      AngleCase{Quaternion::identity, Quaternion::Euler(0, 90, 0), 90.0f},
                      AngleCase{Quaternion::identity, Quaternion::Euler(0, 180, 0), 180.0f},
                      AngleCase{Quaternion::identity, Quaternion::Euler(0, 270, 0), 90.0f},  // the short way
                      AngleCase{Quaternion::Euler(0, 10, 0), Quaternion::Euler(0, 350, 0), 20.0f},
                      AngleCase{Quaternion::Euler(30, 0, 0), Quaternion::Euler(30, 0, 0), 0.0f},
                      AngleCase{Quaternion::identity, Quaternion::Euler(1, 0, 0), 1.0f},
                      AngleCase{Quaternion::identity, Quaternion(0, 0, 0, -1), 0.0f}));  // -identity

TEST(Quaternion, EqualityTreatsNegatedQuaternionAsSameRotation) {
  const Quaternion q = Quaternion::Euler(10, 20, 30);
  const Quaternion neg(-q.x, -q.y, -q.z, -q.w);
  EXPECT_TRUE(q == neg);
  EXPECT_FALSE(q != neg);
  // One degree on a single axis must still count as different, which limits how loose equality may
  // be.
  EXPECT_FALSE(q == Quaternion::Euler(10, 20, 31));
  EXPECT_TRUE(q != Quaternion::Euler(10, 20, 31));
}

TEST(Quaternion, NormalizeAndDot) {
  const Quaternion q(0, 0, 0, 2);
  EXPECT_EQ(Quaternion::Normalize(q).w, 1.0f);
  EXPECT_EQ(q.normalized().w, 1.0f);
  // The member Normalize changes the object in place, while the static form and normalized()
  // return a result. Here the length is 5, giving 3/5 and 4/5.
  Quaternion r(0, 3, 0, 4);
  r.Normalize();
  EXPECT_FLOAT_EQ(r.y, 0.6f);
  EXPECT_FLOAT_EQ(r.w, 0.8f);
  const Quaternion zero(0, 0, 0, 0);
  // A zero quaternion has no direction to keep, so normalising falls back to the identity rather
  // than dividing by zero.
  EXPECT_EQ(Quaternion::Normalize(zero), Quaternion::identity);
  EXPECT_FLOAT_EQ(Quaternion::Dot(Quaternion(1, 2, 3, 4), Quaternion(4, 3, 2, 1)), 20.0f);
}

}  // namespace
}  // namespace engine

/*
 * Fixes the behaviour of the scalar maths functions, above all at their edges: ties in rounding,
 * values too large for an int, negative times, angles across the wrap, empty ranges and zero time
 * steps. Functions with many interesting inputs are checked through tables, whose rows print the
 * call they stand for, and the others through short direct tests. Exact comparison is used where
 * the result must be exact, and a tolerance where float rounding is expected.
 */
#include "engine/math/mathf.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "math_test_helpers.h"

namespace engine {
namespace {

TEST(Mathf, Constants) {
  EXPECT_FLOAT_EQ(Mathf::PI, 3.14159265f);
  EXPECT_FLOAT_EQ(Mathf::Deg2Rad * 180.0f, Mathf::PI);
  EXPECT_FLOAT_EQ(Mathf::Rad2Deg * Mathf::PI, 180.0f);
  EXPECT_TRUE(std::isinf(Mathf::Infinity) && Mathf::Infinity > 0);
  EXPECT_TRUE(std::isinf(Mathf::NegativeInfinity) && Mathf::NegativeInfinity < 0);
  // This is the smallest positive float, not the gap between 1 and the next float. The check after
  // it would fail if such tiny values were flushed to zero.
  EXPECT_EQ(Mathf::Epsilon, std::numeric_limits<float>::denorm_min());
  EXPECT_GT(Mathf::Epsilon, 0.0f);
}

struct RoundCase {
  float in;
  float out;
  friend void PrintTo(const RoundCase& c, std::ostream* os) { *os << "Round(" << c.in << ") == " << c.out; }
};

class MathfRound : public ::testing::TestWithParam<RoundCase> {};

// The expected values are whole numbers, so the cast for the integer variant loses nothing.
TEST_P(MathfRound, HalvesGoToEven) {
  const RoundCase c = GetParam();
  EXPECT_EQ(Mathf::Round(c.in), c.out) << "Round(" << c.in << ")";
  EXPECT_EQ(Mathf::RoundToInt(c.in), static_cast<int>(c.out)) << "RoundToInt(" << c.in << ")";
}

// Ties go to the even neighbour: 2.5 gives 2 while 3.5 gives 4, where adding a half and taking the
// floor would give 3 for the first. 8388607.5 is the largest float that still has a half, and from
// there on floats are whole. The row for -0.5 accepts negative zero, which compares equal to 0.
INSTANTIATE_TEST_SUITE_P(Table, MathfRound,
                         ::testing::Values(RoundCase{0.0f, 0.0f}, RoundCase{0.4f, 0.0f}, RoundCase{0.5f, 0.0f},
                                           RoundCase{0.6f, 1.0f}, RoundCase{1.5f, 2.0f}, RoundCase{2.5f, 2.0f},
                                           RoundCase{3.5f, 4.0f}, RoundCase{4.5f, 4.0f}, RoundCase{10.5f, 10.0f},
                                           RoundCase{11.5f, 12.0f}, RoundCase{-0.5f, 0.0f}, RoundCase{-1.5f, -2.0f},
                                           RoundCase{-2.5f, -2.0f}, RoundCase{-3.5f, -4.0f}, RoundCase{-2.6f, -3.0f},
                                           RoundCase{2.49999f, 2.0f}, RoundCase{2.50001f, 3.0f},
                                           RoundCase{8388607.5f, 8388608.0f}, RoundCase{16777216.0f, 16777216.0f}));

// Floor goes towards negative infinity and ceiling towards positive infinity, so neither matches a
// cast to int for both signs: -1.2 floors to -2, where a cast gives -1.
TEST(Mathf, FloorCeilToInt) {
  EXPECT_EQ(Mathf::FloorToInt(1.7f), 1);
  EXPECT_EQ(Mathf::FloorToInt(-1.2f), -2);
  EXPECT_EQ(Mathf::CeilToInt(1.2f), 2);
  EXPECT_EQ(Mathf::CeilToInt(-1.7f), -1);
  EXPECT_EQ(Mathf::Floor(-0.5f), -1.0f);
  EXPECT_EQ(Mathf::Ceil(0.1f), 1.0f);
}

// Converting a float outside the int range is undefined in C++, so the functions have to limit the
// value first. NaN has no nearest integer and gives 0. The last value is exactly the smallest int
// and needs no limiting.
TEST(Mathf, ToIntSaturatesInsteadOfOverflowing) {
  EXPECT_EQ(Mathf::RoundToInt(1e20f), std::numeric_limits<int>::max());
  EXPECT_EQ(Mathf::FloorToInt(-1e20f), std::numeric_limits<int>::min());
  EXPECT_EQ(Mathf::CeilToInt(Mathf::Infinity), std::numeric_limits<int>::max());
  EXPECT_EQ(Mathf::RoundToInt(std::numeric_limits<float>::quiet_NaN()), 0);
  EXPECT_EQ(Mathf::FloorToInt(-2147483648.0f), std::numeric_limits<int>::min());
}

// One row serves both functions, with the expected result of each for the same time and length.
struct RepeatCase {
  float t, length, repeat, pingPong;
  friend void PrintTo(const RepeatCase& c, std::ostream* os) { *os << "t " << c.t << ", length " << c.length; }
};

class MathfRepeat : public ::testing::TestWithParam<RepeatCase> {};

TEST_P(MathfRepeat, RepeatAndPingPong) {
  const RepeatCase c = GetParam();
  EXPECT_NEAR(Mathf::Repeat(c.t, c.length), c.repeat, 1e-5f) << "Repeat(" << c.t << ", " << c.length << ")";
  EXPECT_NEAR(Mathf::PingPong(c.t, c.length), c.pingPong, 1e-5f) << "PingPong(" << c.t << ", " << c.length << ")";
}

// Repeating stays at or above 0 for negative times: -1 with length 3 gives 2, where fmod would
// give -1. Ping-pong has twice the period: -1 wraps to 5 within 6, and 3 - |5 - 3| = 1. At t equal
// to the length the two differ most, 0 against 3.
INSTANTIATE_TEST_SUITE_P(Table, MathfRepeat,
                         ::testing::Values(RepeatCase{0.0f, 3.0f, 0.0f, 0.0f}, RepeatCase{1.0f, 3.0f, 1.0f, 1.0f},
                                           RepeatCase{3.0f, 3.0f, 0.0f, 3.0f}, RepeatCase{4.0f, 3.0f, 1.0f, 2.0f},
                                           RepeatCase{-1.0f, 3.0f, 2.0f, 1.0f}, RepeatCase{7.5f, 3.0f, 1.5f, 1.5f},
                                           RepeatCase{6.0f, 3.0f, 0.0f, 0.0f}, RepeatCase{-4.0f, 3.0f, 2.0f, 2.0f},
                                           RepeatCase{370.0f, 360.0f, 10.0f, 350.0f}));

struct DeltaAngleCase {
  float current, target, delta;
  friend void PrintTo(const DeltaAngleCase& c, std::ostream* os) {
    *os << "DeltaAngle(" << c.current << ", " << c.target << ") == " << c.delta;
  }
};

class MathfDeltaAngle : public ::testing::TestWithParam<DeltaAngleCase> {};

// The result lies above -180 and reaches at most 180.
TEST_P(MathfDeltaAngle, ShortestSignedDifference) {
  const DeltaAngleCase c = GetParam();
  EXPECT_NEAR(Mathf::DeltaAngle(c.current, c.target), c.delta, 1e-4f)
      << "DeltaAngle(" << c.current << ", " << c.target << ")";
}

// Half a turn comes out as +180 in both directions, while one degree more flips the sign: 0 to 181
// is -179. Whole turns drop out first, so 1080 to 90 is just 90.
INSTANTIATE_TEST_SUITE_P(Table, MathfDeltaAngle,
                         ::testing::Values(DeltaAngleCase{0, 90, 90}, DeltaAngleCase{90, 0, -90},
                                           DeltaAngleCase{350, 10, 20}, DeltaAngleCase{10, 350, -20},
                                           DeltaAngleCase{1080, 90, 90}, DeltaAngleCase{0, 180, 180},
                                           DeltaAngleCase{180, 0, 180}, DeltaAngleCase{0, 181, -179},
                                           DeltaAngleCase{-720, 45, 45}, DeltaAngleCase{30, 30, 0}));

// The difference from 350 to 10 is 20, so halfway is 350 + 10 = 360. The result is not wrapped
// back to 0.
TEST(Mathf, LerpAngleGoesTheShortWay) {
  EXPECT_NEAR(Mathf::LerpAngle(350.0f, 10.0f, 0.5f), 360.0f, 1e-4f);
  EXPECT_NEAR(Mathf::LerpAngle(10.0f, 350.0f, 0.5f), 0.0f, 1e-4f);
  EXPECT_NEAR(Mathf::LerpAngle(0.0f, 90.0f, 2.0f), 90.0f, 1e-4f);  // clamped
}

TEST(Mathf, MoveTowards) {
  EXPECT_FLOAT_EQ(Mathf::MoveTowards(0.0f, 10.0f, 3.0f), 3.0f);
  EXPECT_FLOAT_EQ(Mathf::MoveTowards(0.0f, 10.0f, 30.0f), 10.0f);  // no overshoot
  EXPECT_FLOAT_EQ(Mathf::MoveTowards(10.0f, 0.0f, 3.0f), 7.0f);
  EXPECT_FLOAT_EQ(Mathf::MoveTowards(0.0f, 10.0f, -3.0f), -3.0f);  // negative moves away
  EXPECT_FLOAT_EQ(Mathf::MoveTowards(5.0f, 5.0f, 1.0f), 5.0f);
}

// Steps along the shorter way, so 10 towards 350 goes down to 5. When the step covers the rest,
// the target comes back as it was given: 10, not 370.
TEST(Mathf, MoveTowardsAngle) {
  EXPECT_NEAR(Mathf::MoveTowardsAngle(350.0f, 10.0f, 5.0f), 355.0f, 1e-4f);
  EXPECT_NEAR(Mathf::MoveTowardsAngle(350.0f, 10.0f, 50.0f), 10.0f, 1e-4f);
  EXPECT_NEAR(Mathf::MoveTowardsAngle(10.0f, 350.0f, 5.0f), 5.0f, 1e-4f);
}

struct ApproxCase {
  float a, b;
  bool equal;
  friend void PrintTo(const ApproxCase& c, std::ostream* os) { *os << c.a << (c.equal ? " ~ " : " !~ ") << c.b; }
};

class MathfApproximately : public ::testing::TestWithParam<ApproxCase> {};

// Checked in both orders, because a tolerance scaled by only one of the arguments could give
// different answers.
TEST_P(MathfApproximately, EngineTolerance) {
  const ApproxCase c = GetParam();
  EXPECT_EQ(Mathf::Approximately(c.a, c.b), c.equal) << "Approximately(" << c.a << ", " << c.b << ")";
  EXPECT_EQ(Mathf::Approximately(c.b, c.a), c.equal) << "symmetric";
}

// The tolerance grows with the size of the values: near 1000 a difference of 0.0005 passes and
// 0.002 does not, as the limit there is about 0.001.
INSTANTIATE_TEST_SUITE_P(
    Table, MathfApproximately,
    ::testing::Values(ApproxCase{1.0f, 1.0f, true}, ApproxCase{0.0f, 0.0f, true},
                      ApproxCase{1.0f, 1.0000005f, true},    // relative 5e-7 < 1e-6
                      ApproxCase{1.0f, 1.000002f, false},    // relative 2e-6
                      ApproxCase{1000.0f, 1000.0005f, true}, ApproxCase{1000.0f, 1000.002f, false},
                      ApproxCase{0.1f + 0.2f, 0.3f, true},   // float rounding
                      ApproxCase{0.0f, 1e-7f, false},        // near zero the absolute floor is tiny
                      ApproxCase{0.0f, 1e-45f, true}, ApproxCase{-1.0f, 1.0f, false}));

TEST(Mathf, InverseLerp) {
  EXPECT_FLOAT_EQ(Mathf::InverseLerp(10.0f, 20.0f, 15.0f), 0.5f);
  EXPECT_FLOAT_EQ(Mathf::InverseLerp(10.0f, 20.0f, 5.0f), 0.0f);   // clamped
  EXPECT_FLOAT_EQ(Mathf::InverseLerp(10.0f, 20.0f, 25.0f), 1.0f);  // clamped
  // The range may run downwards: (12 - 20) / (10 - 20) = 0.8.
  EXPECT_FLOAT_EQ(Mathf::InverseLerp(20.0f, 10.0f, 12.0f), 0.8f);
  EXPECT_EQ(Mathf::InverseLerp(5.0f, 5.0f, 5.0f), 0.0f);  // a == b: 0, not NaN
  EXPECT_EQ(Mathf::InverseLerp(5.0f, 5.0f, 7.0f), 0.0f);
}

TEST(Mathf, LerpClampsAndLerpUnclampedDoesNot) {
  EXPECT_FLOAT_EQ(Mathf::Lerp(0.0f, 10.0f, 0.25f), 2.5f);
  EXPECT_FLOAT_EQ(Mathf::Lerp(0.0f, 10.0f, 2.0f), 10.0f);
  EXPECT_FLOAT_EQ(Mathf::Lerp(0.0f, 10.0f, -1.0f), 0.0f);
  EXPECT_FLOAT_EQ(Mathf::LerpUnclamped(0.0f, 10.0f, 2.0f), 20.0f);
  EXPECT_FLOAT_EQ(Mathf::LerpUnclamped(0.0f, 10.0f, -1.0f), -10.0f);
}

TEST(Mathf, SmoothStep) {
  EXPECT_FLOAT_EQ(Mathf::SmoothStep(0.0f, 10.0f, 0.0f), 0.0f);
  EXPECT_FLOAT_EQ(Mathf::SmoothStep(0.0f, 10.0f, 0.5f), 5.0f);
  EXPECT_FLOAT_EQ(Mathf::SmoothStep(0.0f, 10.0f, 1.0f), 10.0f);
  // The curve is t * t * (3 - 2t): 0.0625 * 2.5 = 0.15625, times 10.
  EXPECT_FLOAT_EQ(Mathf::SmoothStep(0.0f, 10.0f, 0.25f), 1.5625f);
  EXPECT_FLOAT_EQ(Mathf::SmoothStep(0.0f, 10.0f, 3.0f), 10.0f);
}

TEST(Mathf, SmoothDampConvergesWithoutOvershoot) {
  float value = 0.0f, velocity = 0.0f;
  float previous = value;
  for (int i = 0; i < 300; ++i) {
    // The velocity is passed by reference and carries the motion from one call to the next, so it
    // has to be the same variable throughout the loop.
    value = Mathf::SmoothDamp(value, 10.0f, velocity, 0.3f, Mathf::Infinity, 1.0f / 60.0f);
    ASSERT_LE(value, 10.0f);
    ASSERT_GE(value, previous);  // monotonic approach
    previous = value;
  }
  // 300 steps of 1/60 s make 5 s, more than sixteen times the smoothing time of 0.3 s, so the
  // value should have settled.
  EXPECT_NEAR(value, 10.0f, 1e-3f);
  EXPECT_NEAR(velocity, 0.0f, 1e-2f);
}

TEST(Mathf, SmoothDampHonoursMaxSpeedAndZeroDeltaTime) {
  float velocity = 0.0f;
  const float dt = 0.1f;
  const float next = Mathf::SmoothDamp(0.0f, 1000.0f, velocity, 1.0f, 5.0f, dt);
  // At a top speed of 5, a step of 0.1 s may cover 0.5 at most, however far away the target is.
  EXPECT_LE(next, 5.0f * dt + 1e-4f);
  float v2 = 0.0f;
  // With no time passed the value must stay put. The velocity is checked too, because dividing by
  // the time step would leave NaN in it and spoil later calls.
  EXPECT_EQ(Mathf::SmoothDamp(3.0f, 10.0f, v2, 0.5f, Mathf::Infinity, 0.0f), 3.0f);
  EXPECT_FALSE(std::isnan(v2));
  float v3 = 0.0f;
  EXPECT_EQ(Mathf::SmoothDamp(10.0f, 10.0f, v3, 0.5f, Mathf::Infinity, 0.0f), 10.0f);
  EXPECT_FALSE(std::isnan(v3));
}

TEST(Mathf, SignClampMinMax) {
  // Zero counts as positive, and so does negative zero.
  EXPECT_EQ(Mathf::Sign(0.0f), 1.0f);
  EXPECT_EQ(Mathf::Sign(-0.0f), 1.0f);
  EXPECT_EQ(Mathf::Sign(3.0f), 1.0f);
  EXPECT_EQ(Mathf::Sign(-3.0f), -1.0f);
  EXPECT_EQ(Mathf::Clamp(5.0f, 0.0f, 1.0f), 1.0f);
  EXPECT_EQ(Mathf::Clamp(-5, 0, 3), 0);
  EXPECT_EQ(Mathf::Clamp01(0.5f), 0.5f);
  EXPECT_EQ(Mathf::Min(3.0f, 2.0f), 2.0f);
  EXPECT_EQ(Mathf::Max({1.0f, 7.0f, -2.0f}), 7.0f);
  EXPECT_EQ(Mathf::Min({4, 9, -3, 2}), -3);
  // The type is spelled out to select the list overload; an empty list gives 0 instead of reading
  // a first element.
  EXPECT_EQ(Mathf::Max(std::initializer_list<float>{}), 0.0f);
  EXPECT_EQ(Mathf::Abs(-2.5f), 2.5f);
  EXPECT_EQ(Mathf::Abs(-7), 7);
  // The positive counterpart of the smallest int does not fit an int, so the result stops at the
  // largest one.
  EXPECT_EQ(Mathf::Abs(std::numeric_limits<int>::min()), std::numeric_limits<int>::max());
}

TEST(Mathf, PowersOfTwo) {
  struct Case {
    int value, closest, next;
    bool isPower;
  };
  // Ties go up: 3 lies midway between 2 and 4 and gives 4, and 12 gives 16. Zero and negative
  // values give 0 and are not powers. In the last row the next power would be 2^31, which does not
  // fit an int, so the result stays at 2^30.
  const Case cases[] = {{0, 0, 0, false}, {-8, 0, 0, false}, {1, 1, 1, true},       {2, 2, 2, true},
                        {3, 4, 4, false}, {5, 4, 8, false},  {6, 8, 8, false},       {7, 8, 8, false},
                        {12, 16, 16, false}, {11, 8, 16, false}, {1024, 1024, 1024, true}, {1500, 1024, 2048, false},
                        {(1 << 30) + 1, 1 << 30, 1 << 30, false}};
  for (const Case& c : cases) {
    EXPECT_EQ(Mathf::ClosestPowerOfTwo(c.value), c.closest) << c.value;
    EXPECT_EQ(Mathf::NextPowerOfTwo(c.value), c.next) << c.value;
    EXPECT_EQ(Mathf::IsPowerOfTwo(c.value), c.isPower) << c.value;
  }
}

// Uses points with known results. The tolerances allow for float rounding, such as PI itself not
// being exact, and are wider for the logarithm and the power.
TEST(Mathf, Trigonometry) {
  EXPECT_NEAR(Mathf::Sin(Mathf::PI / 2.0f), 1.0f, 1e-6f);
  EXPECT_NEAR(Mathf::Cos(Mathf::PI), -1.0f, 1e-6f);
  EXPECT_NEAR(Mathf::Atan2(1.0f, 1.0f), Mathf::PI / 4.0f, 1e-6f);
  EXPECT_NEAR(Mathf::Acos(0.0f), Mathf::PI / 2.0f, 1e-6f);
  EXPECT_NEAR(Mathf::Log(8.0f, 2.0f), 3.0f, 1e-5f);
  EXPECT_NEAR(Mathf::Pow(2.0f, 10.0f), 1024.0f, 1e-3f);
}

}  // namespace
}  // namespace engine

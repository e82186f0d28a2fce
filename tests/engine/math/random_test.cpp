/*
 * Checks the random generator for exact reproducibility, for the ends of its ranges and for rough
 * uniformity. All draws share one global state, so the fixture saves it, seeds it before each test
 * and restores it afterwards, and the tests reseed wherever a sequence must start at a known
 * point. Boundary cases do not wait for luck: they load a state crafted to produce one chosen raw
 * output and look at the draw that follows. The statistical tests use fixed seeds, so their
 * results repeat from run to run.
 */
#include "engine/math/random.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <limits>

#include "math_test_helpers.h"

namespace engine {
namespace {

// Each test starts from a known seed and leaves the global state as it found it.
class RandomTest : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_ = Random::GetState();
    Random::InitState(Random::kDefaultSeed);
  }
  void TearDown() override { Random::SetState(saved_); }

 private:
  Random::State saved_;
};

// A state whose next raw output is exactly `output`: with x = 0 the xorshift step
// gives w' = w ^ (w >> 19), which w = output ^ (output >> 19) inverts.
Random::State StateYielding(std::uint32_t output) {
  Random::State s;
  s.x = 0;
  // Nonzero y and z keep the state from being all zero when the output is 0, since SetState would
  // then replace it. Inverting with a single shift is enough because two shifts by 19 clear a
  // 32-bit value.
  s.y = 1;
  s.z = 2;
  s.w = output ^ (output >> 19);
  return s;
}

TEST_F(RandomTest, SeedingFollowsTheDocumentedFormula) {
  Random::InitState(12345);
  const Random::State s = Random::GetState();
  EXPECT_EQ(s.x, 12345u);
  // These products exceed 32 bits and wrap modulo 2^32, which is well defined for unsigned
  // operands.
  EXPECT_EQ(s.y, 12345u * 1812433253u + 1u);
  EXPECT_EQ(s.z, s.y * 1812433253u + 1u);
  EXPECT_EQ(s.w, s.z * 1812433253u + 1u);
  Random::InitState(-1);
  EXPECT_EQ(Random::GetState().x, 0xFFFFFFFFu);
}

// Golden values, from an independent implementation of the documented algorithm.
TEST_F(RandomTest, FixedSeedGivesFixedSequence) {
  Random::InitState(12345);
  const std::array<std::uint32_t, 5> raw{0x294b1decu, 0xdaf324ccu, 0x2144297fu, 0x52f52ea2u, 0x2320fd6du};
  for (std::uint32_t expected : raw) EXPECT_EQ(Random::NextUInt(), expected);

  // The same seed replays the raw words above. The first, 0x294b1dec, has low 23 bits equal to
  // 4922860, and dividing by 8388607 gives 0.58685.
  Random::InitState(12345);
  const std::array<float, 5> values{0.5868507027626038f, 0.8995605707168579f, 0.5325164198875427f,
                                    0.9154857397079468f, 0.2577339708805084f};
  for (float expected : values) EXPECT_FLOAT_EQ(Random::value(), expected);

  // Again one raw word per draw: 0x294b1dec is 692788716, whose remainder modulo 10 is 6, the
  // first entry.
  Random::InitState(12345);
  const std::array<int, 10> ints{6, 6, 9, 0, 9, 1, 9, 0, 0, 6};
  for (int expected : ints) EXPECT_EQ(Random::Range(0, 10), expected);

  Random::InitState(0);
  const std::array<std::uint32_t, 3> rawZero{0x714ac516u, 0x714ac336u, 0x215638c0u};
  for (std::uint32_t expected : rawZero) EXPECT_EQ(Random::NextUInt(), expected);
}

TEST_F(RandomTest, SameSeedSameSequenceDifferentSeedDifferentSequence) {
  std::array<float, 32> first{}, second{}, other{};
  Random::InitState(42);
  for (float& v : first) v = Random::value();
  Random::InitState(42);
  for (float& v : second) v = Random::value();
  Random::InitState(43);
  for (float& v : other) v = Random::value();
  EXPECT_EQ(first, second);
  EXPECT_NE(first, other);
}

TEST_F(RandomTest, SavedStateReplays) {
  Random::InitState(7);
  // Discarding one draw puts the saved state in mid-sequence, so replay cannot succeed merely by
  // reseeding.
  Random::value();
  const Random::State saved = Random::GetState();
  const float a = Random::value();
  const int b = Random::Range(0, 1000);
  const Vector3 c = Random::onUnitSphere();
  Random::SetState(saved);
  EXPECT_EQ(Random::value(), a);
  EXPECT_EQ(Random::Range(0, 1000), b);
  EXPECT_EQ(Random::onUnitSphere(), c);
  EXPECT_EQ(Random::GetState(), Random::GetState());
}

// An xorshift generator holding only zeros would produce zeros forever, so SetState must not keep
// such a state.
TEST_F(RandomTest, AllZeroStateIsReplaced) {
  Random::SetState(Random::State{});
  EXPECT_NE(Random::GetState(), Random::State{});
  EXPECT_NE(Random::NextUInt(), 0u);
}

TEST_F(RandomTest, ValueReachesBothEndsExactly) {
  // Only the low 23 bits count. With all of them set the quotient is 8388607 / 8388607, exactly 1,
  // so value() includes both ends.
  Random::SetState(StateYielding(0x007FFFFFu));
  EXPECT_EQ(Random::value(), 1.0f);
  Random::SetState(StateYielding(0xFF800000u));  // low 23 bits clear
  EXPECT_EQ(Random::value(), 0.0f);
}

TEST_F(RandomTest, FloatRangeReachesBothEndsExactly) {
  struct Case {
    float min, max;
  };
  for (const Case c : {Case{-3.0f, 7.5f}, Case{0.1f, 0.3f}, Case{100.0f, 100.5f}, Case{5.0f, -5.0f}}) {
    float lo = 0, hi = 0;
    // The float range runs opposite to value(): the largest fraction gives min and zero gives max.
    // Reversing this would change every seeded float sequence.
    Random::SetState(StateYielding(0x007FFFFFu));
    lo = Random::Range(c.min, c.max);
    Random::SetState(StateYielding(0u));
    hi = Random::Range(c.min, c.max);
    EXPECT_EQ(lo, c.min) << c.min << ".." << c.max;
    EXPECT_EQ(hi, c.max) << c.min << ".." << c.max;
  }
}

TEST_F(RandomTest, FloatRangeStaysWithinBounds) {
  Random::InitState(2024);
  float seenMin = Mathf::Infinity, seenMax = Mathf::NegativeInfinity;
  for (int i = 0; i < 200000; ++i) {
    const float v = Random::Range(-2.0f, 3.0f);
    // ASSERT stops at the first bad draw instead of reporting up to 200000 failures.
    ASSERT_GE(v, -2.0f);
    ASSERT_LE(v, 3.0f);
    seenMin = Mathf::Min(seenMin, v);
    seenMax = Mathf::Max(seenMax, v);
    const float u = Random::value();
    ASSERT_GE(u, 0.0f);
    ASSERT_LE(u, 1.0f);
    const float reversed = Random::Range(10.0f, 1.0f);  // min > max: still between them
    ASSERT_GE(reversed, 1.0f);
    ASSERT_LE(reversed, 10.0f);
  }
  // The outer 0.001 of a span of 5 is hit once in 5000 draws, so about 40 hits are expected at
  // each end.
  EXPECT_LT(seenMin, -1.999f);
  EXPECT_GT(seenMax, 2.999f);
  EXPECT_EQ(Random::Range(4.25f, 4.25f), 4.25f);
}

TEST_F(RandomTest, IntRangeExcludesMax) {
  Random::InitState(99);
  std::array<int, 7> counts{};
  for (int i = 0; i < 70000; ++i) {
    const int v = Random::Range(3, 10);
    ASSERT_GE(v, 3);
    ASSERT_LT(v, 10);  // never max
    ++counts[static_cast<std::size_t>(v - 3)];
  }
  for (int c : counts) EXPECT_GT(c, 0);  // 3..9 all occur
  // A raw output that lands on the last slot gives max - 1, not max.
  Random::SetState(StateYielding(6u));
  // The span is 7, and 6 modulo 7 is 6, so the result is 3 + 6 = 9.
  EXPECT_EQ(Random::Range(3, 10), 9);
}

TEST_F(RandomTest, IntRangeEdgeCases) {
  // An empty range returns its bound; taking a remainder by a span of zero would be undefined.
  EXPECT_EQ(Random::Range(5, 5), 5);
  EXPECT_EQ(Random::Range(-8, -7), -8);
  Random::InitState(5);
  for (int i = 0; i < 10000; ++i) {
    const int v = Random::Range(10, 3);  // max < min: (max, min]
    ASSERT_GT(v, 3);
    ASSERT_LE(v, 10);
    // This span is 2^32 - 1, which overflows a signed int, so the difference has to be formed in
    // unsigned arithmetic.
    const int wide = Random::Range(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    ASSERT_LT(wide, std::numeric_limits<int>::max());
  }
}

// Chi-square over a few buckets; the seed is fixed, so this cannot flake.
template <std::size_t N, class Draw>
double ChiSquare(int draws, Draw draw) {
  std::array<int, N> counts{};
  // The draw's result is used directly as an index, so the callable must return a value below N.
  for (int i = 0; i < draws; ++i) ++counts[draw()];
  const double expected = static_cast<double>(draws) / N;
  double chi = 0;
  // With 10000 expected per bucket, a count of 10100 adds 100 * 100 / 10000 = 1 to the sum.
  for (int c : counts) chi += (c - expected) * (c - expected) / expected;
  return chi;
}

TEST_F(RandomTest, DistributionsAreRoughlyUniform) {
  Random::InitState(31337);
  // 99.9th percentile of chi-square with 9 degrees of freedom is 27.9.
  EXPECT_LT(ChiSquare<10>(100000, [] { return static_cast<std::size_t>(Random::Range(0, 10)); }), 27.9);
  EXPECT_LT(ChiSquare<10>(100000,
                          [] {
                            const float v = Random::value();
                            // value() can be exactly 1, which would index bucket 10 of 10, so that
                            // case goes into the last bucket.
                            return static_cast<std::size_t>(v >= 1.0f ? 9 : static_cast<int>(v * 10.0f));
                          }),
            27.9);
  EXPECT_LT(ChiSquare<10>(100000,
                          [] {
                            const float v = Random::Range(-5.0f, 5.0f) + 5.0f;
                            return static_cast<std::size_t>(v >= 10.0f ? 9 : static_cast<int>(v));
                          }),
            27.9);
}

TEST_F(RandomTest, GeometricDraws) {
  Random::InitState(8);
  Vector3 sphereSum, insideSum;
  int circleInner = 0;
  for (int i = 0; i < 20000; ++i) {
    const Vector2 c = Random::insideUnitCircle();
    ASSERT_LE(c.Magnitude(), 1.0f + 1e-6f);
    // A circle of radius sqrt(0.5) covers half the disc. Drawing the radius uniformly would put
    // about 71% of the points inside it.
    if (c.Magnitude() < std::sqrt(0.5f)) ++circleInner;  // half the area
    const Vector3 s = Random::insideUnitSphere();
    ASSERT_LE(s.Magnitude(), 1.0f);
    insideSum += s;
    const Vector3 on = Random::onUnitSphere();
    ASSERT_NEAR(on.Magnitude(), 1.0f, 1e-5f);
    sphereSum += on;
    const Quaternion q = Random::rotation();
    ASSERT_NEAR(std::sqrt(Quaternion::Dot(q, q)), 1.0f, 1e-5f);
  }
  EXPECT_NEAR(static_cast<float>(circleInner) / 20000.0f, 0.5f, 0.02f);  // uniform over the area
  // The mean of 20000 independent unit vectors typically has length 1 / sqrt(20000), about 0.007,
  // so 0.03 leaves a factor of four.
  EXPECT_LT((sphereSum / 20000.0f).Magnitude(), 0.03f);                  // no favoured direction
  EXPECT_LT((insideSum / 20000.0f).Magnitude(), 0.03f);
}

}  // namespace
}  // namespace engine

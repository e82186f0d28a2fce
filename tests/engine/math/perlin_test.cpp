/*
 * Samples the noise functions at whole numbers, along a fine walk and one period apart, checking
 * value, range, smoothness and repetition.
 */
#include "engine/math/perlin.h"

#include <gtest/gtest.h>

#include <cmath>

using engine::Perlin;

namespace {

TEST(Perlin, HalfOnTheLatticeInRangeSmoothAndRepeatingEvery256) {
  for (float x : {0.0f, 1.0f, 17.0f, -3.0f}) {
    EXPECT_FLOAT_EQ(Perlin::Noise1D(x), 0.5f);
    EXPECT_FLOAT_EQ(Perlin::Noise2D(x, 2.0f), 0.5f);
  }
  float lo = 1, hi = 0, largestStep = 0, previous = Perlin::Noise1D(0);
  for (int i = 1; i < 20000; ++i) {
    // The walk ends at x = 199.99, short of the 256 period. The 2D samples follow a slanted line,
    // so both coordinates pass through fractional values.
    const float x = float(i) * 0.01f, v = Perlin::Noise1D(x), w = Perlin::Noise2D(x, x * 0.7f);
    lo = std::min({lo, v, w});
    hi = std::max({hi, v, w});
    largestStep = std::max(largestStep, std::fabs(v - previous));
    previous = v;
  }
  EXPECT_GE(lo, 0.0f);
  EXPECT_LE(hi, 1.0f);
  EXPECT_LT(lo, 0.3f) << "it varies";
  EXPECT_GT(hi, 0.7f);
  EXPECT_LT(largestStep, 0.05f) << "no jumps between inputs 0.01 apart";
  EXPECT_NEAR(Perlin::Noise1D(3.3f), Perlin::Noise1D(3.3f + 256), 1e-4f);
  EXPECT_NEAR(Perlin::Noise2D(3.3f, 1.7f), Perlin::Noise2D(3.3f + 256, 1.7f), 1e-4f);
}

}  // namespace

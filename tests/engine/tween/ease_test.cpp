#include "engine/tween/ease.h"

#include <gtest/gtest.h>

#include <string>

using namespace engine;

namespace {

struct EaseCase {
  Ease ease;
  float atHalf;
  float atEnd = 1.0f;
  float parameter = kEaseDefault;
};

class EaseValues : public ::testing::TestWithParam<EaseCase> {};

TEST_P(EaseValues, AtZeroHalfAndOne) {
  const EaseCase& c = GetParam();
  EXPECT_NEAR(EaseValue(c.ease, 0.0f, c.parameter), 0.0f, 1e-6f);
  EXPECT_NEAR(EaseValue(c.ease, 0.5f, c.parameter), c.atHalf, 1e-5f);
  EXPECT_NEAR(EaseValue(c.ease, 1.0f, c.parameter), c.atEnd, 1e-6f);
}

INSTANTIATE_TEST_SUITE_P(
    Table, EaseValues,
    ::testing::Values(EaseCase{Ease::Linear, 0.5f}, EaseCase{Ease::InSine, 0.29289322f},
                      EaseCase{Ease::OutSine, 0.70710678f}, EaseCase{Ease::InOutSine, 0.5f},
                      EaseCase{Ease::InQuad, 0.25f}, EaseCase{Ease::OutQuad, 0.75f}, EaseCase{Ease::InOutQuad, 0.5f},
                      EaseCase{Ease::InCubic, 0.125f}, EaseCase{Ease::OutCubic, 0.875f},
                      EaseCase{Ease::InOutCubic, 0.5f}, EaseCase{Ease::InQuart, 0.0625f},
                      EaseCase{Ease::OutQuart, 0.9375f}, EaseCase{Ease::InQuint, 0.03125f},
                      EaseCase{Ease::OutQuint, 0.96875f}, EaseCase{Ease::InExpo, 0.03125f},
                      EaseCase{Ease::OutExpo, 0.96875f}, EaseCase{Ease::InOutExpo, 0.5f},
                      EaseCase{Ease::InCirc, 0.1339746f}, EaseCase{Ease::OutCirc, 0.8660254f},
                      // s = 1.70158: 0.25 * (2.70158 * 0.5 - 1.70158); 1 - 2.70158 / 8 + 1.70158 / 4
                      EaseCase{Ease::InBack, -0.0876975f}, EaseCase{Ease::OutBack, 1.0876975f},
                      EaseCase{Ease::InOutBack, 0.5f},
                      // overshoot 1.5, as the popups use it: 1 - 2.5 / 8 + 1.5 / 4
                      EaseCase{Ease::OutBack, 1.0625f, 1.0f, 1.5f},
                      // amplitude 1, period 0.3: 2^-5 * sin(pi / 6) either way
                      EaseCase{Ease::InElastic, -0.015625f}, EaseCase{Ease::OutElastic, 1.015625f},
                      EaseCase{Ease::InBounce, 0.234375f}, EaseCase{Ease::OutBounce, 0.765625f},
                      EaseCase{Ease::InOutBounce, 0.5f},
                      EaseCase{Ease::Flash, 0.5f},                // one flash: straight there
                      EaseCase{Ease::Flash, 1.0f, 0.0f, 2.0f},    // there and back: at the end at mid-time
                      EaseCase{Ease::Flash, 0.5f, 1.0f, 3.0f}),   // three legs: half-way back on the second
    [](const auto& info) { return std::string(EaseName(info.param.ease)) + "_" + std::to_string(info.index); });

TEST(Ease, NamesRoundTripAndUnknownNamesFail) {
  for (int i = 0; i <= int(Ease::Flash); ++i) {
    Ease parsed = Ease::Linear;
    ASSERT_TRUE(TryParseEase(EaseName(Ease(i)), parsed)) << EaseName(Ease(i));
    EXPECT_EQ(parsed, Ease(i));
  }
  Ease e = Ease::OutBack;
  EXPECT_FALSE(TryParseEase("OutBackwards", e));
  EXPECT_EQ(e, Ease::OutBack);
}

}  // namespace

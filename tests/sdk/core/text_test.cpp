/*
 * Pins the exact text of numbers, filled-in templates and time stamps. The float table covers
 * where plain notation ends, signs and special values; the other tests cover placeholders that
 * cannot be filled and the cut to whole seconds.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <limits>
#include <string>

#include "sdk/core/text/number_text.h"
#include "sdk/core/text/time_stamp.h"

namespace {

using korval::FormatGeneral;

struct FloatCase {
  float value;
  const char* text;
};

class GeneralFloat : public ::testing::TestWithParam<FloatCase> {};

TEST_P(GeneralFloat, MatchesTheDotNetForm) { EXPECT_EQ(FormatGeneral(GetParam().value), GetParam().text); }

// Digits are the shortest that identify the float: 123456792 needs eight, 12345679, and a zero
// fills the last place. Small values turn to exponent form between 0.0001 and 0.00001, with at
// least two exponent digits, and negative zero keeps its sign.
INSTANTIATE_TEST_SUITE_P(
    Values, GeneralFloat,
    ::testing::Values(FloatCase{3.0f, "3"}, FloatCase{0.25f, "0.25"}, FloatCase{-60.0f, "-60"}, FloatCase{0.1f, "0.1"},
                      FloatCase{59.999996f, "59.999996"}, FloatCase{123456792.0f, "123456790"},
                      FloatCase{1e10f, "1E+10"}, FloatCase{0.0001f, "0.0001"}, FloatCase{0.00001f, "1E-05"},
                      FloatCase{1.5e-5f, "1.5E-05"}, FloatCase{0.0f, "0"}, FloatCase{-0.0f, "-0"},
                      FloatCase{std::numeric_limits<float>::quiet_NaN(), "NaN"},
                      FloatCase{std::numeric_limits<float>::infinity(), "Infinity"},
                      FloatCase{-std::numeric_limits<float>::infinity(), "-Infinity"},
                      FloatCase{3.4028235e38f, "3.4028235E+38"}));

TEST(FormatIndexed, FillsPlaceholdersInOrder) {
  EXPECT_EQ(korval::FormatIndexed("Level{0}_FPS", {"3"}), "Level3_FPS");
  EXPECT_EQ(korval::FormatIndexed("Tracker with ID '{0}' already exists. : {1}", {"a", "b"}),
            "Tracker with ID 'a' already exists. : b");
  // Arguments are chosen by index, not by position, so {1}{0} gives "ba". {2} has no argument and
  // {x} is no index, so both stay as written.
  EXPECT_EQ(korval::FormatIndexed("{1}{0}{2}{x}", {"a", "b"}), "ba{2}{x}");
}

TEST(TimeStamp, IsUtcInTheFixedForm) {
  using namespace std::chrono;
  // The 999 milliseconds are dropped, not rounded up to 12:00:01.
  EXPECT_EQ(korval::FormatTimeStamp(system_clock::time_point(seconds(1709294400) + milliseconds(999))),
            "2024-03-01 12:00:00");
  EXPECT_EQ(korval::FormatTimeStamp(system_clock::time_point(seconds(0))), "1970-01-01 00:00:00");
  // One second before 1 March in a leap year, so the 29th has to appear.
  EXPECT_EQ(korval::FormatTimeStamp(system_clock::time_point(seconds(1709251199))), "2024-02-29 23:59:59");
}

}  // namespace

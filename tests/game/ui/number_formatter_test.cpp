/*
 * Checks the text made from numbers: compact counts with k, m and b, and decimal patterns with up
 * to or exactly a given number of places. The tables hold values at the rounding and unit limits.
 * The last test switches the process-wide decimal separator to a comma and checks which calls
 * follow it and which keep the point.
 */
#include "game/ui/number_formatter.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "engine/core/static_state.h"
#include "engine/platform/number_format.h"

using game::DecimalPattern;
using game::NumberFormatter;

namespace {

class NumberFormatterTest : public ::testing::Test {
 protected:
  // Puts the decimal separator back, which would otherwise stay a comma for the tests that run
  // next.
  void TearDown() override { engine::StaticState::ResetAll(); }
};

struct CompactCase {
  float value;
  const char* text;
};

TEST_F(NumberFormatterTest, CompactCounts) {
  // Shortening starts at 10000, and negative values stay whole. The unit is chosen before
  // rounding: 999999 becomes 999.999 thousand, rounds to 1000 at two places and keeps its k. 12345
  // gives 12.345 and so 12.35k, while millions keep three places, 1.234567 giving 1.235m. Past b
  // there is no larger unit, hence 1234.56b.
  const CompactCase cases[] = {
      {0.0f, "0"},           {7.0f, "7"},          {37.5f, "37.5"},         {9999.0f, "9999"},
      {-20000.0f, "-20000"}, {10000.0f, "10k"},    {15000.0f, "15k"},       {12345.0f, "12.35k"},
      {999999.0f, "1000k"},  {1000000.0f, "1m"},   {1234567.0f, "1.235m"},  {2.5e9f, "2.5b"},
      {1.23456e12f, "1234.56b"},
  };
  for (const auto& c : cases) EXPECT_EQ(NumberFormatter::FormatNumber(c.value), c.text) << c.value;
  EXPECT_EQ(NumberFormatter::FormatNumber(9999), "9999");
  EXPECT_EQ(NumberFormatter::FormatNumber(15000), "15k");
  EXPECT_EQ(NumberFormatter::FormatNumber(std::numeric_limits<float>::quiet_NaN()), "NaN");
}

struct PatternCase {
  float value;
  DecimalPattern pattern;
  const char* text;
};

TEST_F(NumberFormatterTest, PatternsRoundHalfAwayFromZeroOnSevenDigits) {
  // UpTo drops trailing zeros, so 9.999 rounds to 10.00 and reads 10; Exactly keeps them, so 3
  // reads 3.00.
  const PatternCase cases[] = {
      {12.0f, DecimalPattern::UpTo(2), "12"},
      {12.5f, DecimalPattern::UpTo(2), "12.5"},
      {12.346f, DecimalPattern::UpTo(2), "12.35"},
      {0.125f, DecimalPattern::UpTo(2), "0.13"},   // an exact midpoint goes up
      {-0.125f, DecimalPattern::UpTo(2), "-0.13"},  // and away from zero below it
      {2.5f, DecimalPattern::UpTo(0), "3"},
      {1.005f, DecimalPattern::UpTo(2), "1.01"},  // 1.00499999 in binary, 1.005000 in seven digits
      {9.999f, DecimalPattern::UpTo(2), "10"},
      {0.004f, DecimalPattern::UpTo(2), "0"},
      {-0.004f, DecimalPattern::UpTo(2), "0"},  // no "-0"
      {37.5f, DecimalPattern::UpTo(1), "37.5"},
      {37.46f, DecimalPattern::UpTo(1), "37.5"},
      {100.0f, DecimalPattern::UpTo(1), "100"},
      {1.2345f, DecimalPattern::UpTo(3), "1.235"},
      {2.00005f, DecimalPattern::UpTo(4), "2.0001"},
      {16.6667f, DecimalPattern::Exactly(2), "16.67"},
      {3.0f, DecimalPattern::Exactly(2), "3.00"},
      {0.0f, DecimalPattern::Exactly(2), "0.00"},
      {123456789.0f, DecimalPattern::UpTo(2), "123456800"},  // past seven digits a float holds no more
      {std::numeric_limits<float>::infinity(), DecimalPattern::UpTo(2), "Infinity"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(NumberFormatter::Format(c.value, c.pattern), c.text)
        << c.value << " with " << c.pattern.decimals << " decimals";
  }
}

TEST_F(NumberFormatterTest, DeviceSeparatorWhereAskedAPointWhereTurned) {
  engine::NumberFormat::SetDecimalSeparator(',');
  EXPECT_EQ(NumberFormatter::Format(12.5f, DecimalPattern::UpTo(2)), "12,5");
  EXPECT_EQ(NumberFormatter::FormatGeneral(37.5f), "37,5");
  EXPECT_EQ(NumberFormatter::FormatWithPoint(12.5f, DecimalPattern::UpTo(2)), "12.5");
  // Compact counts keep the point even with the comma set, whether shortened or not.
  EXPECT_EQ(NumberFormatter::FormatNumber(1234567), "1.235m");
  EXPECT_EQ(NumberFormatter::FormatNumber(37.5f), "37.5");
}

}  // namespace

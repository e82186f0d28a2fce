/*
 * Pins down colour values and their conversions: float to byte, RGB to HSV and back, and HTML text
 * in both directions. Arithmetic on float colours is not clamped, whereas conversion to bytes is.
 * Much of the checking relies on colour equality being approximate, so cases that need firmer
 * results compare the byte form instead. Tables hold the HSV and parsing cases, and their rows
 * print themselves through the overloads they declare.
 */
#include "engine/math/color.h"

#include <gtest/gtest.h>

#include <string>

#include "math_test_helpers.h"

namespace engine {
namespace {

TEST(Color, Constants) {
  EXPECT_EQ(Color::white, Color(1, 1, 1, 1));
  EXPECT_EQ(Color::black, Color(0, 0, 0, 1));
  EXPECT_EQ(Color::red, Color(1, 0, 0, 1));
  EXPECT_EQ(Color::green, Color(0, 1, 0, 1));
  EXPECT_EQ(Color::blue, Color(0, 0, 1, 1));
  EXPECT_EQ(Color::cyan, Color(0, 1, 1, 1));
  EXPECT_EQ(Color::magenta, Color(1, 0, 1, 1));
  EXPECT_EQ(Color::gray, Color(0.5f, 0.5f, 0.5f, 1));
  EXPECT_EQ(Color::grey, Color::gray);
  EXPECT_EQ(Color::clear, Color(0, 0, 0, 0));
  // A default colour is transparent, whereas one built from three components, as in the next line,
  // is opaque.
  EXPECT_EQ(Color(), Color::clear);
  EXPECT_EQ(Color(0.2f, 0.3f, 0.4f).a, 1.0f);
  // The reference engine's yellow is not pure (1, 1, 0).
  EXPECT_EQ(Color32(Color::yellow), Color32(255, 235, 4, 255));
}

TEST(Color, Arithmetic) {
  const Color a(0.2f, 0.4f, 0.6f, 0.8f), b(0.5f, 0.5f, 0.5f, 0.5f);
  EXPECT_EQ(a + b, Color(0.7f, 0.9f, 1.1f, 1.3f));
  EXPECT_EQ(a - b, Color(-0.3f, -0.1f, 0.1f, 0.3f));
  EXPECT_EQ(a * b, Color(0.1f, 0.2f, 0.3f, 0.4f));
  EXPECT_EQ(a * 2.0f, Color(0.4f, 0.8f, 1.2f, 1.6f));
  EXPECT_EQ(2.0f * a, a * 2.0f);
  EXPECT_EQ(a / 2.0f, Color(0.1f, 0.2f, 0.3f, 0.4f));
  Color c = a;
  c *= Color::red;
  // Red has an alpha of 1, so multiplying by it clears green and blue but keeps the alpha of 0.8.
  EXPECT_EQ(c, Color(0.2f, 0, 0, 0.8f));
  // The blues differ by about 1e-6, which counts as equal; the 0.01 in the next line does not.
  EXPECT_TRUE(Color(0.5f, 0.5f, 0.5f, 1) == Color(0.5f, 0.5f, 0.500001f, 1));  // approximate
  EXPECT_TRUE(Color(0.5f, 0.5f, 0.5f, 1) != Color(0.5f, 0.5f, 0.51f, 1));
  EXPECT_EQ(c[0], 0.2f);
  EXPECT_EQ(c[3], 0.8f);
  EXPECT_NEAR(Color::white.grayscale(), 1.0f, 1e-6f);
  EXPECT_EQ(Color(0.1f, 0.9f, 0.3f).maxColorComponent(), 0.9f);
}

TEST(Color, LerpClampsAndLerpUnclampedDoesNot) {
  EXPECT_EQ(Color::Lerp(Color::black, Color::white, 0.5f), Color(0.5f, 0.5f, 0.5f, 1));
  EXPECT_EQ(Color::Lerp(Color::black, Color::white, 2.0f), Color::white);
  EXPECT_EQ(Color::Lerp(Color::black, Color::white, -1.0f), Color::black);
  EXPECT_EQ(Color::LerpUnclamped(Color::black, Color::white, 2.0f), Color(2, 2, 2, 1));
}

TEST(Color, Color32Conversions) {
  // Conversion rounds to the nearest byte: 0.5 * 255 = 127.5 becomes 128.
  EXPECT_EQ(Color32(Color(1, 0, 0.5f, 1)), Color32(255, 0, 128, 255));
  EXPECT_EQ(Color32(Color(2, -1, 0.2f, 0)), Color32(255, 0, 51, 0));  // clamped, rounded
  EXPECT_EQ(Color(Color32(255, 0, 51, 255)), Color(1, 0, 0.2f, 1));
  // Tries each byte value, since a rounding slip could affect just a few of them.
  for (int v = 0; v < 256; ++v) {
    const Color32 c(static_cast<std::uint8_t>(v), 0, 0, 255);
    ASSERT_EQ(Color32(Color(c)), c) << v;  // bytes survive the round trip
  }
  // Blending bytes truncates, unlike the conversion above: halfway is 127.5 and the result is 127.
  // The factor is also clamped, so 3 acts as 1 in the next line.
  EXPECT_EQ(Color32::Lerp(Color32(0, 0, 0, 0), Color32(255, 255, 255, 255), 0.5f), Color32(127, 127, 127, 127));
  EXPECT_EQ(Color32::Lerp(Color32(0, 0, 0, 0), Color32(255, 100, 10, 0), 3.0f), Color32(255, 100, 10, 0));
}

struct HsvCase {
  Color rgb;
  // Hue is a fraction of a full turn, so green is 1/3 and not 120.
  float h, s, v;
  friend void PrintTo(const HsvCase& c, std::ostream* os) {
    PrintTo(c.rgb, os);
    *os << " ~ HSV(" << c.h << ", " << c.s << ", " << c.v << ")";
  }
};

class ColorHsv : public ::testing::TestWithParam<HsvCase> {};

TEST_P(ColorHsv, BothWays) {
  const HsvCase c = GetParam();
  // Starting outside the valid range makes an output that is never written fail the checks.
  float h = -1, s = -1, v = -1;
  Color::RGBToHSV(c.rgb, h, s, v);
  EXPECT_NEAR(h, c.h, 1e-5f);
  EXPECT_NEAR(s, c.s, 1e-5f);
  EXPECT_NEAR(v, c.v, 1e-5f);
  // Converts back from the table's numbers, not from the results above, so an error in one
  // direction cannot hide one in the other.
  EXPECT_EQ(Color::HSVToRGB(c.h, c.s, c.v), c.rgb);
}

// For (0.2, 0.4, 0.8) the largest component is 0.8 and the spread 0.6, so the saturation is 0.6 /
// 0.8 = 0.75. Blue leads, so the hue is (4 + (0.2 - 0.4) / 0.6) / 6 = 0.6111. Greys have no hue of
// their own and report 0.
INSTANTIATE_TEST_SUITE_P(Table, ColorHsv,
                         ::testing::Values(HsvCase{Color::red, 0, 1, 1}, HsvCase{Color::green, 1.0f / 3.0f, 1, 1},
                                           HsvCase{Color::blue, 2.0f / 3.0f, 1, 1},
                                           HsvCase{Color::cyan, 0.5f, 1, 1}, HsvCase{Color::magenta, 5.0f / 6.0f, 1, 1},
                                           HsvCase{Color(1, 1, 0), 1.0f / 6.0f, 1, 1}, HsvCase{Color::white, 0, 0, 1},
                                           HsvCase{Color::black, 0, 0, 0}, HsvCase{Color::gray, 0, 0, 0.5f},
                                           HsvCase{Color(0.5f, 0.25f, 0.25f), 0, 0.5f, 0.5f},
                                           HsvCase{Color(0.2f, 0.4f, 0.8f), 0.6111111f, 0.75f, 0.8f}));

// A hue of 1.5 wraps to 0.5, which is cyan. The last argument decides whether a value above 1
// survives as a component of 2 or is cut to 1.
TEST(Color, HSVToRGBWrapsHueAndClampsWithoutHdr) {
  EXPECT_EQ(Color::HSVToRGB(1.0f, 1, 1), Color::red);
  EXPECT_EQ(Color::HSVToRGB(1.5f, 1, 1), Color::cyan);
  EXPECT_EQ(Color::HSVToRGB(0, 1, 2.0f, true), Color(2, 0, 0));
  EXPECT_EQ(Color::HSVToRGB(0, 1, 2.0f, false), Color::red);
}

struct HexCase {
  const char* text;
  Color32 expected;
  friend void PrintTo(const HexCase& c, std::ostream* os) { *os << '"' << c.text << '"'; }
};

class ColorParseGood : public ::testing::TestWithParam<HexCase> {};

TEST_P(ColorParseGood, Parses) {
  const HexCase c = GetParam();
  // Begins with alpha 0, so the opaque results for text without an alpha have to come from the
  // parser.
  Color color = Color::clear;
  ASSERT_TRUE(ColorUtility::TryParseHtmlString(c.text, color)) << c.text;
  EXPECT_EQ(Color32(color), c.expected) << c.text;
}

// In the short forms each digit is doubled, so #1234 means 11 22 33 44. Digits and names are
// accepted in either case.
INSTANTIATE_TEST_SUITE_P(Table, ColorParseGood,
                         ::testing::Values(HexCase{"#FF0000", {255, 0, 0, 255}}, HexCase{"#00ff00", {0, 255, 0, 255}},
                                           HexCase{"#12AbEf", {0x12, 0xab, 0xef, 255}},
                                           HexCase{"#11223344", {0x11, 0x22, 0x33, 0x44}},
                                           HexCase{"#00000000", {0, 0, 0, 0}}, HexCase{"#fff", {255, 255, 255, 255}},
                                           HexCase{"#1234", {0x11, 0x22, 0x33, 0x44}},
                                           HexCase{"red", {255, 0, 0, 255}}, HexCase{"Teal", {0, 128, 128, 255}},
                                           HexCase{"DARKBLUE", {0, 0, 160, 255}},
                                           HexCase{"lightblue", {173, 216, 230, 255}}));

class ColorParseBad : public ::testing::TestWithParam<const char*> {};

TEST_P(ColorParseBad, RejectsAndLeavesColourAlone) {
  // A colour that none of the inputs names, so a partial write by a failed parse would show.
  Color color = Color::magenta;
  EXPECT_FALSE(ColorUtility::TryParseHtmlString(GetParam(), color)) << GetParam();
  EXPECT_EQ(color, Color::magenta) << GetParam();
}

// Covers digit counts other than 3, 4, 6 and 8, a missing '#', and blanks at either end, which are
// not trimmed. '#12 456' and '#-10000' have six characters after the '#', so a length check alone
// would let them through to a lenient number parser.
INSTANTIATE_TEST_SUITE_P(Table, ColorParseBad,
                         ::testing::Values("", "#", "FF0000", "#FF000", "#FF00000", "#FF0000000", "#GG0000", "#12 456",
                                           " #FF0000", "#FF0000 ", "#ff00zz", "#-10000", "notacolour", "re d", "#12",
                                           "0x123456"));

TEST(Color, ToHtmlString) {
  EXPECT_EQ(ColorUtility::ToHtmlStringRGB(Color::red), "FF0000");
  // 0.2 * 255 = 51 = 0x33, and likewise 102 = 0x66 and 153 = 0x99.
  EXPECT_EQ(ColorUtility::ToHtmlStringRGB(Color(0.2f, 0.4f, 0.6f)), "336699");
  EXPECT_EQ(ColorUtility::ToHtmlStringRGBA(Color(0.2f, 0.4f, 0.6f, 0.0f)), "33669900");
  EXPECT_EQ(ColorUtility::ToHtmlStringRGBA(Color(2, -1, 1, 1)), "FF00FFFF");  // clamped
  Color parsed;
  // The formatter leaves out the '#' that the parser requires, so it is added here. The comparison
  // is made in bytes because the text holds only 8 bits a component.
  ASSERT_TRUE(ColorUtility::TryParseHtmlString(std::string("#").append(ColorUtility::ToHtmlStringRGBA(Color(0.1f, 0.5f, 0.9f, 0.3f))),
                                               parsed));
  EXPECT_EQ(Color32(parsed), Color32(Color(0.1f, 0.5f, 0.9f, 0.3f)));
}

}  // namespace
}  // namespace engine

/*
 * Converts colours between float RGB, HSV, bytes and HTML text. Parsed text goes through Color32
 * on its way to Color, and formatting goes through it on the way back, so text carries 8 bits a
 * channel and HDR values are cut to FF. The two HSV functions undo each other for ordinary colours
 * up to rounding, except that a grey has no hue to keep.
 */
#include "engine/math/color.h"

#include <array>
#include <cmath>
#include <cstdio>

namespace engine {
namespace {

// The range checks come before the cast, since converting a float outside the byte range is
// undefined. From 200 to 100, t = 0.25 gives 175, while t = 3 reaches -100 and gives 0.
std::uint8_t LerpByte(std::uint8_t x, std::uint8_t y, float t) {
  const float v = static_cast<float>(x) + (static_cast<float>(y) - static_cast<float>(x)) * t;
  if (!(v > 0.0f)) return 0;  // also NaN
  if (v >= 255.0f) return 255;
  return static_cast<std::uint8_t>(v);
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Touches ASCII letters only and so does not depend on the locale.
char ToLowerAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (ToLowerAscii(a[i]) != ToLowerAscii(b[i])) return false;
  return true;
}

struct NamedColor {
  std::string_view name;
  // Red is in the highest byte and alpha in the lowest: 0xffa500ff is r 255, g 165, b 0, a 255.
  std::uint32_t rgba;
};

// The names and values the reference engine's parser (and its rich text) knows.
constexpr std::array<NamedColor, 22> kNamedColors{{
    {"red", 0xff0000ffu},     {"cyan", 0x00ffffffu},      {"blue", 0x0000ffffu},   {"darkblue", 0x0000a0ffu},
    {"lightblue", 0xadd8e6ffu}, {"purple", 0x800080ffu}, {"yellow", 0xffff00ffu}, {"lime", 0x00ff00ffu},
    {"fuchsia", 0xff00ffffu}, {"white", 0xffffffffu},     {"silver", 0xc0c0c0ffu}, {"grey", 0x808080ffu},
    {"black", 0x000000ffu},   {"orange", 0xffa500ffu},    {"brown", 0xa52a2affu},  {"maroon", 0x800000ffu},
    {"green", 0x008000ffu},   {"olive", 0x808000ffu},     {"navy", 0x000080ffu},   {"teal", 0x008080ffu},
    {"aqua", 0x00ffffffu},    {"magenta", 0xff00ffffu},
}};

Color FromRgba(std::uint32_t rgba) {
  return Color(Color32(static_cast<std::uint8_t>(rgba >> 24), static_cast<std::uint8_t>(rgba >> 16),
                       static_cast<std::uint8_t>(rgba >> 8), static_cast<std::uint8_t>(rgba)));
}

}  // namespace

Color32 Color32::LerpUnclamped(const Color32& x, const Color32& y, float t) {
  return Color32(LerpByte(x.r, y.r, t), LerpByte(x.g, y.g, t), LerpByte(x.b, y.b, t), LerpByte(x.a, y.a, t));
}

// Within each sixth of the hue circle one channel stays at V, one at p, and the third ramps up (t)
// or down (q). For H 0.25, S 1, V 1: h is 1.5, sector 1, f 0.5, q 0.5, giving (0.5, 1, 0).
Color Color::HSVToRGB(float H, float S, float V, bool hdr) {
  Color result(V, V, V, 1.0f);
  if (S != 0.0f) {
    const float h = Mathf::Repeat(H, 1.0f) * 6.0f;  // sector 0..6
    int sector = static_cast<int>(std::floor(h));
    const float f = h - static_cast<float>(sector);
    // Repeat can return exactly 1 when a tiny negative hue rounds up, making h 6. f is taken
    // before this reset, so it is 0 and the result is the same as for hue 0.
    if (sector >= 6) sector = 0;
    const float p = V * (1.0f - S);
    const float q = V * (1.0f - S * f);
    const float t = V * (1.0f - S * (1.0f - f));
    switch (sector) {
      case 0: result = Color(V, t, p); break;
      case 1: result = Color(q, V, p); break;
      case 2: result = Color(p, V, t); break;
      case 3: result = Color(p, q, V); break;
      case 4: result = Color(t, p, V); break;
      default: result = Color(V, p, q); break;
    }
  }
  if (!hdr) {
    result.r = Mathf::Clamp01(result.r);
    result.g = Mathf::Clamp01(result.g);
    result.b = Mathf::Clamp01(result.b);
  }
  return result;
}

// Finds the largest channel, then places the hue by the difference of the other two. (0.5, 1, 0)
// has green largest: 2 + (0 - 0.5) / 1 = 1.5, and divided by 6 that is 0.25.
void Color::RGBToHSV(const Color& c, float& H, float& S, float& V) {
  const float max = Mathf::Max(Mathf::Max(c.r, c.g), c.b);
  const float min = Mathf::Min(Mathf::Min(c.r, c.g), c.b);
  const float delta = max - min;
  V = max;
  S = max > 0.0f ? delta / max : 0.0f;
  // A grey would divide by zero below; its hue is reported as 0.
  if (delta <= 0.0f) {
    H = 0.0f;
    return;
  }
  float h;
  // Exact comparison works because max is a copy of one of the channels. On a tie both formulas
  // agree: yellow (1, 1, 0) gives 1 either way.
  if (max == c.r) {
    h = (c.g - c.b) / delta;  // -1..1
  } else if (max == c.g) {
    h = 2.0f + (c.b - c.r) / delta;
  } else {
    h = 4.0f + (c.r - c.g) / delta;
  }
  h /= 6.0f;
  if (h < 0.0f) h += 1.0f;
  // Adding 1 to a tiny negative hue can round to exactly 1, which must wrap to 0 to stay below 1.
  if (h >= 1.0f) h -= 1.0f;
  H = h;
}

bool ColorUtility::TryParseHtmlString(std::string_view s, Color& color) {
  if (s.empty()) return false;
  if (s.front() != '#') {
    for (const NamedColor& named : kNamedColors) {
      if (EqualsIgnoreCase(s, named.name)) {
        color = FromRgba(named.rgba);
        return true;
      }
    }
    return false;
  }
  const std::string_view hex = s.substr(1);
  // The length check also keeps the digit index within the array of eight.
  if (hex.size() != 3 && hex.size() != 4 && hex.size() != 6 && hex.size() != 8) return false;
  std::array<int, 8> digits{};
  for (std::size_t i = 0; i < hex.size(); ++i) {
    digits[i] = HexDigit(hex[i]);
    if (digits[i] < 0) return false;
  }
  // Alpha stays 255 when the text has only three or six digits.
  std::array<int, 4> bytes{0, 0, 0, 255};
  if (hex.size() <= 4) {  // #RGB / #RGBA: each digit doubled
    // Multiplying by 17 repeats the digit: 8 becomes 136, which is 0x88, and F becomes 255.
    for (std::size_t i = 0; i < hex.size(); ++i) bytes[i] = digits[i] * 17;
  } else {
    for (std::size_t i = 0; i < hex.size() / 2; ++i) bytes[i] = digits[2 * i] * 16 + digits[2 * i + 1];
  }
  color = Color(Color32(static_cast<std::uint8_t>(bytes[0]), static_cast<std::uint8_t>(bytes[1]),
                        static_cast<std::uint8_t>(bytes[2]), static_cast<std::uint8_t>(bytes[3])));
  return true;
}

std::string ColorUtility::ToHtmlStringRGB(const Color& color) {
  const Color32 c(color);
  // The conversion clamps and rounds, so each channel prints as exactly two digits; six digits and
  // the terminator fit the buffer.
  char buffer[8];
  std::snprintf(buffer, sizeof buffer, "%02X%02X%02X", c.r, c.g, c.b);
  return buffer;
}

std::string ColorUtility::ToHtmlStringRGBA(const Color& color) {
  const Color32 c(color);
  char buffer[10];
  std::snprintf(buffer, sizeof buffer, "%02X%02X%02X%02X", c.r, c.g, c.b, c.a);
  return buffer;
}

}  // namespace engine

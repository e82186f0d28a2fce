#pragma once
// RGBA colour with float components (nominally 0..1; HDR values above 1 are
// allowed), Color32 with byte components, HSV conversions and HTML hex strings.
// Color == is approximate (as Vector4: squared distance < 1e-10).

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/math/mathf.h"
#include "engine/math/vector4.h"

namespace engine {

struct Color32;

struct Color {
  float r = 0.0f;
  float g = 0.0f;
  float b = 0.0f;
  float a = 0.0f;

  constexpr Color() = default;  // (0, 0, 0, 0), i.e. clear
  constexpr Color(float r, float g, float b, float a = 1.0f) : r(r), g(g), b(b), a(a) {}
  constexpr explicit Color(const Vector4& v) : r(v.x), g(v.y), b(v.z), a(v.w) {}
  Color(const Color32& c);  // NOLINT(google-explicit-constructor): bytes / 255

  static const Color white;    // (1, 1, 1, 1)
  static const Color black;    // (0, 0, 0, 1)
  static const Color red;      // (1, 0, 0, 1)
  static const Color green;    // (0, 1, 0, 1)
  static const Color blue;     // (0, 0, 1, 1)
  static const Color yellow;   // (1, 0.92, 0.016, 1): the reference engine's yellow, not (1, 1, 0)
  static const Color cyan;     // (0, 1, 1, 1)
  static const Color magenta;  // (1, 0, 1, 1)
  static const Color gray;     // (0.5, 0.5, 0.5, 1)
  static const Color grey;     // same as gray
  static const Color clear;    // (0, 0, 0, 0)

  constexpr Vector4 ToVector4() const { return Vector4(r, g, b, a); }
  // Perceived brightness (0.299 r + 0.587 g + 0.114 b).
  constexpr float grayscale() const { return 0.299f * r + 0.587f * g + 0.114f * b; }
  constexpr float maxColorComponent() const { return Mathf::Max(Mathf::Max(r, g), b); }

  float operator[](int index) const { return index == 0 ? r : index == 1 ? g : index == 2 ? b : a; }
  float& operator[](int index) { return index == 0 ? r : index == 1 ? g : index == 2 ? b : a; }

  // Lerp clamps t to [0,1]; LerpUnclamped extrapolates.
  static constexpr Color Lerp(const Color& x, const Color& y, float t) { return LerpUnclamped(x, y, Mathf::Clamp01(t)); }
  static constexpr Color LerpUnclamped(const Color& x, const Color& y, float t) {
    return Color(x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t);
  }

  // Hue, saturation and value (each 0..1, hue wrapping round) to an opaque colour.
  // With hdr false the result is clamped to [0,1].
  static Color HSVToRGB(float H, float S, float V, bool hdr = true);
  // Hue in [0,1), saturation, value (the largest component); alpha is ignored.
  static void RGBToHSV(const Color& rgbColor, float& H, float& S, float& V);

  Color& operator+=(const Color& o) { r += o.r; g += o.g; b += o.b; a += o.a; return *this; }
  Color& operator-=(const Color& o) { r -= o.r; g -= o.g; b -= o.b; a -= o.a; return *this; }
  Color& operator*=(const Color& o) { r *= o.r; g *= o.g; b *= o.b; a *= o.a; return *this; }
  Color& operator*=(float s) { r *= s; g *= s; b *= s; a *= s; return *this; }
  Color& operator/=(float s) { r /= s; g /= s; b /= s; a /= s; return *this; }
};

inline constexpr Color Color::white{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr Color Color::black{0.0f, 0.0f, 0.0f, 1.0f};
inline constexpr Color Color::red{1.0f, 0.0f, 0.0f, 1.0f};
inline constexpr Color Color::green{0.0f, 1.0f, 0.0f, 1.0f};
inline constexpr Color Color::blue{0.0f, 0.0f, 1.0f, 1.0f};
inline constexpr Color Color::yellow{1.0f, 0.921568632f, 0.0156862754f, 1.0f};
inline constexpr Color Color::cyan{0.0f, 1.0f, 1.0f, 1.0f};
inline constexpr Color Color::magenta{1.0f, 0.0f, 1.0f, 1.0f};
inline constexpr Color Color::gray{0.5f, 0.5f, 0.5f, 1.0f};
inline constexpr Color Color::grey{0.5f, 0.5f, 0.5f, 1.0f};
inline constexpr Color Color::clear{0.0f, 0.0f, 0.0f, 0.0f};

constexpr Color operator+(const Color& x, const Color& y) { return Color(x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a); }
constexpr Color operator-(const Color& x, const Color& y) { return Color(x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a); }
// Component-wise (tinting).
constexpr Color operator*(const Color& x, const Color& y) { return Color(x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a); }
constexpr Color operator*(const Color& c, float s) { return Color(c.r * s, c.g * s, c.b * s, c.a * s); }
constexpr Color operator*(float s, const Color& c) { return c * s; }
constexpr Color operator/(const Color& c, float s) { return Color(c.r / s, c.g / s, c.b / s, c.a / s); }
inline bool operator==(const Color& x, const Color& y) { return x.ToVector4() == y.ToVector4(); }
inline bool operator!=(const Color& x, const Color& y) { return !(x == y); }

// Colour with byte components, as stored in textures and vertex colours.
// Converting from Color clamps to [0,1] and rounds to the nearest byte (halves to even,
// as Mathf::Round: 0.5 -> 128); converting back divides by 255.
struct Color32 {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;
  std::uint8_t a = 0;

  constexpr Color32() = default;
  constexpr Color32(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a) : r(r), g(g), b(b), a(a) {}
  Color32(const Color& c)  // NOLINT(google-explicit-constructor)
      : r(ToByte(c.r)), g(ToByte(c.g)), b(ToByte(c.b)), a(ToByte(c.a)) {}

  // Components are truncated towards zero, as in the reference engine
  // (Lerp(0, 255, 0.5) is 127). Lerp clamps t to [0,1]; LerpUnclamped clamps
  // the results to 0..255.
  static Color32 Lerp(const Color32& x, const Color32& y, float t) { return LerpUnclamped(x, y, Mathf::Clamp01(t)); }
  static Color32 LerpUnclamped(const Color32& x, const Color32& y, float t);

  friend constexpr bool operator==(const Color32& x, const Color32& y) {
    return x.r == y.r && x.g == y.g && x.b == y.b && x.a == y.a;
  }
  friend constexpr bool operator!=(const Color32& x, const Color32& y) { return !(x == y); }

 private:
  static std::uint8_t ToByte(float f) { return static_cast<std::uint8_t>(Mathf::Round(Mathf::Clamp01(f) * 255.0f)); }
};

inline Color::Color(const Color32& c) : r(c.r / 255.0f), g(c.g / 255.0f), b(c.b / 255.0f), a(c.a / 255.0f) {}

// HTML colour strings.
struct ColorUtility {
  ColorUtility() = delete;

  // Parses "#RGB", "#RGBA", "#RRGGBB" or "#RRGGBBAA" (hex digits in either case;
  // alpha defaults to FF), or, without '#', one of the names red, cyan, blue,
  // darkblue, lightblue, purple, yellow, lime, fuchsia, white, silver, grey,
  // black, orange, brown, maroon, green, olive, navy, teal, aqua, magenta
  // (in any case). Components are bytes / 255. On failure returns false and
  // leaves `color` as it was.
  static bool TryParseHtmlString(std::string_view htmlString, Color& color);
  // "RRGGBB" / "RRGGBBAA", upper case, no '#', from the colour as Color32.
  static std::string ToHtmlStringRGB(const Color& color);
  static std::string ToHtmlStringRGBA(const Color& color);
};

}  // namespace engine

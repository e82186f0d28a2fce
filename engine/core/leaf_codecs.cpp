/*
 * Converts leaf field values to JSON and back. Reads share a few strict helpers: Integer takes
 * whole numbers, Number takes floating-point ones, and Floats takes arrays of a fixed length,
 * while Wrong throws the ContentError that says what was expected. The vector, rotation and
 * rectangle codecs parse into a local array first, so a failed read leaves the field as it was.
 * Enums go through WriteEnum and ReadEnum, which look a value up in the enum's name tables and
 * fall back to plain numbers. The Finite checks test every component of a floating-point leaf.
 */
#include "engine/core/leaf_codecs.h"

#include <cmath>
#include <initializer_list>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/core/excerpt.h"
#include "engine/math/color.h"
#include "engine/math/quaternion.h"
#include "engine/math/rect.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/math/vector4.h"

namespace engine {
using json = nlohmann::json;

namespace {

// The message quotes an excerpt only for primitive values; an array or object is described by its
// type name alone. Being noreturn lets Integer and Number end in a call to this without returning
// a value.
[[noreturn]] void Wrong(const char* expected, const json& got) {
  throw ContentError(std::string("expected ") + expected + ", got " + got.type_name() +
                     (got.is_primitive() ? " " + JsonExcerpt(got) : std::string()));
}

// Reads a whole number and refuses one that does not fit T instead of wrapping it. For uint32_t,
// 4294967295 is read, 4294967296 is out of range and -1 cannot be negative.
template <class T>
T Integer(const json& in, const char* name) {
  if (in.is_number_integer() || in.is_number_unsigned()) {
    // is_number_integer is also true for unsigned values, so the unsigned form must be tested
    // first. Read as int64_t, 18446744073709551615 would turn into -1.
    if (in.is_number_unsigned()) {
      auto v = in.get<uint64_t>();
      if (v > uint64_t(std::numeric_limits<T>::max())) throw ContentError(std::string(name) + " out of range: " + JsonExcerpt(in));
      return T(v);
    }
    auto v = in.get<int64_t>();
    if constexpr (std::is_unsigned_v<T>) {
      if (v < 0) throw ContentError(std::string(name) + " cannot be negative: " + JsonExcerpt(in));
      // v is known to be non-negative here, so the cast to uint64_t keeps its value and the
      // comparison does not mix signs.
      if (uint64_t(v) > uint64_t(std::numeric_limits<T>::max())) throw ContentError(std::string(name) + " out of range: " + JsonExcerpt(in));
    } else {
      if (v < int64_t(std::numeric_limits<T>::min()) || v > int64_t(std::numeric_limits<T>::max()))
        throw ContentError(std::string(name) + " out of range: " + JsonExcerpt(in));
    }
    return T(v);
  }
  // A number written with a fraction or exponent, even 2.0, is stored as floating point by the
  // JSON library and ends up here.
  Wrong("a whole number", in);
}

// Accepts whole and fractional numbers alike, plus the three strings that NumberJson writes. The
// spelling must match exactly, so "infinity" is refused.
double Number(const json& in) {
  if (in.is_number()) return in.get<double>();
  // Non-finite values have no JSON number form.
  if (in.is_string()) {
    const auto& s = in.get_ref<const std::string&>();
    if (s == "Infinity") return std::numeric_limits<double>::infinity();
    if (s == "-Infinity") return -std::numeric_limits<double>::infinity();
    if (s == "NaN") return std::numeric_limits<double>::quiet_NaN();
  }
  Wrong("a number", in);
}

// The inverse of Number. The JSON library would print a non-finite number as null, which Number
// refuses, so these values travel as strings.
json NumberJson(double v) {
  if (std::isnan(v)) return "NaN";
  if (std::isinf(v)) return v > 0 ? "Infinity" : "-Infinity";
  return v;
}

// Fills out[0..n), so out must have room for n floats. The array length must be exactly n; a bad
// element throws after the earlier ones were written, which is why callers pass a temporary.
void Floats(const json& in, float* out, size_t n, const char* what) {
  if (!in.is_array() || in.size() != n) Wrong(what, in);
  for (size_t i = 0; i < n; ++i) out[i] = float(Number(in[i]));
}

}  // namespace

void LeafCodec<bool>::Write(const bool& v, json& out) { out = v; }
void LeafCodec<bool>::Read(const json& in, bool& v) {
  if (!in.is_boolean()) Wrong("true or false", in);
  v = in.get<bool>();
}
void LeafCodec<int32_t>::Write(const int32_t& v, json& out) { out = v; }
void LeafCodec<int32_t>::Read(const json& in, int32_t& v) { v = Integer<int32_t>(in, "int"); }
void LeafCodec<uint32_t>::Write(const uint32_t& v, json& out) { out = v; }
void LeafCodec<uint32_t>::Read(const json& in, uint32_t& v) { v = Integer<uint32_t>(in, "uint"); }
void LeafCodec<int64_t>::Write(const int64_t& v, json& out) { out = v; }
void LeafCodec<int64_t>::Read(const json& in, int64_t& v) { v = Integer<int64_t>(in, "long"); }
void LeafCodec<uint64_t>::Write(const uint64_t& v, json& out) { out = v; }
void LeafCodec<uint64_t>::Read(const json& in, uint64_t& v) { v = Integer<uint64_t>(in, "ulong"); }
void LeafCodec<float>::Write(const float& v, json& out) { out = NumberJson(v); }
void LeafCodec<float>::Read(const json& in, float& v) { v = float(Number(in)); }
void LeafCodec<double>::Write(const double& v, json& out) { out = NumberJson(v); }
void LeafCodec<double>::Read(const json& in, double& v) { v = Number(in); }
void LeafCodec<std::string>::Write(const std::string& v, json& out) { out = v; }
void LeafCodec<std::string>::Read(const json& in, std::string& v) {
  if (!in.is_string()) Wrong("a string", in);
  v = in.get<std::string>();
}

void LeafCodec<Vector2>::Write(const Vector2& v, json& out) { out = {NumberJson(v.x), NumberJson(v.y)}; }
void LeafCodec<Vector2>::Read(const json& in, Vector2& v) {
  float f[2];
  Floats(in, f, 2, "[x, y]");
  v = Vector2(f[0], f[1]);
}
void LeafCodec<Vector3>::Write(const Vector3& v, json& out) { out = {NumberJson(v.x), NumberJson(v.y), NumberJson(v.z)}; }
void LeafCodec<Vector3>::Read(const json& in, Vector3& v) {
  float f[3];
  Floats(in, f, 3, "[x, y, z]");
  v = Vector3(f[0], f[1], f[2]);
}
void LeafCodec<Vector4>::Write(const Vector4& v, json& out) {
  out = {NumberJson(v.x), NumberJson(v.y), NumberJson(v.z), NumberJson(v.w)};
}
void LeafCodec<Vector4>::Read(const json& in, Vector4& v) {
  float f[4];
  Floats(in, f, 4, "[x, y, z, w]");
  v = Vector4(f[0], f[1], f[2], f[3]);
}
void LeafCodec<Quaternion>::Write(const Quaternion& q, json& out) { out = {q.x, q.y, q.z, q.w}; }
void LeafCodec<Quaternion>::Read(const json& in, Quaternion& q) {
  // The array's length picks the form: [0, 90, 0] is Euler degrees, [0, 0, 0, 1] is a quaternion.
  // Other lengths fall through to the four-number read, whose error text names both forms.
  if (in.is_array() && in.size() == 3) {
    float f[3];
    Floats(in, f, 3, "Euler degrees [x, y, z]");
    q = Quaternion::Euler(f[0], f[1], f[2]);
    return;
  }
  float f[4];
  Floats(in, f, 4, "Euler degrees [x, y, z] or a quaternion [x, y, z, w]");
  // Normalised so that content need not hold an exact unit quaternion: [0, 0, 0, 2] gives the same
  // rotation as [0, 0, 0, 1].
  q = Quaternion(f[0], f[1], f[2], f[3]).normalized();
}
void LeafCodec<Color>::Write(const Color& c, json& out) { out = {c.r, c.g, c.b, c.a}; }
void LeafCodec<Color>::Read(const json& in, Color& c) {
  // A string must parse as a colour; it never falls through to the array forms below.
  if (in.is_string()) {
    if (!ColorUtility::TryParseHtmlString(in.get<std::string>(), c)) Wrong("a colour \"#RRGGBB\" or \"#RRGGBBAA\"", in);
    return;
  }
  if (in.is_array() && in.size() == 3) {
    float f[3];
    Floats(in, f, 3, "[r, g, b]");
    // Three components leave alpha out, so the colour is opaque.
    c = Color(f[0], f[1], f[2], 1.0f);
    return;
  }
  float f[4];
  Floats(in, f, 4, "a colour [r, g, b, a] or \"#RRGGBB\"");
  c = Color(f[0], f[1], f[2], f[3]);
}
void LeafCodec<Rect>::Write(const Rect& r, json& out) { out = {r.x, r.y, r.width, r.height}; }
void LeafCodec<Rect>::Read(const json& in, Rect& r) {
  float f[4];
  Floats(in, f, 4, "[x, y, width, height]");
  r = Rect(f[0], f[1], f[2], f[3]);
}

namespace {
// False as soon as one value is infinite or NaN. The list lets types with two, three or four
// components share the check.
bool AllFinite(std::initializer_list<float> values) {
  for (float v : values)
    if (!std::isfinite(v)) return false;
  return true;
}
}  // namespace

bool LeafCodec<float>::Finite(const float& v) { return std::isfinite(v); }
bool LeafCodec<double>::Finite(const double& v) { return std::isfinite(v); }
bool LeafCodec<Vector2>::Finite(const Vector2& v) { return AllFinite({v.x, v.y}); }
bool LeafCodec<Vector3>::Finite(const Vector3& v) { return AllFinite({v.x, v.y, v.z}); }
bool LeafCodec<Vector4>::Finite(const Vector4& v) { return AllFinite({v.x, v.y, v.z, v.w}); }
bool LeafCodec<Quaternion>::Finite(const Quaternion& q) { return AllFinite({q.x, q.y, q.z, q.w}); }
bool LeafCodec<Color>::Finite(const Color& c) { return AllFinite({c.r, c.g, c.b, c.a}); }
bool LeafCodec<Rect>::Finite(const Rect& r) { return AllFinite({r.x, r.y, r.width, r.height}); }

namespace detail {

namespace {
// The name of `value`, or null.
const char* EnumName(int64_t value, std::span<const char* const> names, std::span<const EnumValue> values) {
  // Explicit values are searched before the index table, so they win when both name the same
  // number. In the index table a null entry marks a number without a name: with {"Off", null,
  // "On"}, 2 gives "On" and 1 gives null.
  for (const EnumValue& v : values)
    if (v.value == value) return v.name;
  if (value >= 0 && size_t(value) < names.size()) return names[size_t(value)];
  return nullptr;
}
}  // namespace

// Writes the name when there is one, so content stays readable and does not depend on the number;
// otherwise writes the number itself.
void WriteEnum(int64_t value, std::span<const char* const> names, std::span<const EnumValue> values, json& out) {
  if (const char* name = EnumName(value, names, values)) {
    out = name;
    return;
  }
  out = value;
}

int64_t ReadEnum(const json& in, std::span<const char* const> names, std::span<const EnumValue> values,
                 const char* typeName) {
  // Builds the list of accepted names for an error message, for example " (one of: Off, On)", or
  // nothing when the enum has no names. It runs only when an error is about to be thrown.
  auto all = [&] {
    std::string text;
    auto add = [&text](const char* name) {
      if (!text.empty()) text.append(", ");
      text.append(name);
    };
    for (const EnumValue& v : values) add(v.name);
    for (auto* n : names)
      if (n) add(n);
    return text.empty() ? text : std::string(" (one of: ").append(text).append(")");
  };
  if (in.is_string()) {
    const auto& s = in.get_ref<const std::string&>();
    for (const EnumValue& v : values)
      if (s == v.name) return v.value;
    // The position in the table is the value, so with {"Off", null, "On"} the string "On" gives 2.
    // Null entries are skipped because comparing a string with a null pointer is undefined.
    for (size_t i = 0; i < names.size(); ++i)
      if (names[i] && s == names[i]) return int64_t(i);
    throw ContentError("unknown value \"" + Excerpt(s) + "\"" + all());
  }
  const auto value = Integer<int64_t>(in, typeName);
  // An enum without either table accepts any number in the int64_t range, since there is nothing
  // to check it against.
  if ((!names.empty() || !values.empty()) && !EnumName(value, names, values))
    throw ContentError(std::to_string(value) + " names no value" + all());
  return value;
}

}  // namespace detail
}  // namespace engine

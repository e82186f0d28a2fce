#pragma once
// Scalar maths in the conventions the game code was written against:
// angles in degrees unless a name says radians (Sin/Cos/... take radians),
// clamped Lerp, banker's rounding, and the engine's Approximately tolerance.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <limits>

namespace engine {

struct Mathf {
  Mathf() = delete;

  static constexpr float PI = 3.14159265358979323846f;
  static constexpr float Infinity = std::numeric_limits<float>::infinity();
  static constexpr float NegativeInfinity = -std::numeric_limits<float>::infinity();
  // The smallest positive float (a denormal, about 1.4e-45). Code compiled with
  // flush-to-zero treats it as 0; the reference engine then uses FLT_MIN instead.
  static constexpr float Epsilon = std::numeric_limits<float>::denorm_min();
  static constexpr float Deg2Rad = PI * 2.0f / 360.0f;
  static constexpr float Rad2Deg = 1.0f / Deg2Rad;

  // --- min / max / abs / clamp -------------------------------------------
  static float Abs(float f) { return std::fabs(f); }
  // Saturates: Abs(INT_MIN) is INT_MAX (the reference engine throws instead).
  static constexpr int Abs(int v) {
    return v >= 0 ? v : (v == std::numeric_limits<int>::min() ? std::numeric_limits<int>::max() : -v);
  }

  static constexpr float Min(float a, float b) { return a < b ? a : b; }
  static constexpr float Max(float a, float b) { return a > b ? a : b; }
  static constexpr int Min(int a, int b) { return a < b ? a : b; }
  static constexpr int Max(int a, int b) { return a > b ? a : b; }
  // Empty lists give 0, as in the reference engine.
  static constexpr float Min(std::initializer_list<float> values) {
    if (values.size() == 0) return 0.0f;
    float m = *values.begin();
    for (float v : values) m = v < m ? v : m;
    return m;
  }
  static constexpr float Max(std::initializer_list<float> values) {
    if (values.size() == 0) return 0.0f;
    float m = *values.begin();
    for (float v : values) m = v > m ? v : m;
    return m;
  }
  static constexpr int Min(std::initializer_list<int> values) {
    if (values.size() == 0) return 0;
    int m = *values.begin();
    for (int v : values) m = v < m ? v : m;
    return m;
  }
  static constexpr int Max(std::initializer_list<int> values) {
    if (values.size() == 0) return 0;
    int m = *values.begin();
    for (int v : values) m = v > m ? v : m;
    return m;
  }

  static constexpr float Clamp(float value, float min, float max) {
    if (value < min) return min;
    if (value > max) return max;
    return value;
  }
  static constexpr int Clamp(int value, int min, int max) {
    if (value < min) return min;
    if (value > max) return max;
    return value;
  }
  static constexpr float Clamp01(float value) { return Clamp(value, 0.0f, 1.0f); }

  // --- interpolation ------------------------------------------------------
  static constexpr float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
  static constexpr float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
  // Where `value` lies between a and b, clamped to [0,1]; 0 when a == b.
  static constexpr float InverseLerp(float a, float b, float value) {
    return a != b ? Clamp01((value - a) / (b - a)) : 0.0f;
  }
  // Lerp along the shorter way round the circle (degrees); t is clamped.
  static float LerpAngle(float a, float b, float t) {
    float delta = Repeat(b - a, 360.0f);
    if (delta > 180.0f) delta -= 360.0f;
    return a + delta * Clamp01(t);
  }
  // Moves current towards target by at most maxDelta (negative maxDelta moves away).
  static float MoveTowards(float current, float target, float maxDelta) {
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + Sign(target - current) * maxDelta;
  }
  // MoveTowards for angles in degrees, going the shorter way round.
  static float MoveTowardsAngle(float current, float target, float maxDelta) {
    const float delta = DeltaAngle(current, target);
    if (-maxDelta < delta && delta < maxDelta) return target;
    return MoveTowards(current, current + delta, maxDelta);
  }
  // Shortest signed difference target - current in degrees, in (-180, 180].
  static float DeltaAngle(float current, float target) {
    float delta = Repeat(target - current, 360.0f);
    if (delta > 180.0f) delta -= 360.0f;
    return delta;
  }
  // Hermite interpolation from `from` to `to`; t is clamped to [0,1].
  static constexpr float SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    t = -2.0f * t * t * t + 3.0f * t * t;
    return to * t + from * (1.0f - t);
  }
  // Critically damped spring towards target (the reference engine's SmoothDamp).
  // velocity is read and written; smoothTime is the approximate time to reach
  // the target (at least 0.0001); maxSpeed caps the speed (pass Infinity for none).
  static float SmoothDamp(float current, float target, float& velocity, float smoothTime,
                          float maxSpeed, float deltaTime);

  // t wrapped into [0, length]; e.g. Repeat(-1, 3) == 2.
  static float Repeat(float t, float length) {
    return Clamp(t - std::floor(t / length) * length, 0.0f, length);
  }
  // t bounced back and forth between 0 and length.
  static float PingPong(float t, float length) {
    t = Repeat(t, length * 2.0f);
    return length - std::fabs(t - length);
  }

  // |a-b| < max(1e-6 * max(|a|,|b|), Epsilon * 8).
  static bool Approximately(float a, float b) {
    return std::fabs(b - a) < Max(0.000001f * Max(std::fabs(a), std::fabs(b)), Epsilon * 8.0f);
  }
  // 1 for zero and positive values, -1 for negative values (and NaN).
  static constexpr float Sign(float f) { return f >= 0.0f ? 1.0f : -1.0f; }

  // --- powers, logs, rounding --------------------------------------------
  static float Sqrt(float f) { return std::sqrt(f); }
  static float Pow(float f, float p) { return std::pow(f, p); }
  static float Exp(float power) { return std::exp(power); }
  static float Log(float f) { return std::log(f); }
  static float Log(float f, float p) { return std::log(f) / std::log(p); }
  static float Log10(float f) { return std::log10(f); }
  static float Floor(float f) { return std::floor(f); }
  static float Ceil(float f) { return std::ceil(f); }
  // Nearest integer, halves to the even neighbour: Round(2.5) == 2, Round(3.5) == 4,
  // Round(-2.5) == -2. Independent of the floating-point rounding mode.
  static float Round(float f) {
    const float lower = std::floor(f);
    const float diff = f - lower;  // exact for floats
    if (diff < 0.5f) return lower;
    if (diff > 0.5f) return lower + 1.0f;
    return std::fmod(lower, 2.0f) == 0.0f ? lower : lower + 1.0f;
  }
  // The *ToInt functions saturate at the int range and give 0 for NaN.
  static int FloorToInt(float f) { return ToIntSaturating(std::floor(f)); }
  static int CeilToInt(float f) { return ToIntSaturating(std::ceil(f)); }
  static int RoundToInt(float f) { return ToIntSaturating(Round(f)); }

  // --- trigonometry (radians) -------------------------------------------
  static float Sin(float f) { return std::sin(f); }
  static float Cos(float f) { return std::cos(f); }
  static float Tan(float f) { return std::tan(f); }
  static float Asin(float f) { return std::asin(f); }
  static float Acos(float f) { return std::acos(f); }
  static float Atan(float f) { return std::atan(f); }
  static float Atan2(float y, float x) { return std::atan2(y, x); }

  // --- powers of two -------------------------------------------------------
  // True for 1, 2, 4, ...; false for 0 and negative values.
  static constexpr bool IsPowerOfTwo(int value) { return value > 0 && (value & (value - 1)) == 0; }
  // Smallest power of two >= value; 0 for value <= 0; 2^30 for values above 2^30.
  static constexpr int NextPowerOfTwo(int value) {
    if (value <= 0) return 0;
    if (value > (1 << 30)) return 1 << 30;
    unsigned v = static_cast<unsigned>(value) - 1u;
    v |= v >> 1; v |= v >> 2; v |= v >> 4; v |= v >> 8; v |= v >> 16;
    return static_cast<int>(v + 1u);
  }
  // Nearest power of two; ties go up (3 -> 4); 0 for value <= 0; at most 2^30.
  static constexpr int ClosestPowerOfTwo(int value) {
    if (value <= 0) return 0;
    if (value >= (1 << 30)) return 1 << 30;
    const int next = NextPowerOfTwo(value);
    const int prev = next >> 1;
    return (value - prev < next - value) ? prev : next;
  }

 private:
  static int ToIntSaturating(float f) {
    if (std::isnan(f)) return 0;
    if (f >= 2147483648.0f) return std::numeric_limits<int>::max();
    if (f < -2147483648.0f) return std::numeric_limits<int>::min();
    return static_cast<int>(f);
  }
};

}  // namespace engine

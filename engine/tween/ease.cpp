/*
 * Turns a progress value into an eased one and converts eases to and from their names. EaseValue
 * settles both ends first, then picks a formula; the power, bounce, elastic and flash families
 * share helpers, and several in-out curves are built from two half-size copies. Optional
 * parameters arrive as NaN when not given and are replaced by the default of the chosen ease.
 */
#include "engine/tween/ease.h"

#include <cmath>
#include <numbers>

namespace engine {
namespace {

// Indexed by the enum's value, so the order must match Ease exactly. The assertion below catches a
// missing or extra name, but not two swapped ones.
constexpr const char* kNames[] = {
    "Linear",
    "InSine", "OutSine", "InOutSine",
    "InQuad", "OutQuad", "InOutQuad",
    "InCubic", "OutCubic", "InOutCubic",
    "InQuart", "OutQuart", "InOutQuart",
    "InQuint", "OutQuint", "InOutQuint",
    "InExpo", "OutExpo", "InOutExpo",
    "InCirc", "OutCirc", "InOutCirc",
    "InElastic", "OutElastic", "InOutElastic",
    "InBack", "OutBack", "InOutBack",
    "InBounce", "OutBounce", "InOutBounce",
    "Flash",
};
static_assert(std::size(kNames) == size_t(Ease::Flash) + 1);

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kBackOvershoot = 1.70158f;

// NaN never equals itself, so it needs isnan; an explicit 0 is kept as a real value.
float Or(float value, float fallback) { return std::isnan(value) ? fallback : value; }

// Four arcs of one parabola, each shifted to its own lowest point. The first reaches 1 at t = 1 /
// 2.75, about 0.364; the later ones dip to 0.75, 0.9375 and 0.984375 before returning to 1.
float OutBounce(float t) {
  constexpr float n = 7.5625f, d = 2.75f;
  if (t < 1 / d) return n * t * t;
  if (t < 2 / d) { t -= 1.5f / d; return n * t * t + 0.75f; }
  if (t < 2.5f / d) { t -= 2.25f / d; return n * t * t + 0.9375f; }
  t -= 2.625f / d;
  return n * t * t + 0.984375f;
}

// Penner's elastic with amplitude a and period p; `s` is the phase shift that makes a >= 1 fit.
struct Elastic {
  float a, p, s;
  Elastic(float amplitude, float period) : a(std::max(amplitude, 1.0f)), p(period) {
    // With a at least 1 the argument stays within asin's range. For a = 1 and p = 0.3, s is p / 4
    // = 0.075, which makes Out start at exactly 0.
    s = p / (2 * kPi) * std::asin(1 / a);
  }
  float In(float t) const {
    t -= 1;
    return -(a * std::pow(2.0f, 10 * t) * std::sin((t - s) * 2 * kPi / p));
  }
  float Out(float t) const { return a * std::pow(2.0f, -10 * t) * std::sin((t - s) * 2 * kPi / p) + 1; }
};

// Splits t into n equal legs that alternately rise and fall: with 2 flashes, t = 0.75 is leg 1.5,
// halfway down the second leg, giving 0.5.
float Flash(float t, float flashes) {
  const int n = std::max(1, int(std::lround(flashes)));
  const float leg = t * float(n);
  // At t = 1 the floor would name a leg past the last; the cap makes f = 1 there, so odd counts
  // end at 1 and even counts at 0.
  const int k = std::min(int(std::floor(leg)), n - 1);
  const float f = leg - float(k);
  return k % 2 == 0 ? f : 1 - f;
}

float PowIn(float t, int k) { return std::pow(t, float(k)); }
float PowOut(float t, int k) { return 1 - std::pow(1 - t, float(k)); }
// The factor makes the halves meet at 0.5: for k = 2 the first gives 2 * 0.25 and the second 1 - 1
// / 2.
float PowInOut(float t, int k) {
  return t < 0.5f ? std::pow(2.0f, float(k - 1)) * std::pow(t, float(k)) : 1 - std::pow(-2 * t + 2, float(k)) / 2;
}

}  // namespace

std::span<const char* const> EnumNames<Ease>::Get() { return kNames; }

float EaseValue(Ease ease, float t, float overshootOrAmplitude, float period) {
  // Pins the start, since some formulas miss it: InExpo would give 2^-10 at 0. The two end checks
  // also keep the square roots of the Circ curves from going negative.
  if (t <= 0) return 0;
  if (t >= 1) return ease == Ease::Flash ? Flash(1, Or(overshootOrAmplitude, 1)) : 1;
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::InSine: return 1 - std::cos(t * kPi / 2);
    case Ease::OutSine: return std::sin(t * kPi / 2);
    case Ease::InOutSine: return -(std::cos(kPi * t) - 1) / 2;
    case Ease::InQuad: return PowIn(t, 2);
    case Ease::OutQuad: return PowOut(t, 2);
    case Ease::InOutQuad: return PowInOut(t, 2);
    case Ease::InCubic: return PowIn(t, 3);
    case Ease::OutCubic: return PowOut(t, 3);
    case Ease::InOutCubic: return PowInOut(t, 3);
    case Ease::InQuart: return PowIn(t, 4);
    case Ease::OutQuart: return PowOut(t, 4);
    case Ease::InOutQuart: return PowInOut(t, 4);
    case Ease::InQuint: return PowIn(t, 5);
    case Ease::OutQuint: return PowOut(t, 5);
    case Ease::InOutQuint: return PowInOut(t, 5);
    case Ease::InExpo: return std::pow(2.0f, 10 * t - 10);
    case Ease::OutExpo: return 1 - std::pow(2.0f, -10 * t);
    case Ease::InOutExpo:
      return t < 0.5f ? std::pow(2.0f, 20 * t - 10) / 2 : (2 - std::pow(2.0f, -20 * t + 10)) / 2;
    case Ease::InCirc: return 1 - std::sqrt(1 - t * t);
    case Ease::OutCirc: return std::sqrt(1 - (t - 1) * (t - 1));
    case Ease::InOutCirc:
      return t < 0.5f ? (1 - std::sqrt(1 - 4 * t * t)) / 2 : (std::sqrt(1 - (-2 * t + 2) * (-2 * t + 2)) + 1) / 2;
    case Ease::InElastic: return Elastic(Or(overshootOrAmplitude, 1), Or(period, 0.3f)).In(t);
    case Ease::OutElastic: return Elastic(Or(overshootOrAmplitude, 1), Or(period, 0.3f)).Out(t);
    case Ease::InOutElastic: {
      const Elastic e(Or(overshootOrAmplitude, 1), Or(period, 0.45f));
      return t < 0.5f ? e.In(2 * t) / 2 : (e.Out(2 * t - 1) + 1) / 2;
    }
    case Ease::InBack: {
      const float s = Or(overshootOrAmplitude, kBackOvershoot);
      // Negative while t is below s / (s + 1), about 0.63 with the default overshoot; that is the
      // pull backwards.
      return t * t * ((s + 1) * t - s);
    }
    case Ease::OutBack: {
      const float s = Or(overshootOrAmplitude, kBackOvershoot);
      const float u = t - 1;
      return 1 + (s + 1) * u * u * u + s * u * u;
    }
    case Ease::InOutBack: {
      const float s = Or(overshootOrAmplitude, kBackOvershoot) * 1.525f;
      const float u = 2 * t;
      return t < 0.5f ? u * u * ((s + 1) * u - s) / 2 : ((u - 2) * (u - 2) * ((s + 1) * (u - 2) + s) + 2) / 2;
    }
    case Ease::InBounce: return 1 - OutBounce(1 - t);
    case Ease::OutBounce: return OutBounce(t);
    case Ease::InOutBounce: return t < 0.5f ? (1 - OutBounce(1 - 2 * t)) / 2 : (1 + OutBounce(2 * t - 1)) / 2;
    case Ease::Flash: return Flash(t, Or(overshootOrAmplitude, 1));
  }
  // Reached only by a value outside the enum, which is treated as linear.
  return t;
}

bool TryParseEase(std::string_view name, Ease& ease) {
  // The match is exact, including case; on failure `ease` is left untouched.
  for (size_t i = 0; i < std::size(kNames); ++i)
    if (name == kNames[i]) {
      ease = Ease(i);
      return true;
    }
  return false;
}

const char* EaseName(Ease ease) {
  const auto i = size_t(ease);
  // A negative value becomes a huge size_t, so this one comparison covers both directions.
  return i < std::size(kNames) ? kNames[i] : "?";
}

}  // namespace engine

/*
 * Turns floats into text by two routes. Patterned output goes through FormatPattern, which lays
 * out and rounds decimal digits itself; the general form is std::to_chars output with its point
 * replaced by the device's separator. FormatNumber picks the route by size, adds k, m or b and
 * turns commas into points last. Both routes deal with NaN and the infinities before touching
 * digits.
 */
#include "game/ui/number_formatter.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/platform/number_format.h"

namespace game {
namespace {

constexpr int kSignificantDigits = 7;  // what a float holds
constexpr int kMaxDecimals = 9;

// Text for NaN and the infinities, or null for a finite value.
const char* NonFiniteText(float value) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
  return nullptr;
}

std::string FormatPattern(float value, DecimalPattern pattern, char separator) {
  if (const char* text = NonFiniteText(value)) return text;
  // Also protects the digits buffer below, which has room for kMaxDecimals fractional places and
  // no more.
  const int decimals = std::clamp(pattern.decimals, 0, kMaxDecimals);

  // "d.dddddde+XX": the 7 significant digits and the power of ten of the first.
  char sci[32];
  // The sign is left out of the digit work and put back at the end.
  const float magnitude = std::fabs(value);
  const auto sciEnd =
      std::to_chars(sci, sci + sizeof sci, magnitude, std::chars_format::scientific, kSignificantDigits - 1).ptr;
  char significant[kSignificantDigits];
  significant[0] = sci[0];
  // Skips the point at sci[1]: 1234.5 is written "1.234500e+03", which leaves the digits 1234500
  // and the exponent 3.
  std::copy(sci + 2, sci + 1 + kSignificantDigits, significant + 1);
  const char* exponentText = sci + 2 + kSignificantDigits;  // the sign after 'e'
  int exponent = 0;
  // std::from_chars does not accept a leading '+', so reading starts behind the sign and a minus
  // is applied by hand.
  std::from_chars(exponentText + 1, sciEnd, exponent);
  if (*exponentText == '-') exponent = -exponent;

  // Fixed-point digits from the highest whole place down to the last decimal; one spare place in
  // front takes a carry (9.999 -> 10).
  const int wholeDigits = std::max(exponent + 1, 1);
  const int places = wholeDigits + decimals;
  // The largest float has 39 whole digits, so with the spare place and 9 decimals at most 49 of
  // the 50 places are used.
  char digits[1 + 40 + kMaxDecimals];
  digits[0] = '0';
  for (int p = 0; p < places; ++p) {
    // For 0.05 with 2 decimals the exponent is -2 and the indices run -2, -1, 0, giving the digits
    // 005. Places outside the 7 digits become '0'.
    const int index = exponent - (wholeDigits - 1 - p);  // index into `significant`
    digits[1 + p] = index >= 0 && index < kSignificantDigits ? significant[index] : '0';
  }
  // For 0.125 with 2 decimals this is -1 + 2 + 1 = 2, the digit '5', so 0.12 goes up to 0.13. A
  // negative index means the value is under a tenth of the last shown place and rounds to zero; 7
  // or more means no digit is dropped.
  const int firstDropped = exponent + decimals + 1;
  if (firstDropped >= 0 && firstDropped < kSignificantDigits && significant[firstDropped] >= '5') {
    // Runs left through the nines and stops at the spare '0' at the latest: 9.999 with 2 decimals
    // turns 0999 into 1000, which is 10.00 before trimming.
    int p = places;
    while (digits[p] == '9') digits[p--] = '0';
    ++digits[p];
  }

  int fractionEnd = 1 + places;
  if (!pattern.keepTrailingZeros) {
    while (fractionEnd > 1 + wholeDigits && digits[fractionEnd - 1] == '0') --fractionEnd;
  }
  const int wholeStart = digits[0] == '0' ? 1 : 0;
  // Checked after rounding, so -0.001 with 2 decimals reads "0" and not "-0".
  const bool isZero = std::all_of(digits, digits + fractionEnd, [](char c) { return c == '0'; });

  std::string text;
  if (value < 0 && !isZero) text += '-';
  text.append(digits + wholeStart, digits + 1 + wholeDigits);
  if (fractionEnd > 1 + wholeDigits) {
    text += separator;
    text.append(digits + 1 + wholeDigits, digits + fractionEnd);
  }
  return text;
}

}  // namespace

// A float holds every int up to 16777216 exactly, and larger ones are shown rounded to thousands
// or coarser anyway.
std::string NumberFormatter::FormatNumber(int number) { return FormatNumber(static_cast<float>(number)); }

std::string NumberFormatter::FormatNumber(float number) {
  std::string text;
  // Negated so that NaN takes the general form too, as do all negative numbers: -20000 gets no
  // suffix.
  if (!(number >= 10000.0f)) {
    text = FormatGeneral(number);
  } else if (number < 1000000.0f) {
    text = Format(number / 1000.0f, DecimalPattern::UpTo(2)) + "k";
  } else if (number < 1000000000.0f) {
    text = Format(number / 1000000.0f, DecimalPattern::UpTo(3)) + "m";
  } else {
    text = Format(number / 1000000000.0f, DecimalPattern::UpTo(4)) + "b";
  }
  return CommasToPoints(std::move(text));
}

std::string NumberFormatter::Format(float value, DecimalPattern pattern) {
  return FormatPattern(value, pattern, engine::NumberFormat::decimalSeparator());
}

std::string NumberFormatter::FormatWithPoint(float value, DecimalPattern pattern) {
  return CommasToPoints(Format(value, pattern));
}

std::string NumberFormatter::FormatGeneral(float value) {
  if (const char* text = NonFiniteText(value)) return text;
  char buffer[64];
  // Without a precision, to_chars writes the shortest text that reads back as the same float. The
  // buffer holds even the extremes, 39 whole digits or about 50 characters near zero.
  const auto end = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed).ptr;
  std::string text(buffer, end);
  std::replace(text.begin(), text.end(), '.', engine::NumberFormat::decimalSeparator());
  return text;
}

std::string NumberFormatter::CommasToPoints(std::string text) {
  std::replace(text.begin(), text.end(), ',', '.');
  return text;
}

}  // namespace game

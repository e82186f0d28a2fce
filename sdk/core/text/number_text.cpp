/*
 * Builds number and pattern texts without consulting the locale. A number is first written by
 * std::to_chars in scientific form, then split into bare digits and a decimal position, and laid
 * out again as plain or scientific text. A pattern is copied in one pass; inserted arguments are
 * not scanned again, so braces inside them stay as text.
 */
#include "sdk/core/text/number_text.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace korval {
namespace {

// .NET switches to scientific form when the decimal point would sit more than
// max(digits, roundTripDigits) places right of the first digit, or more than 3 places left of it.
std::string General(float value, int roundTripDigits) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
  // Taken from the sign bit because -0 compares equal to 0 and would lose its sign.
  const bool negative = std::signbit(value);
  if (value == 0) return negative ? "-0" : "0";

  char buf[64];
  // Without a precision argument, to_chars gives the fewest digits that read back as the same
  // float.
  auto result = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific);
  const std::string sci(buf, result.ptr);  // "-d.ddde+XX"
  const size_t e = sci.find('e');
  std::string digits;
  for (size_t i = negative ? 1 : 0; i < e; ++i)
    if (sci[i] != '.') digits += sci[i];
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
  const int exponent = std::atoi(sci.c_str() + e + 1);
  const int n = int(digits.size());
  // 0.25 arrives as 2.5e-01: digits "25", exponent -1, digPos 0.
  const int digPos = exponent + 1;  // value = 0.d1d2... * 10^digPos

  std::string out = negative ? "-" : "";
  // With 9 round-trip digits, 1e8 (digPos 9) prints as 100000000 and 1e9 (digPos 10) as 1E+09. At
  // the small end, 0.0001 (digPos -3) stays plain and 0.00001 (digPos -4) becomes 1E-05.
  if (digPos > std::max(n, roundTripDigits) || digPos < -3) {
    out += digits[0];
    if (n > 1) out.append(".").append(digits, 1);
    const int shown = digPos - 1;
    out += shown < 0 ? "E-" : "E+";
    const std::string ex = std::to_string(std::abs(shown));
    out += (ex.size() < 2 ? "0" : "") + ex;
  } else if (digPos <= 0) {
    out.append("0.").append(size_t(-digPos), '0').append(digits);
  } else if (digPos >= n) {
    // Zeros fill up to the decimal point: 1200 has digits "12" and digPos 4, so two are added.
    out += digits + std::string(size_t(digPos - n), '0');
  } else {
    out += digits.substr(0, size_t(digPos)) + "." + digits.substr(size_t(digPos));
  }
  return out;
}

}  // namespace

std::string FormatGeneral(float value) { return General(value, 9); }

std::string FormatIndexed(std::string_view pattern, std::initializer_list<std::string_view> arguments) {
  const std::vector<std::string_view> args(arguments);
  std::string out;
  for (size_t i = 0; i < pattern.size(); ++i) {
    if (pattern[i] == '{') {
      const size_t close = pattern.find('}', i);
      if (close != std::string_view::npos && close > i + 1) {
        size_t index = 0;
        const auto inner = pattern.substr(i + 1, close - i - 1);
        auto [ptr, ec] = std::from_chars(inner.data(), inner.data() + inner.size(), index);
        // The whole text between the braces must be a number with an argument; "{1x}" or "{-1}"
        // falls through and is copied character by character.
        if (ec == std::errc() && ptr == inner.data() + inner.size() && index < args.size()) {
          out += args[index];
          // Lands on the closing brace, which the loop's own increment then steps over.
          i = close;
          continue;
        }
      }
    }
    out += pattern[i];
  }
  return out;
}

}  // namespace korval

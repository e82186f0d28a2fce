#pragma once
// The game's one number formatter: every number a player reads goes through it.
//
// Decimal patterns work on the value's first 7 significant digits (all a float holds) and round
// the last shown digit half away from zero: 0.125 with "0.##" reads "0.13", 2.5 with "0" reads
// "3". The arithmetic never depends on the process locale; only the separator written comes from
// the device's number format (engine::NumberFormat).
#include <string>

namespace game {

// A fixed-point pattern: "0.#" is UpTo(1), "0.##" UpTo(2), "0.###" UpTo(3), "0.####" UpTo(4),
// "0.00" Exactly(2), "0" UpTo(0).
struct DecimalPattern {
  int decimals = 0;              // most fractional digits shown, 0..9
  bool keepTrailingZeros = false;

  static constexpr DecimalPattern UpTo(int decimals) { return {decimals, false}; }
  static constexpr DecimalPattern Exactly(int decimals) { return {decimals, true}; }
};

class NumberFormatter {
 public:
  // Compact counts: below 10000 the general form, then "15k" ("0.##"), "1.235m" ("0.###"),
  // "2.5b" ("0.####"); the separator is always a point.
  static std::string FormatNumber(int number);
  static std::string FormatNumber(float number);

  // `value` in `pattern` with the device's decimal separator.
  static std::string Format(float value, DecimalPattern pattern);
  // `value` in `pattern` with a point, whatever the device writes ("," turned to ".").
  static std::string FormatWithPoint(float value, DecimalPattern pattern);
  // The general form "{0}": the shortest fixed-point text that reads back as the same float,
  // with the device's decimal separator.
  static std::string FormatGeneral(float value);

  // Every ',' of `text` becomes '.'.
  static std::string CommasToPoints(std::string text);
};

}  // namespace game

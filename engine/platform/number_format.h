#pragma once
// The device's number format: the character it writes between the whole and the fractional part
// of a number. Texts for players follow it; computations never do.

namespace engine {

class NumberFormat {
 public:
  // Default '.'; StaticState::ResetAll() restores it.
  static char decimalSeparator();
  static void SetDecimalSeparator(char separator);
};

}  // namespace engine

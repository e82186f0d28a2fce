/*
 * Holds one process-wide separator character and registers the reset that puts '.' back.
 */
#include "engine/platform/number_format.h"

#include "engine/core/static_state.h"

namespace engine {
namespace {

char gDecimalSeparator = '.';

// Initialised before any setter call, so the reset needs no first use.
[[maybe_unused]] const bool gRegistered = [] {
  StaticState::Register("engine.NumberFormat", [] { gDecimalSeparator = '.'; });
  return true;
}();

}  // namespace

char NumberFormat::decimalSeparator() { return gDecimalSeparator; }
void NumberFormat::SetDecimalSeparator(char separator) { gDecimalSeparator = separator; }

}  // namespace engine

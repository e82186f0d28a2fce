// Touch scripts (zelto play --input).
#include "engine/input/touch_script.h"
#include "fuzz_support.h"

// Hands the bytes to the touch-script parser; TouchScriptError counts as normal, while other
// exceptions escape.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  try {
    (void)engine::ParseTouchScript(fuzz::Text(data, size), "fuzz.txt");
  } catch (const engine::TouchScriptError&) {
  }
  return 0;
}

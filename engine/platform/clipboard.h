#pragma once
// The system clipboard. This platform has none a headless program can reach, so the text is kept
// in the process: copies from the console land here, and tests read them back. Thread-safe.
#include <string>
#include <string_view>

namespace engine {

class Clipboard {
 public:
  static void SetText(std::string_view text);
  [[nodiscard]] static std::string GetText();
};

}  // namespace engine

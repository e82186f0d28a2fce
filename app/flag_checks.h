#pragma once
// The checks of `zelto play`'s flags. Each returns why a value is refused, saying what the flag
// takes ("takes ..., not '...'"; the program names the flag before it), or "" when it is fine.
#include <string>

namespace app {

[[nodiscard]] std::string CheckSeconds(const std::string& text);
[[nodiscard]] std::string CheckSnapshotEvery(const std::string& text);
[[nodiscard]] std::string CheckSeed(const std::string& text);
[[nodiscard]] std::string CheckMap(const std::string& text);
[[nodiscard]] std::string CheckSize(const std::string& text);
[[nodiscard]] std::string CheckConnectTo(const std::string& text);
// Reads the file: it must hold at least one certificate.
[[nodiscard]] std::string CheckTrustCa(const std::string& file);

// Parses "WxH" (each 1..8192); false when it is not that.
[[nodiscard]] bool ParseSize(const std::string& text, int& width, int& height);

}  // namespace app

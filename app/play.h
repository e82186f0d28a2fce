#pragma once
#include <cstdint>
#include <optional>
#include <string>

namespace app {

struct PlayOptions {
  std::string content = "content";
  double seconds = 30.0;
  std::optional<uint32_t> seed;
  std::string dataDir;
  bool dev = false;
  bool realtime = false;
};

// Runs the game headless from scene 0; returns the process exit code.
int Play(const PlayOptions& options);

}  // namespace app

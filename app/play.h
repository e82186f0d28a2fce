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
  std::string input;  // touch script
  bool dev = false;
  bool realtime = false;
  std::string config;  // a local SDK configuration overlay, or none
  std::optional<int> map;  // the map entered once the level session is active
};

// Runs the game headless from scene 0; returns the process exit code.
int Play(const PlayOptions& options);

}  // namespace app

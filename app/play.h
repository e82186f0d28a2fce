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
  std::string snapshot;  // folder of pictures of the run, or none (nothing is drawn)
  double snapshotEvery = 1.0;
  int width = 0, height = 0;  // the screen's size; 0: the default
  std::string scene;  // the build-list scene to start from ("sdk_demo"); empty: scene 0
};

// Runs the game headless from scene 0 (or the named one); returns the process exit code.
int Play(const PlayOptions& options);

}  // namespace app

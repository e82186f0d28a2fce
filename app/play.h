#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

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
  std::string audioOut;  // a WAV file for the run's mix, or none
  std::optional<int> map;  // the map entered once the level session is active
  // Network routing for a run against a local service: a PEM file of authorities to trust in place
  // of the system's, and "HOST:PORT:ADDRESS:PORT" entries. TLS verification stays on.
  std::string trustCa;
  std::vector<std::string> connectTo;
  std::string scene;  // the build-list scene to start from ("sdk_demo"); empty: scene 0
};

// Runs the game headless from scene 0 (or the named one); returns the process exit code.
int Play(const PlayOptions& options);

}  // namespace app

#include "engine/core/data_folder.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <mutex>
#include <optional>
#include <string>
#include <system_error>

#include "engine/core/log.h"
#include "engine/core/static_state.h"

namespace engine {
namespace {

struct State {
  std::mutex mutex;
  std::optional<std::filesystem::path> chosen;  // unset: Default()
  bool created = false;
};

State& GetState() {
  static State* state = new State;
  return *state;
}

std::filesystem::path HomeFolder() {
  const char* home = std::getenv("HOME");
  if (home != nullptr && home[0] != '\0') return home;
  if (const passwd* entry = ::getpwuid(::getuid()); entry != nullptr && entry->pw_dir != nullptr) {
    return entry->pw_dir;
  }
  return std::filesystem::temp_directory_path();
}

[[maybe_unused]] const bool gRegistered = [] {
  StaticState::Register("engine.DataFolder", [] {
    State& state = GetState();
    std::lock_guard lock(state.mutex);
    state.chosen.reset();
    state.created = false;
  });
  return true;
}();

}  // namespace

std::filesystem::path DataFolder::Default() {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  if (xdg != nullptr && xdg[0] == '/') return std::filesystem::path(xdg) / "zelto";
  return HomeFolder() / ".local" / "share" / "zelto";
}

std::filesystem::path DataFolder::Path() {
  State& state = GetState();
  std::filesystem::path folder;
  std::error_code ec;
  {
    std::lock_guard lock(state.mutex);
    if (!state.chosen) state.chosen = Default();
    folder = *state.chosen;
    if (state.created) return folder;
    std::filesystem::create_directories(folder, ec);
    state.created = !ec;
  }
  if (ec) Debug::LogError("DataFolder: cannot create " + folder.string() + ": " + ec.message());
  return folder;
}

void DataFolder::Set(std::filesystem::path folder) {
  State& state = GetState();
  std::lock_guard lock(state.mutex);
  state.chosen = std::move(folder);
  state.created = false;
}

}  // namespace engine

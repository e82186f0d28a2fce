/*
 * Resolves the folder for persistent data, creates it on demand and probes whether it can be
 * written. Path(), CheckWritable() and Set() share one mutex-guarded State: the first two fill
 * `chosen` from Default() when it is unset, and only Path() records that the folder was made.
 * Set() and a static-state reset clear the flags, so the next Path() creates and sweeps again.
 * Logging and the write probe run after the lock is released.
 */
#include "engine/core/data_folder.h"

#include <fcntl.h>
#include <pwd.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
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
  bool failureLogged = false;  // a folder that cannot be made is reported once, not on every look-up
};

// Removes the temporary files "<name>.tmp-<pid>-<n>" that a write killed before its rename left
// (WriteFileAtomic). Runs once per folder, before this process writes there; a file of a process
// that still runs (another instance on the same folder) is left alone.
void RemoveStrayTemporaries(const std::filesystem::path& folder) {
  std::error_code ec;
  for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    // For "prefs.tmp-812-3" the rest is "812-3" and the pid 812. "prefs.tmp-812" has no second
    // number, so it is kept, as is a name with nothing before the mark.
    const size_t mark = name.rfind(".tmp-");
    if (mark == std::string::npos || mark == 0) continue;
    const std::string rest = name.substr(mark + 5);
    const size_t dash = rest.find('-');
    if (dash == std::string::npos || dash == 0 || dash + 1 == rest.size() ||
        rest.find_first_not_of("0123456789-") != std::string::npos || rest.find('-', dash + 1) != std::string::npos)
      continue;
    const long pid = std::strtol(rest.substr(0, dash).c_str(), nullptr, 10);
    // Signal 0 delivers nothing and only tests for existence; any error but ESRCH, such as EPERM,
    // counts as running. Our own pid does not: a file bearing it is taken as left by an earlier
    // process with the same number. The range check comes before the narrowing to pid_t, and keeps
    // 0 and negative values, which address process groups, away from kill().
    const bool alive = pid != long(::getpid()) && pid > 0 && pid <= INT32_MAX &&
                       (::kill(pid_t(pid), 0) == 0 || errno != ESRCH);
    std::error_code typeError;
    if (alive || !it->is_regular_file(typeError)) continue;
    std::error_code removeError;
    std::filesystem::remove(it->path(), removeError);
  }
}

// Allocated once and never deleted, so it stays usable while other statics are being destroyed.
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
    state.failureLogged = false;
  });
  return true;
}();

}  // namespace

std::filesystem::path DataFolder::Default() {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  // A relative value is ignored, since it would depend on the working directory.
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
    // The error code decides, not the return value: create_directories also returns false when the
    // folder already exists.
    state.created = !ec;
    if (state.created) RemoveStrayTemporaries(folder);
    // While creation fails, every call tries again, but only the first failure goes on to the log
    // line.
    if (ec && state.failureLogged) return folder;
    if (ec) state.failureLogged = true;
  }
  if (ec) Debug::LogError("DataFolder: cannot create " + folder.string() + ": " + ec.message());
  return folder;
}

// Leaves `created` untouched, so a later first Path() still does its own sweep.
FileResult DataFolder::CheckWritable() {
  std::filesystem::path folder;
  std::error_code ec;
  {
    State& state = GetState();
    std::lock_guard lock(state.mutex);
    if (!state.chosen) state.chosen = Default();
    folder = *state.chosen;
  }
  std::filesystem::create_directories(folder, ec);
  if (ec) return {false, "cannot make the folder " + folder.string() + ": " + ec.message()};
  // Named as a killed write's temporary file is, so a probe left by a kill is removed with those.
  const std::filesystem::path probe = folder / ("write-check.tmp-" + std::to_string(::getpid()) + "-0");
  const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd < 0) return {false, "cannot write in the folder " + folder.string() + ": " + std::generic_category().message(errno)};
  // fsync pushes the byte to the device, so an error the system would otherwise report late, such
  // as a full disk, shows here.
  const bool written = ::write(fd, "z", 1) == 1 && ::fsync(fd) == 0;
  // Saved at once, because close and unlink may overwrite errno.
  const int err = errno;
  ::close(fd);
  ::unlink(probe.c_str());
  if (!written) return {false, "cannot write in the folder " + folder.string() + ": " + std::generic_category().message(err)};
  return {true, {}};
}

void DataFolder::Set(std::filesystem::path folder) {
  State& state = GetState();
  std::lock_guard lock(state.mutex);
  state.chosen = std::move(folder);
  state.created = false;
  state.failureLogged = false;
}

}  // namespace engine

#pragma once
// Whole-file reads and writes for data and outputs: atomic saves, checked writes, bounded reads of
// regular files only, and setting an unreadable file aside.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

struct FileResult {
  bool ok;
  std::string error;  // empty when ok; otherwise names the path, the step and the system's reason
  explicit operator bool() const { return ok; }
};

// The most a data file (a save, the prefs) may hold, far above any real one: a larger file is refused
// when read, so that a damaged or planted one cannot take the memory and time of the start-up.
inline constexpr size_t kMaxDataFileBytes = 16 * 1024 * 1024;

// Writes `bytes` to `path` so that a crash or kill at any moment leaves either the old file or the
// new one, whole: writes a temporary "<name>.tmp-<pid>-<counter>" in the same folder, fsyncs it,
// renames it over the target and fsyncs the folder. Creates missing parent folders. On failure the
// temporary file is removed. A kill mid-write can leave a stray temporary file, never a torn target.
// More than `maxBytes` is refused before anything is written, so no file is made that its reader
// would refuse.
[[nodiscard]] FileResult WriteFileAtomic(const std::filesystem::path& path, std::string_view bytes,
                                         size_t maxBytes = SIZE_MAX);

// Writes `bytes` to `path` in place (made or emptied first; a link or a device is written through),
// checking every write and the close, so a full disk is reported, not left as a short file. For a
// run's outputs (pictures), where a torn file loses no progress.
[[nodiscard]] FileResult WriteFile(const std::filesystem::path& path, std::string_view bytes);

// Reads a whole regular file into `out` (left untouched on failure); the error says whether the
// file is missing, is not a regular file (a FIFO, a device, a folder: refused without blocking), is
// larger than `maxBytes` (refused before it is read, naming its size) or why it could not be read.
[[nodiscard]] FileResult ReadFile(const std::filesystem::path& path, std::string& out, size_t maxBytes = SIZE_MAX);

// What marks a file set aside: "<name>.corrupt-<seconds>[-n]".
inline constexpr std::string_view kAsideMark = ".corrupt-";

// Renames an unreadable file to "<name>.corrupt-<seconds>" beside it ("-2", "-3", ... when that
// copy exists already, so an earlier one is never overwritten) and sets `aside` to the new path.
[[nodiscard]] FileResult MoveAside(const std::filesystem::path& path, std::filesystem::path& aside);

}  // namespace engine

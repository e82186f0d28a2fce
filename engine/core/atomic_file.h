#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

struct FileResult {
  bool ok;
  std::string error;  // empty when ok; otherwise names the path, the step and the system's reason
  explicit operator bool() const { return ok; }
};

// Writes `bytes` to `path` so that a crash or kill at any moment leaves either the old file or the
// new one, whole: writes a temporary "<name>.tmp-<pid>-<counter>" in the same folder, fsyncs it,
// renames it over the target and fsyncs the folder. Creates missing parent folders. On failure the
// temporary file is removed. A kill mid-write can leave a stray temporary file, never a torn target.
[[nodiscard]] FileResult WriteFileAtomic(const std::filesystem::path& path, std::string_view bytes);

// Reads a whole regular file into `out` (left untouched on failure); the error says whether the
// file is missing, is not a regular file (a FIFO, a device, a folder: refused without blocking) or
// why it could not be read.
[[nodiscard]] FileResult ReadFile(const std::filesystem::path& path, std::string& out);

// What marks a file set aside: "<name>.corrupt-<seconds>[-n]".
inline constexpr std::string_view kAsideMark = ".corrupt-";

// Renames an unreadable file to "<name>.corrupt-<seconds>" beside it ("-2", "-3", ... when that
// copy exists already, so an earlier one is never overwritten) and sets `aside` to the new path.
[[nodiscard]] FileResult MoveAside(const std::filesystem::path& path, std::filesystem::path& aside);

}  // namespace engine

#pragma once
// Where persistent data lives: the folder in use, chosen once, made and checked on first use.

#include <filesystem>

#include "engine/core/atomic_file.h"

namespace engine {

// The folder persistent data (prefs, saves) lives in. Thread-safe.
class DataFolder {
 public:
  // The folder in use; created on first use after start-up or Set(), when the temporary files of
  // writes killed in an earlier run are removed from it. A creation failure is logged once as an
  // error and the path is still returned (the write that follows reports its own failure).
  static std::filesystem::path Path();
  // Makes the folder in use and writes a small file in it (removed again): the error says why
  // saves could not be kept there (a file or a device in its place, no permission, a full disk).
  [[nodiscard]] static FileResult CheckWritable();
  // Chooses the folder (--data-dir, or a test's temporary folder). Call before anything loads from
  // it: stores already loaded (PlayerPrefs) keep using the folder they loaded from.
  static void Set(std::filesystem::path folder);
  // $XDG_DATA_HOME/zelto when that is an absolute path, else $HOME/.local/share/zelto.
  static std::filesystem::path Default();
};

}  // namespace engine

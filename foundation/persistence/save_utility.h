#pragma once
// JSON save files "<name>.zelto" in the persistent data folder, and the two shared stores.
//
// Every write replaces the file atomically (engine::WriteFileAtomic), so a crash or kill leaves
// either the old file or the new one. Failures are logged ("SaveToDisk errored out: ...",
// "LoadFromDisk errored out: ...") and reported through the return value; nothing throws.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "foundation/persistence/save_data.h"

namespace zelto {

template <class T>
class ValueDatabase;

class SaveUtility {
 public:
  static constexpr const char* SAVE_FILE_EXTENSION = ".zelto";

  // The shared integer store "Integers" and flag store "_GlobalBool". Both are created (and load or
  // create their files) together, the first time either is used; they live for the run.
  static ValueDatabase<int>& IntegerDatabase();
  static ValueDatabase<bool>& BoolDatabase();

  // The persistent data folder joined with saveName + ".zelto".
  [[nodiscard]] static std::filesystem::path BuildPath(std::string_view saveName);

  // Writes `data` as compact JSON (indented inside the editor), replacing the whole file.
  // Returns false, after logging, when the file could not be written; the old file then stays.
  static bool SaveToDisk(std::string_view saveName, const SaveData& data);

  // The record read from the file; none when the file does not exist, is empty, or cannot be read or
  // parsed (the last two are logged). A leading byte-order mark is accepted.
  template <class T>
  [[nodiscard]] static std::optional<T> LoadFromDisk(std::string_view saveName) {
    static_assert(std::is_base_of_v<SaveData, T>);
    T data;
    if (LoadInto(saveName, data) != LoadStatus::Loaded) return std::nullopt;
    return data;
  }
  template <class T>
  static bool TryLoadFromDisk(std::string_view saveName, T& data) {
    auto loaded = LoadFromDisk<T>(saveName);
    if (!loaded) return false;
    data = std::move(*loaded);
    return true;
  }

  enum class LoadStatus { Loaded, Missing, Empty, Failed };
  // Reads the file into `data`, which is left in an unspecified state unless Loaded.
  static LoadStatus LoadInto(std::string_view saveName, SaveData& data);

  // Renames a file that failed to load to "<name>.zelto.corrupt-<unix seconds>" and logs where it
  // went, so that the empty store written next destroys nothing. False (logged) when it could not.
  static bool KeepAside(std::string_view saveName);

  // Deletes "<saveName>.zelto" if it exists.
  static void EraseData(std::string_view saveName);

  // Deletes every "*.zelto" file at the top of the data folder, and the copies KeepAside made
  // ("*.zelto.corrupt-*"), then empties the shared flag store and writes it again. Stores already in
  // memory keep their content until their next save.
  static void EraseAllData();
};

}  // namespace zelto

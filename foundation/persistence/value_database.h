#pragma once
// A named, string-keyed store of values of one type, kept whole in memory and saved as the JSON
// file "<name>.zelto" in the persistent data folder:
//
//   {"data":[{"value":3,"key":"tutorial_state"}]}
//
// Keys compare exactly (case-sensitive) and keep the order in which they were first stored;
// overwriting a key keeps its place; single keys are never removed. Instantiated for int and bool.
// Main thread only. Each name is used by one store at a time.
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "foundation/persistence/save_data.h"

namespace zelto {

template <class T>
class ValueDatabase {
 public:
  // One entry of the file: "value" first, then "key".
  struct DataPair : SaveData {
    T value{};
    std::string key;
    void WriteJson(nlohmann::ordered_json& out) const override;
    void ReadJson(const nlohmann::ordered_json& in) override;
  };

  // The file's record. Reading skips entries without a key (the map cannot hold them).
  struct SerializedData : SaveData {
    std::vector<DataPair> data;
    void WriteJson(nlohmann::ordered_json& out) const override;
    void ReadJson(const nlohmann::ordered_json& in) override;
  };

  // Loads the store from its file. With no file, an empty file or one that cannot be read or parsed,
  // the store starts empty and writes {"data":[]} at once; a file that failed to load is kept aside
  // first (SaveUtility::KeepAside), so no progress is destroyed.
  explicit ValueDatabase(std::string name);

  ValueDatabase(const ValueDatabase&) = delete;
  ValueDatabase& operator=(const ValueDatabase&) = delete;

  // When true, every Set rewrites the file. An owner that saves on its own turns it off.
  bool autoSave = true;

  // Adds or overwrites the key, then saves when autoSave is on.
  void Set(const std::string& key, T value);
  // The stored value, or defaultValue (which is not stored) when the key is absent.
  [[nodiscard]] T Get(const std::string& key, T defaultValue) const;
  [[nodiscard]] bool HasKey(const std::string& key) const;

  // Removes every entry and saves, whatever autoSave says. False when the write failed.
  bool ClearAndSave();
  // Rewrites the whole file from memory. False (logged) when the write failed; the content stays
  // in memory and HasUnsavedChanges() stays true, so a later save can try again.
  bool SaveToDisk();

  // True while a change (or the whole content, after a failed write) has not reached the file.
  [[nodiscard]] bool HasUnsavedChanges() const { return unsaved_; }
  [[nodiscard]] const std::string& fileName() const { return fileName_; }

 private:
  std::string fileName_;
  std::vector<std::pair<std::string, T>> entries_;  // first-insertion order
  std::unordered_map<std::string, size_t> index_;   // key -> position in entries_
  bool unsaved_ = false;

  void Store(const std::string& key, T value);
};

extern template class ValueDatabase<int>;
extern template class ValueDatabase<bool>;

}  // namespace zelto

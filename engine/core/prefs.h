#pragma once
// The preferences store: typed values in "prefs.json" in the data folder, written atomically.

#include <string>

namespace engine {

// Small typed key-value store persisted as DataFolder::Path()/"prefs.json":
//   {"key": {"type": "int"|"float"|"string", "value": ...}, ...}
// Loaded lazily on first access. A key holds one typed value: a getter for another type returns its
// default. Changes stay in memory until Save() or FlushIfDirty() writes them atomically.
// A corrupt or unreadable file is moved aside to "prefs.json.corrupt-<unix-seconds>" with a warning,
// and the store starts empty. A failed write keeps the changes pending so the next flush retries; the
// first failure in a row is logged as an error, and the save that finally succeeds logs a note. Thread-safe.
class PlayerPrefs {
 public:
  static void SetInt(const std::string& key, int value);
  static int GetInt(const std::string& key, int defaultValue = 0);
  static void SetFloat(const std::string& key, float value);  // round-trips exactly, NaN and infinities too
  static float GetFloat(const std::string& key, float defaultValue = 0.0f);
  static void SetString(const std::string& key, const std::string& value);
  static std::string GetString(const std::string& key, const std::string& defaultValue = "");
  static bool HasKey(const std::string& key);
  static void DeleteKey(const std::string& key);
  static void DeleteAll();
  static void Save();          // writes now if anything changed
  static void FlushIfDirty();  // the frame loop calls this at the end of each frame and on quit
};

}  // namespace engine

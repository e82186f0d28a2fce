/*
 * Keeps typed preferences in one process-wide map guarded by a mutex and mirrors it to a JSON
 * file. Getters, setters and deletes go through WithStore, which takes the lock, loads the file on
 * first use and runs a small callback on the store. Changes only mark the store dirty; Save then
 * writes the whole map back. Load and save messages are built under the lock but logged after its
 * release, because a log handler may itself use prefs and the mutex is not recursive.
 */
#include "engine/core/prefs.h"

#include <cmath>
#include <cstring>
#include <filesystem>
#include <limits>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <system_error>
#include <type_traits>
#include <variant>

#include "engine/core/atomic_file.h"
#include "engine/core/data_folder.h"
#include "engine/core/excerpt.h"
#include "engine/core/json_depth.h"
#include "engine/core/log.h"
#include "engine/core/static_state.h"

namespace engine {
namespace {

using Value = std::variant<int, float, std::string>;
using Json = nlohmann::json;

struct Store {
  std::mutex mutex;
  bool loaded = false;
  // True while values holds changes not yet written; cleared by a successful write, a load or a
  // reset.
  bool dirty = false;
  std::filesystem::path file;  // where it was loaded from; saves go back there
  std::map<std::string, Value> values;
  int failedWrites = 0;  // in a row; only the first is logged so a stuck disk does not log every frame
};

// Allocated once and never freed, so prefs stay usable while other statics are being destroyed at
// exit.
Store& GetStore() {
  static Store* store = new Store;
  return *store;
}

// Registers the reset during static initialisation. The reset drops unsaved changes and marks the
// store unloaded, so the next access reads the file again and looks up the folder afresh.
[[maybe_unused]] const bool gRegistered = [] {
  StaticState::Register("engine.PlayerPrefs", [] {
    Store& store = GetStore();
    std::lock_guard lock(store.mutex);
    store.loaded = false;
    store.dirty = false;
    store.file.clear();
    store.values.clear();
    store.failedWrites = 0;
  });
  return true;
}();

// JSON has no NaN or infinity; those are stored as strings.
Json FloatToJson(float value) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
  // A double holds every float exactly, so widening loses nothing.
  return static_cast<double>(value);
}

std::optional<float> FloatFromJson(const Json& json) {
  if (json.is_number()) {
    double d = json.get<double>();
    // A finite number beyond float range, such as 1e39, is refused, since casting it to float
    // would be undefined.
    if (std::isfinite(d) && std::fabs(d) > std::numeric_limits<float>::max()) return std::nullopt;
    return static_cast<float>(d);
  }
  if (json == "NaN") return std::numeric_limits<float>::quiet_NaN();
  if (json == "Infinity") return std::numeric_limits<float>::infinity();
  if (json == "-Infinity") return -std::numeric_limits<float>::infinity();
  return std::nullopt;
}

// Returns an empty string on success, else what is wrong with the document.
std::string Parse(const std::string& text, std::map<std::string, Value>& out) {
  // Checked before parsing, so overly nested text is turned away before a document is built from
  // it.
  if (std::string deep = JsonDepthProblem(text); !deep.empty()) return deep;
  // With exceptions switched off, a syntax error gives a discarded value instead of a throw.
  Json doc = Json::parse(text, nullptr, false);
  if (doc.is_discarded()) return "not valid JSON";
  if (!doc.is_object()) return "top level is not an object";
  for (const auto& [key, item] : doc.items()) {
    if (!item.is_object() || !item.contains("type") || !item.contains("value") || !item["type"].is_string()) {
      return "entry \"" + Excerpt(key) + "\" is not {\"type\": ..., \"value\": ...}";
    }
    const std::string type = item["type"].get<std::string>();
    const Json& value = item["value"];
    if (type == "int") {
      if (!value.is_number_integer()) return "entry \"" + Excerpt(key) + "\" is not an integer";
      // Large unsigned values must be caught before the signed read: 18446744073709551615 would
      // become -1 as int64_t and pass the range test below.
      if (value.is_number_unsigned() && value.get<uint64_t>() > uint64_t(std::numeric_limits<int>::max())) {
        return "entry \"" + Excerpt(key) + "\" is out of int range";
      }
      auto wide = value.get<int64_t>();
      if (wide < std::numeric_limits<int>::min() || wide > std::numeric_limits<int>::max()) {
        return "entry \"" + Excerpt(key) + "\" is out of int range";
      }
      out[key] = static_cast<int>(wide);
    } else if (type == "float") {
      std::optional<float> f = FloatFromJson(value);
      if (!f) return "entry \"" + Excerpt(key) + "\" is not a float";
      out[key] = *f;
    } else if (type == "string") {
      if (!value.is_string()) return "entry \"" + Excerpt(key) + "\" is not a string";
      out[key] = value.get<std::string>();
    } else {
      return "entry \"" + Excerpt(key) + "\" has unknown type \"" + Excerpt(type) + "\"";
    }
  }
  return {};
}

// The alternative held by the variant picks the type tag, giving the shape Parse expects: an int 3
// under "lives" becomes {"lives": {"type": "int", "value": 3}}.
std::string Serialize(const std::map<std::string, Value>& values) {
  Json doc = Json::object();
  for (const auto& [key, value] : values) {
    if (const int* i = std::get_if<int>(&value)) {
      doc[key] = {{"type", "int"}, {"value", *i}};
    } else if (const float* f = std::get_if<float>(&value)) {
      doc[key] = {{"type", "float"}, {"value", FloatToJson(*f)}};
    } else {
      doc[key] = {{"type", "string"}, {"value", std::get<std::string>(value)}};
    }
  }
  // Replace invalid UTF-8 rather than throw: a bad byte in one string must not block saving the rest.
  return doc.dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
}

// Moves a bad file out of the way without overwriting an earlier one. Returns the message to log.
std::string MovePrefsAside(const std::filesystem::path& file, const std::string& reason) {
  std::filesystem::path aside;
  const FileResult moved = engine::MoveAside(file, aside);
  std::string message = "PlayerPrefs: " + file.string() + " " + reason + "; ";
  if (!moved) {
    message += moved.error + ", it will be replaced on the next save";
  } else {
    message += "moved it to " + aside.string();
  }
  return message + "; starting with empty prefs";
}

// Loads on first access. Returns a warning to log once the lock is released (handlers may use prefs).
// `folder` is DataFolder::Path(), looked up before locking since that call may log.
std::string EnsureLoaded(Store& store, const std::filesystem::path& folder) {
  // The caller must hold the lock.
  if (store.loaded) return {};
  // Set before reading, so a file that fails to load is not tried again on every access.
  store.loaded = true;
  store.dirty = false;
  store.values.clear();
  store.file = folder / "prefs.json";

  std::error_code ec;
  auto status = std::filesystem::status(store.file, ec);
  // No file yet is a normal first run and gives no warning. Other status errors fall through, so
  // the read reports them.
  if (status.type() == std::filesystem::file_type::not_found) return {};

  std::string text;
  if (FileResult read = ReadFile(store.file, text, kMaxDataFileBytes); !read) {
    return MovePrefsAside(store.file, "is unreadable (" + read.error + ")");
  }
  std::map<std::string, Value> values;
  // Parse can fail after storing some entries, so it fills a local map, which replaces the store's
  // values only when the whole document is good.
  if (std::string problem = Parse(text, values); !problem.empty()) {
    return MovePrefsAside(store.file, "is corrupt (" + problem + ")");
  }
  store.values = std::move(values);
  return {};
}

// Holds the lock just long enough to look at the loaded flag. An empty result means the store was
// already loaded and no folder is needed.
std::filesystem::path FolderIfNotLoaded(Store& store) {
  {
    std::lock_guard lock(store.mutex);
    if (store.loaded) return {};
  }
  return DataFolder::Path();
}

// Runs fn on a loaded store with the lock held. fn must not call PlayerPrefs itself, as it would
// lock the same mutex twice.
template <typename Fn>
auto WithStore(Fn&& fn) {
  Store& store = GetStore();
  std::filesystem::path folder = FolderIfNotLoaded(store);
  std::string warning;
  if constexpr (std::is_void_v<decltype(fn(store))>) {
    {
      std::lock_guard lock(store.mutex);
      if (!store.loaded && folder.empty()) folder = DataFolder::Path();  // reset meanwhile; rare
      warning = EnsureLoaded(store, folder);
      fn(store);
    }
    if (!warning.empty()) Debug::LogWarning(warning);
  } else {
    // Carries the result out of the locked scope so the warning can be logged before returning,
    // without needing a default constructor.
    std::optional<decltype(fn(store))> result;
    {
      std::lock_guard lock(store.mutex);
      if (!store.loaded && folder.empty()) folder = DataFolder::Path();  // reset meanwhile; rare
      warning = EnsureLoaded(store, folder);
      result.emplace(fn(store));
    }
    if (!warning.empty()) Debug::LogWarning(warning);
    return std::move(*result);
  }
}

// Marks the store dirty only on a real change, so setting the same value every frame causes no
// writes. Putting an int 1 over a float 1.0 counts as a change because the key's type differs.
void Put(const std::string& key, Value value) {
  WithStore([&](Store& store) {
    auto it = store.values.find(key);
    if (it != store.values.end() && it->second.index() == value.index()) {
      // Compare bit patterns for floats so NaN and -0.0 count as set.
      if (const float* f = std::get_if<float>(&value)) {
        if (std::memcmp(f, &std::get<float>(it->second), sizeof(float)) == 0) return;
      } else if (it->second == value) {
        return;
      }
    }
    store.values[key] = std::move(value);
    store.dirty = true;
  });
}

// A missing key and a key of another type both give the default; nothing is converted. After
// SetInt("x", 3), GetFloat("x", 0.5f) returns 0.5.
template <typename T>
T Get(const std::string& key, const T& defaultValue) {
  return WithStore([&](Store& store) -> T {
    auto it = store.values.find(key);
    if (it == store.values.end()) return defaultValue;
    const T* value = std::get_if<T>(&it->second);
    return value != nullptr ? *value : defaultValue;
  });
}

}  // namespace

void PlayerPrefs::SetInt(const std::string& key, int value) { Put(key, value); }
int PlayerPrefs::GetInt(const std::string& key, int defaultValue) { return Get<int>(key, defaultValue); }
void PlayerPrefs::SetFloat(const std::string& key, float value) { Put(key, value); }
float PlayerPrefs::GetFloat(const std::string& key, float defaultValue) { return Get<float>(key, defaultValue); }
void PlayerPrefs::SetString(const std::string& key, const std::string& value) { Put(key, value); }
std::string PlayerPrefs::GetString(const std::string& key, const std::string& defaultValue) {
  return Get<std::string>(key, defaultValue);
}

bool PlayerPrefs::HasKey(const std::string& key) {
  return WithStore([&](Store& store) { return store.values.count(key) > 0; });
}

void PlayerPrefs::DeleteKey(const std::string& key) {
  WithStore([&](Store& store) {
    // Deleting an absent key changes nothing, so it causes no write.
    if (store.values.erase(key) > 0) store.dirty = true;
  });
}

void PlayerPrefs::DeleteAll() {
  WithStore([&](Store& store) {
    // Tested before the clear, which would hide whether there was anything to delete.
    if (!store.values.empty()) store.dirty = true;
    store.values.clear();
  });
}

void PlayerPrefs::Save() {
  Store& store = GetStore();
  std::string error;
  std::string recovered;
  {
    std::lock_guard lock(store.mutex);
    if (!store.loaded || !store.dirty) return;  // never loaded: nothing can have changed
    // Written with the lock held, so no other thread can change a value between serialising the
    // map and clearing the dirty flag.
    FileResult written = WriteFileAtomic(store.file, Serialize(store.values), kMaxDataFileBytes);
    if (written) {
      store.dirty = false;
      if (store.failedWrites > 0) {
        recovered = "PlayerPrefs: saved " + store.file.string() + " after " + std::to_string(store.failedWrites) +
                    " failed attempts";
      }
      store.failedWrites = 0;
    } else if (store.failedWrites++ == 0) {
      error = "PlayerPrefs: saving " + store.file.string() + " failed, will retry each flush: " + written.error;
    }
  }
  if (!error.empty()) Debug::LogError(error);
  if (!recovered.empty()) Debug::Log(recovered);
}

void PlayerPrefs::FlushIfDirty() { Save(); }

}  // namespace engine

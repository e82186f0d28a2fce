/*
 * Keeps each store in two structures at once, a vector holding entries in file order and a hash
 * index of positions into it, and converts both to and from a JSON record. Construction reads a
 * record and feeds its pairs through Store; saving rebuilds a record from the vector, so the file
 * always mirrors the whole store. Bad JSON content is reported by throwing from the ReadJson
 * methods, while a failed write comes back as false. The unsaved flag is raised by each change and
 * dropped by a successful write alone.
 */
#include "foundation/persistence/value_database.h"

#include <cmath>
#include <limits>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/core/excerpt.h"
#include "foundation/persistence/save_utility.h"

namespace zelto {
namespace {

using Json = nlohmann::ordered_json;

// Overload resolution on the type of the entry's value picks this version or the bool one. Input
// is refused rather than rounded: 3.0 is read as 3, while 3.5 throws.
void ReadValue(const Json& in, int& value) {
  // A whole number written with a fraction ("3.0", as some JSON writers do) is that number.
  if (in.is_number_float()) {
    const double d = in.get<double>();
    if (std::trunc(d) != d)
      throw std::runtime_error("\"value\" " + engine::JsonExcerpt(in) + " is not a whole number");
    // Converting an out-of-range double to int is undefined, so the range is checked first; both
    // int limits are exact as doubles. Infinity passes the whole-number test above and is caught
    // here, whereas NaN already failed there because it never equals itself.
    if (d < double(std::numeric_limits<int>::min()) || d > double(std::numeric_limits<int>::max()))
      throw std::runtime_error("\"value\" " + engine::JsonExcerpt(in) + " is outside the 32-bit range");
    value = int(d);
    return;
  }
  if (!in.is_number_integer())
    throw std::runtime_error("\"value\" must be a whole number, got " + std::string(in.type_name()));
  // Signed and unsigned storage are tested apart because a huge unsigned number read as int64_t
  // could turn negative and slip through. For instance 2147483647 is accepted and 2147483648
  // throws.
  if (in.is_number_unsigned() ? in.get<uint64_t>() > uint64_t(std::numeric_limits<int>::max())
                              : (in.get<int64_t>() < std::numeric_limits<int>::min() ||
                                 in.get<int64_t>() > std::numeric_limits<int>::max()))
    throw std::runtime_error("\"value\" " + engine::JsonExcerpt(in) + " is outside the 32-bit range");
  value = in.get<int>();
}

void ReadValue(const Json& in, bool& value) {
  if (!in.is_boolean()) throw std::runtime_error("\"value\" must be true or false, got " + std::string(in.type_name()));
  value = in.get<bool>();
}

}  // namespace

template <class T>
void ValueDatabase<T>::DataPair::WriteJson(Json& out) const {
  out["value"] = value;
  out["key"] = key;
}

template <class T>
void ValueDatabase<T>::DataPair::ReadJson(const Json& in) {
  if (!in.is_object()) throw std::runtime_error("an entry of \"data\" must be an object, got " + std::string(in.type_name()));
  // A missing or null value is no error: the pair keeps its initial 0 or false.
  if (auto it = in.find("value"); it != in.end() && !it->is_null()) ReadValue(*it, value);
  if (auto it = in.find("key"); it != in.end() && !it->is_null()) {
    if (!it->is_string()) throw std::runtime_error("\"key\" must be a string, got " + std::string(it->type_name()));
    key = it->get<std::string>();
  }
}

template <class T>
void ValueDatabase<T>::SerializedData::WriteJson(Json& out) const {
  Json list = Json::array();
  for (const DataPair& pair : data) {
    Json entry = Json::object();
    pair.WriteJson(entry);
    list.push_back(std::move(entry));
  }
  out["data"] = std::move(list);
}

template <class T>
void ValueDatabase<T>::SerializedData::ReadJson(const Json& in) {
  // Emptied before anything can return or throw, so a reused record never keeps old entries.
  data.clear();
  if (!in.is_object()) throw std::runtime_error("the file must hold a JSON object, got " + std::string(in.type_name()));
  auto it = in.find("data");
  if (it == in.end() || it->is_null()) return;
  if (!it->is_array()) throw std::runtime_error("\"data\" must be an array, got " + std::string(it->type_name()));
  data.reserve(it->size());
  for (const Json& entry : *it) {
    // Only objects lacking a usable key are skipped. An entry that is not an object goes on to
    // ReadJson, which throws and abandons the rest of the list. The contains test must come first,
    // since indexing a const JSON object with an absent key is undefined.
    if (entry.is_object() && (!entry.contains("key") || entry["key"].is_null())) continue;
    DataPair pair;
    pair.ReadJson(entry);
    data.push_back(std::move(pair));
  }
}

template <class T>
ValueDatabase<T>::ValueDatabase(std::string name) : fileName_(std::move(name)) {
  SerializedData record;
  switch (SaveUtility::LoadInto(fileName_, record)) {
    case SaveUtility::LoadStatus::Loaded:
      // Store rather than Set, so loading neither marks the store unsaved nor rewrites the file.
      // With duplicate keys the last value wins at the first position: a=1, b=2, a=3 loads as a=3,
      // b=2.
      for (DataPair& pair : record.data) Store(pair.key, pair.value);
      return;
    case SaveUtility::LoadStatus::Failed:
      // Has to happen before the save below, which writes under the same name.
      SaveUtility::KeepAside(fileName_);
      break;
    case SaveUtility::LoadStatus::Missing:
    case SaveUtility::LoadStatus::Empty:
      break;
  }
  unsaved_ = true;
  SaveToDisk();
}

template <class T>
void ValueDatabase<T>::Store(const std::string& key, T value) {
  if (auto it = index_.find(key); it != index_.end()) {
    entries_[it->second].second = value;
    return;
  }
  // The size before the append is the new entry's position, so a third key gets 2. Positions stay
  // valid because entries are only appended or all cleared together with the index.
  index_.emplace(key, entries_.size());
  entries_.emplace_back(key, value);
}

template <class T>
void ValueDatabase<T>::Set(const std::string& key, T value) {
  Store(key, value);
  unsaved_ = true;
  if (autoSave) SaveToDisk();
}

template <class T>
T ValueDatabase<T>::Get(const std::string& key, T defaultValue) const {
  auto it = index_.find(key);
  return it == index_.end() ? defaultValue : entries_[it->second].second;
}

template <class T>
bool ValueDatabase<T>::HasKey(const std::string& key) const {
  return index_.count(key) != 0;
}

template <class T>
bool ValueDatabase<T>::ClearAndSave() {
  entries_.clear();
  index_.clear();
  unsaved_ = true;
  return SaveToDisk();
}

template <class T>
bool ValueDatabase<T>::SaveToDisk() {
  SerializedData record;
  record.data.reserve(entries_.size());
  for (const auto& [key, value] : entries_) {
    DataPair pair;
    pair.key = key;
    pair.value = value;
    record.data.push_back(std::move(pair));
  }
  if (!SaveUtility::SaveToDisk(fileName_, record)) return false;
  unsaved_ = false;
  return true;
}

// The member templates are defined in this file, so another value type needs its own instantiation
// here, a matching extern line in the header and a ReadValue overload.
template class ValueDatabase<int>;
template class ValueDatabase<bool>;

}  // namespace zelto

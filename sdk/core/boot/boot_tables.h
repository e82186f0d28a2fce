#pragma once
// The boot's tables: the progress and description of each of its 20 progress events, and the
// duration of each of its 10 steps.
#include <cstdint>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace korval {

enum class LoadingDictionaryKey {
  InitializationStart,
  PrivacyStart,
  PrivacyGdprStart,
  PrivacyGdprEnd,
  PrivacyAttStart,
  PrivacyAttEnd,
  PrivacyEnd,
  SocialsStart,
  SocialsEnd,
  KorvalyticsStart,
  KorvalyticsEnd,
  RemoteConfigStart,
  RemoteConfigEnd,
  AnalyticsStart,
  AnalyticsEnd,
  AttributionStart,
  AttributionEnd,
  MediationStart,
  MediationEnd,
  InitializationEnd,
};

struct LoadingDictionaryValue {
  float Progress = 0;  // percent
  std::string Description;
};

enum class StopwatchDictionaryKey {
  Initialization,
  Privacy,
  PrivacyGdpr,
  PrivacyAtt,
  Socials,
  Korvalytics,
  RemoteConfig,
  Analytics,
  Attribution,
  Mediation,
};

struct StopwatchDictionaryValue {
  int64_t Duration = 0;  // milliseconds
};

// Rows in the order they were added; each key once.
template <class K, class V>
class KeyedTable {
 public:
  void Add(K key, V value) { rows_.emplace_back(key, std::move(value)); }
  [[nodiscard]] const V& at(K key) const { return const_cast<KeyedTable*>(this)->at(key); }
  V& at(K key) {
    for (auto& row : rows_)
      if (row.first == key) return row.second;
    throw std::out_of_range("KeyedTable: no row for key " + std::to_string(int(key)));
  }
  [[nodiscard]] size_t size() const { return rows_.size(); }
  [[nodiscard]] auto begin() const { return rows_.begin(); }
  [[nodiscard]] auto end() const { return rows_.end(); }

 private:
  std::vector<std::pair<K, V>> rows_;
};

using LoadingDictionary = KeyedTable<LoadingDictionaryKey, LoadingDictionaryValue>;
using StopwatchDictionary = KeyedTable<StopwatchDictionaryKey, StopwatchDictionaryValue>;

// The 20 rows, 5 to 100 in the order the events are raised.
LoadingDictionary MakeLoadingDictionary();
// The 10 rows, each at 0.
StopwatchDictionary MakeStopwatchDictionary();

}  // namespace korval

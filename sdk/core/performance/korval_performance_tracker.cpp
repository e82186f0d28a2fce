/*
 * Feeds frame times to a set of metrics and files their values in a map from time stamp to
 * snapshot. StartTracking installs the metrics, Update drives them and, for a Periodic tracker,
 * triggers the timed saves. Timed, manual and on-demand saves all end in Save, which alone adds to
 * the map and enforces its size limit.
 */
#include "sdk/core/performance/korval_performance_tracker.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "sdk/core/text/time_stamp.h"

namespace korval {

void KorvalPerformanceTracker::StartTracking(std::vector<std::unique_ptr<PerformanceMetricBase>> metrics,
                                             SaveDataType saveDataType, int saveInterval) {
  _saveDataType = saveDataType;
  _saveInterval = float(saveInterval);
  _activeMetrics = std::move(metrics);
  _trackingStartTime = std::floor(engine::Time::realtimeSinceStartup());
  if (_saveDataType == SaveDataType::Manual) SaveMetricsToDictionary();
}

// Both ends are rounded down before subtracting: a start at 10.9 s and a call at 12.1 s give 12 -
// 10 = 2.
int KorvalPerformanceTracker::GetTotalTrackingTime() const {
  return int(std::floor(engine::Time::realtimeSinceStartup()) - _trackingStartTime);
}

void KorvalPerformanceTracker::Update() {
  const float dt = engine::Time::deltaTime();
  // Metrics are updated in every save mode, and before the save below, so a snapshot includes the
  // current frame.
  for (auto& metric : _activeMetrics) metric->Update(dt);
  if (_saveDataType != SaveDataType::Periodic || !(_saveInterval > 0)) return;
  _elapsedSaveTime += dt;
  // The tolerance lets a sum of frame times that falls just short of the interval through rounding
  // still count. Since the timer goes back to zero, a long frame causes one snapshot, however many
  // intervals it spans.
  if (_elapsedSaveTime + kIntervalTolerance >= _saveInterval) {
    _elapsedSaveTime = 0;
    SaveMetricsToDictionary();
  }
}

void KorvalPerformanceTracker::SaveMetricsToDictionary() {
  // One stamp for all metrics keeps them in the same snapshot even if the second changes during
  // the loop.
  const std::string stamp = FormatTimeStamp(engine::WallClock::UtcNow());
  for (auto& metric : _activeMetrics) Save(*metric, stamp);
}

void KorvalPerformanceTracker::Save(PerformanceMetricBase& metric, const std::string& stamp) {
  auto it = _trackData.find(stamp);
  if (it == _trackData.end()) {
    it = _trackData.emplace(stamp, ValueMap{}).first;
    if (_trackData.size() > kMaxSnapshots) {
      if (!_droppedWarned) {
        engine::Debug::LogWarning("Tracker '" + id + "' keeps at most " + std::to_string(kMaxSnapshots) +
                                  " snapshots; dropping the oldest ones");
        _droppedWarned = true;
      }
      // The map is ordered by stamp, so its first entry is the oldest. The 3601st snapshot pushes
      // it out.
      _trackData.erase(_trackData.begin());
      // If the entry just added was the one erased, `it` is no longer valid and must not be used
      // below.
      if (_trackData.find(stamp) == _trackData.end()) return;  // the new one was the oldest (clock set back)
    }
  }
  if (it->second.Contains(metric.Key())) return;
  it->second.Set(std::string(metric.Key()), metric.GetValue());
}

// On-demand metrics can add a snapshot of their own here, so the result may hold an entry even
// right after ClearTrackedData.
std::vector<ValueMap> KorvalPerformanceTracker::GetTrackedData() {
  const std::string stamp = FormatTimeStamp(engine::WallClock::UtcNow());
  for (auto& metric : _activeMetrics)
    if (metric->CalculateOnGetValue()) Save(*metric, stamp);
  std::vector<ValueMap> out;
  out.reserve(_trackData.size());
  for (const auto& [when, snapshot] : _trackData) {
    out.push_back(snapshot);
    // Set on the copy only; stored snapshots carry no "CreatedAt".
    out.back().Set("CreatedAt", when);
  }
  return out;
}

std::string KorvalPerformanceTracker::ToString() const { return gameObject()->name() + " (KorvalPerformanceTracker)"; }

void RegisterPerformanceTypes() { engine::TypeRegistry::Add<KorvalPerformanceTracker>(); }

}  // namespace korval

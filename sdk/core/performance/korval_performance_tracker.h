#pragma once
// A named performance tracker: samples its metrics every frame and keeps time-stamped snapshots,
// one per wall-clock second (UTC, "yyyy-MM-dd HH:mm:ss"). Made by KorvalPerformanceTrackerFactory.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "sdk/core/performance/performance_metric_base.h"
#include "sdk/core/performance/tracking_types.h"
#include "sdk/core/value/value.h"

namespace korval {

class KorvalPerformanceTracker : public engine::Behaviour {
  ENGINE_OBJECT(KorvalPerformanceTracker, engine::Behaviour)
 public:
  // A tracker keeps at most this many snapshots (an hour at one a second); older ones are dropped.
  static constexpr size_t kMaxSnapshots = 3600;

  std::string id;
  TrackingType type = TrackingType::Fps;

  // Takes over `metrics` (replacing the active ones); `saveInterval` in seconds. A Manual tracker
  // takes one snapshot at once. Stored snapshots remain.
  void StartTracking(std::vector<std::unique_ptr<PerformanceMetricBase>> metrics, SaveDataType saveDataType,
                     int saveInterval);
  // Takes a snapshot now: each metric's value joins the current second's snapshot unless that
  // snapshot already holds it (within one second the first value of a metric stays).
  void SaveMetricsToDictionary();
  // Saves the on-demand metrics, then returns copies of the snapshots in time order, each with a
  // last entry "CreatedAt" holding its stamp.
  [[nodiscard]] std::vector<ValueMap> GetTrackedData();
  void ClearTrackedData() { _trackData.clear(); }
  [[nodiscard]] size_t SnapshotCount() const { return _trackData.size(); }
  // Whole seconds of real time since tracking began.
  [[nodiscard]] int GetTotalTrackingTime() const;

  // "<object name> (KorvalPerformanceTracker)".
  [[nodiscard]] std::string ToString() const;

  void Update() override;

 private:
  void Save(PerformanceMetricBase& metric, const std::string& stamp);

  SaveDataType _saveDataType = SaveDataType::Periodic;
  float _saveInterval = 1;
  float _elapsedSaveTime = 0;
  float _trackingStartTime = 0;  // whole seconds of real time since start-up when tracking began
  std::map<std::string, ValueMap> _trackData;  // the stamp's text order is time order
  std::vector<std::unique_ptr<PerformanceMetricBase>> _activeMetrics;
  bool _droppedWarned = false;
};

// Registers the tracker type. Call once at start-up.
void RegisterPerformanceTypes();

}  // namespace korval

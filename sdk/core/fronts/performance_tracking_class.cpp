/*
 * Controls trackers by id on top of the factory, which owns the id lookup. A tracker is started,
 * optionally read or told to take a snapshot, and then ended, and the front keeps no tracker
 * pointer between calls. Data reaches the performance handlers on two paths: at the end, and on a
 * read with cleanup.
 */
#include "sdk/core/fronts/performance_tracking_class.h"

#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "sdk/core/facade/korval.h"
#include "sdk/core/performance/korval_performance_tracker_factory.h"

namespace korval {

using engine::Debug;
using Factory = KorvalPerformanceTrackerFactory;

void PerformanceTrackingClass::PerformanceTrackingStart(const std::string& trackerId, TrackingType type,
                                                        SaveDataType saveDataType, int saveInterval) {
  if (engine::Application::isEditor()) return;
  Debug::Log(_debugName + ".ANALYTICS_PerformanceTrackingStart start for " + trackerId);
  // The tracker object becomes a child of the facade's object.
  Factory::CreateTracker(Korval::Instance()->gameObject(), trackerId, type, saveDataType, saveInterval);
  Debug::Log(_debugName + ".ANALYTICS_PerformanceTrackingStart end for " + trackerId);
}

void PerformanceTrackingClass::PerformanceTrackingEnd(const std::string& trackerId) {
  if (engine::Application::isEditor()) return;
  Debug::Log(_debugName + ".ANALYTICS_PerformanceTrackingEnd start for " + trackerId);
  if (KorvalPerformanceTracker* tracker = Factory::GetTracker(trackerId)) {
    const std::string typeName(TrackingTypeName(tracker->type));
    // The snapshots are copies and must be taken before DestroyTracker. The read itself also saves
    // the on-demand metrics, so their final values are included.
    const std::vector<ValueMap> data = tracker->GetTrackedData();
    Korval::ActionAnalyticsPerformance.Invoke(typeName, trackerId, data);
    // Frees the id, so a later start with it makes a new tracker with an empty store.
    Factory::DestroyTracker(trackerId);
  }
  Debug::Log(_debugName + ".ANALYTICS_PerformanceTrackingEnd end for " + trackerId);
}

// Without cleanup this is a plain read that no handler hears of, and the same snapshots come back
// on the next read. With cleanup each stored snapshot is handed over once, because the store is
// emptied after the dispatch; a later End then reports only what was gathered since.
std::vector<ValueMap> PerformanceTrackingClass::PerformanceTrackingGetData(const std::string& trackerId, bool cleanup) {
  std::vector<ValueMap> result;
  if (engine::Application::isEditor()) return result;
  Debug::Log(_debugName + ".ANALYTICS_PerformanceTrackingGet start for " + trackerId);
  if (KorvalPerformanceTracker* tracker = Factory::GetTracker(trackerId)) {
    result = tracker->GetTrackedData();
    if (cleanup) {
      Korval::ActionAnalyticsPerformance.Invoke(std::string(TrackingTypeName(tracker->type)), trackerId, result);
      tracker->ClearTrackedData();
    }
  } else {
    Debug::Log(_debugName + ".ANALYTICS_PerformanceTrackingGet: " + trackerId + " does not exist");
  }
  Debug::Log(_debugName + ".ANALYTICS_PerformanceTrackingGet end for " + trackerId);
  return result;
}

void PerformanceTrackingClass::SaveMetrics(const std::string& trackerId) {
  if (engine::Application::isEditor()) return;
  if (KorvalPerformanceTracker* tracker = Factory::GetTracker(trackerId)) tracker->SaveMetricsToDictionary();
}

}  // namespace korval

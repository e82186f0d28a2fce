#pragma once
// The facade's performance-tracking front: starts, reads and stops trackers under the facade's
// object and hands their snapshots to Korval::ActionAnalyticsPerformance. Does nothing in the editor.
#include <string>
#include <vector>

#include "sdk/core/performance/tracking_types.h"
#include "sdk/core/value/value.h"

namespace korval {

class PerformanceTrackingClass {
 public:
  explicit PerformanceTrackingClass(std::string debugName) : _debugName(std::move(debugName)) {}

  // An id that already has a live tracker keeps it (the factory warns).
  void PerformanceTrackingStart(const std::string& trackerId, TrackingType type, SaveDataType saveDataType,
                                int saveInterval);
  // Hands the tracker's snapshots to the performance handlers, then destroys it. An unknown id
  // only writes the start and end lines.
  void PerformanceTrackingEnd(const std::string& trackerId);
  // The tracker's snapshots (empty for an unknown id, and in the editor). With `cleanup`, the
  // performance handlers get them and the tracker's store is emptied; the tracker keeps running.
  [[nodiscard]] std::vector<ValueMap> PerformanceTrackingGetData(const std::string& trackerId, bool cleanup);
  // Takes one snapshot now; nothing for an unknown id.
  void SaveMetrics(const std::string& trackerId);

 private:
  std::string _debugName;
};

}  // namespace korval

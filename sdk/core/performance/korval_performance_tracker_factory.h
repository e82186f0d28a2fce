#pragma once
// Makes, finds and destroys performance trackers by id. The registry lives for the run.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "sdk/core/performance/korval_performance_tracker.h"

namespace engine {
class GameObject;
}

namespace korval {

class KorvalPerformanceTrackerFactory {
 public:
  // A new tracker on its own object "Tracker_<type>_<id>" under `parent` (none: a root object),
  // tracking the kind's metric set. An id whose tracker still exists gets that tracker, unchanged,
  // with a warning; an id whose tracker was destroyed by other means gets a new one.
  static KorvalPerformanceTracker* CreateTracker(engine::GameObject* parent, const std::string& id, TrackingType type,
                                                 SaveDataType saveDataType, int saveInterval);
  // The live tracker of the id, or null.
  [[nodiscard]] static KorvalPerformanceTracker* GetTracker(const std::string& id);
  // Destroys the tracker's object (at the end of the frame) and forgets the id; an unknown id
  // logs a warning.
  static void DestroyTracker(const std::string& id);

  // The metrics a tracker of this kind samples; `interval` in seconds.
  [[nodiscard]] static std::vector<std::unique_ptr<PerformanceMetricBase>> MetricsFor(TrackingType type,
                                                                                     SaveDataType saveDataType,
                                                                                     float interval);

 private:
  static std::map<std::string, engine::Ref<KorvalPerformanceTracker>>& Trackers();
};

}  // namespace korval

/*
 * Creates, finds and destroys trackers by id through one shared registry. Each tracker gets its
 * own game object, and the registry holds only a reference to the component, so an entry can
 * outlive its tracker when the object is destroyed elsewhere. Create and destroy therefore test
 * the reference as well as the entry. CreateTracker picks the metrics through MetricsFor and hands
 * them to the tracker, which owns them from then on.
 */
#include "sdk/core/performance/korval_performance_tracker_factory.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/static_state.h"
#include "sdk/core/performance/metrics/battery_metrics.h"
#include "sdk/core/performance/metrics/frame_metrics.h"
#include "sdk/core/performance/metrics/system_metrics.h"
#include "sdk/core/text/number_text.h"

namespace korval {

std::map<std::string, engine::Ref<KorvalPerformanceTracker>>& KorvalPerformanceTrackerFactory::Trackers() {
  // Built on first use and deliberately never deleted, so the reset callback's pointer stays valid
  // until the process ends. A reset empties the map but does not destroy tracker objects itself.
  static auto* trackers = [] {
    auto* t = new std::map<std::string, engine::Ref<KorvalPerformanceTracker>>;
    engine::StaticState::Register("korval.KorvalPerformanceTrackerFactory", [t] { t->clear(); });
    return t;
  }();
  return *trackers;
}

// The average frame rate gets the same two flags in every save mode, while the flags of the other
// metrics follow `periodic`. Example: Fps with Manual gives AverageFPSMetric(false, true,
// interval) and CurrentFPSMetric(false, false, interval). A type outside the three cases gives an
// empty list, and such a tracker stores no snapshots.
std::vector<std::unique_ptr<PerformanceMetricBase>> KorvalPerformanceTrackerFactory::MetricsFor(
    TrackingType type, SaveDataType saveDataType, float interval) {
  const bool periodic = saveDataType == SaveDataType::Periodic;
  std::vector<std::unique_ptr<PerformanceMetricBase>> metrics;
  switch (type) {
    case TrackingType::Fps:
      metrics.push_back(std::make_unique<AverageFPSMetric>(false, true, interval));
      metrics.push_back(std::make_unique<CurrentFPSMetric>(periodic, false, interval));
      break;
    case TrackingType::Battery:
      metrics.push_back(std::make_unique<BatteryLevel>(periodic, false, interval));
      metrics.push_back(std::make_unique<BatteryStatusMetric>(periodic, false, interval));
      break;
    case TrackingType::System:
      metrics.push_back(std::make_unique<GarbageCollectionMetric>(periodic, false, interval));
      metrics.push_back(std::make_unique<MemoryUsageMetric>(periodic, false, interval));
      break;
  }
  return metrics;
}

KorvalPerformanceTracker* KorvalPerformanceTrackerFactory::CreateTracker(engine::GameObject* parent,
                                                                         const std::string& id, TrackingType type,
                                                                         SaveDataType saveDataType, int saveInterval) {
  auto& trackers = Trackers();
  // For a live tracker the new type, save mode, interval and parent are ignored. An entry whose
  // tracker is gone does not count as existing and is overwritten below.
  if (auto it = trackers.find(id); it != trackers.end() && it->second) {
    engine::Debug::LogWarning(FormatIndexed("Tracker with ID '{0}' already exists. : {1}", {id, it->second->ToString()}));
    return it->second.Get();
  }
  auto* go = engine::GameObject::Create("Tracker_" + std::string(TrackingTypeName(type)) + "_" + id);
  auto* tracker = go->AddComponent<KorvalPerformanceTracker>();
  // The id is set before StartTracking because a Manual tracker saves at once, and Save uses the
  // id in its warning.
  tracker->id = id;
  tracker->type = type;
  tracker->StartTracking(MetricsFor(type, saveDataType, float(saveInterval)), saveDataType, saveInterval);
  // Without a parent the object stays where Create put it.
  if (parent) go->transform()->SetParent(parent->transform());
  trackers[id] = tracker;
  return tracker;
}

KorvalPerformanceTracker* KorvalPerformanceTrackerFactory::GetTracker(const std::string& id) {
  auto& trackers = Trackers();
  // Looks up with find, since operator[] would add an empty entry for an unknown id.
  auto it = trackers.find(id);
  return it == trackers.end() ? nullptr : it->second.Get();
}

void KorvalPerformanceTrackerFactory::DestroyTracker(const std::string& id) {
  auto& trackers = Trackers();
  auto it = trackers.find(id);
  if (it == trackers.end()) {
    engine::Debug::LogWarning("Tracker with ID '" + id + "' does not exist.");
    return;
  }
  // The whole game object goes, as it was made for this tracker alone. The entry is erased even if
  // the tracker was already gone, so the id is free again in either case.
  if (it->second) engine::Object::Destroy(it->second->gameObject());
  trackers.erase(it);
}

}  // namespace korval

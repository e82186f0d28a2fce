/*
 * Reads the device's battery state into the metrics' cached values, each reading replacing the
 * last.
 */
#include "sdk/core/performance/metrics/battery_metrics.h"

#include "engine/platform/device_info.h"

namespace korval {

void BatteryLevel::Calculate() {
  _batteryLevel = engine::DeviceInfo::Current().batteryLevel();
  // A level of 0.25 is cached as 25; without a level, the empty value replaces any earlier charge.
  if (_batteryLevel)
    UpdateCache(*_batteryLevel * 100.0f);
  else
    UpdateCache(std::monostate{});
}

void BatteryStatusMetric::Calculate() {
  _batteryStatus = engine::BatteryStatusName(engine::DeviceInfo::Current().batteryStatus());
  UpdateCache(_batteryStatus);
}

}  // namespace korval

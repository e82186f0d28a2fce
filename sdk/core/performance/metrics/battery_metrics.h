#pragma once
// Metrics of the device's battery (engine::DeviceInfo).
#include <optional>
#include <string>

#include "sdk/core/performance/performance_metric_base.h"

namespace korval {

// Charge in percent (0 to 100); empty when the device reports no battery.
class BatteryLevel final : public PerformanceMetricBase {
 public:
  BatteryLevel(bool periodic, bool frameBased, float interval) : PerformanceMetricBase(periodic, frameBased, interval) {}
  [[nodiscard]] std::string_view Key() const override { return "BatteryLevel"; }

 protected:
  void Calculate() override;

 private:
  std::optional<float> _batteryLevel;  // 0 to 1
};

// "Unknown", "Charging", "Discharging", "NotCharging" or "Full".
class BatteryStatusMetric final : public PerformanceMetricBase {
 public:
  BatteryStatusMetric(bool periodic, bool frameBased, float interval)
      : PerformanceMetricBase(periodic, frameBased, interval) {}
  [[nodiscard]] std::string_view Key() const override { return "BatteryStatus"; }

 protected:
  void Calculate() override;

 private:
  std::string _batteryStatus;
};

}  // namespace korval

#pragma once
// This machine's device facts, read from Linux: /sys/class/power_supply for the battery,
// /proc/self/statm for memory, the process CPU clock and the online processor count.
#include <filesystem>

#include "engine/platform/device_info.h"

namespace engine {

class LinuxDeviceInfo final : public DeviceInfo {
 public:
  // `powerSupplyRoot` is the folder of power-supply entries (a test may point it elsewhere).
  explicit LinuxDeviceInfo(std::filesystem::path powerSupplyRoot = "/sys/class/power_supply");

  [[nodiscard]] std::optional<float> batteryLevel() const override;
  [[nodiscard]] BatteryStatus batteryStatus() const override;
  [[nodiscard]] int processorCount() const override;
  [[nodiscard]] int64_t allocatedMemoryBytes() const override;
  [[nodiscard]] std::chrono::nanoseconds processorTime() const override;
  [[nodiscard]] int collectionCount(int generation) const override;

 private:
  // The first entry whose "type" reads "Battery", or an empty path.
  [[nodiscard]] std::filesystem::path FindBattery() const;
  std::filesystem::path powerSupplyRoot_;
};

}  // namespace engine

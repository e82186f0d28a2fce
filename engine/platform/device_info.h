#pragma once
// Facts about the device the game runs on: battery, processors, memory and processor time of this
// process. Current() is this machine's unless a test (or a tool) puts a fixed device in its place.
#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>

namespace engine {

enum class BatteryStatus { Unknown, Charging, Discharging, NotCharging, Full };

// "Unknown", "Charging", "Discharging", "NotCharging", "Full".
const char* BatteryStatusName(BatteryStatus status);

class DeviceInfo {
 public:
  virtual ~DeviceInfo() = default;

  // Charge between 0 and 1; none when the device reports no battery.
  [[nodiscard]] virtual std::optional<float> batteryLevel() const = 0;
  // Unknown when the device reports no battery.
  [[nodiscard]] virtual BatteryStatus batteryStatus() const = 0;
  // Processors available to the process; at least 1.
  [[nodiscard]] virtual int processorCount() const = 0;
  // Memory the process holds, in bytes.
  [[nodiscard]] virtual int64_t allocatedMemoryBytes() const = 0;
  // Processor time the process has used since it started.
  [[nodiscard]] virtual std::chrono::nanoseconds processorTime() const = 0;
  // Garbage collections of a generation (0..2) since start. Native code has no collector: 0.
  [[nodiscard]] virtual int collectionCount(int generation) const = 0;

  // The device in use. The reference stays valid until the next Override.
  [[nodiscard]] static const DeviceInfo& Current();
  // Puts `device` in place of this machine; null restores this machine. StaticState::ResetAll()
  // restores it too. Main thread.
  static void Override(std::shared_ptr<const DeviceInfo> device);
};

}  // namespace engine

/*
 * Chooses between an override kept in a shared pointer and a machine object built on first use.
 * Current() looks at the slot on every call, so a new override or a reset shows at the next call.
 */
#include "engine/platform/device_info.h"

#include "engine/core/static_state.h"
#include "engine/platform/linux_device_info.h"

namespace engine {
namespace {

std::shared_ptr<const DeviceInfo>& OverrideSlot() {
  static std::shared_ptr<const DeviceInfo> device;
  return device;
}

const DeviceInfo& ThisMachine() {
  static const LinuxDeviceInfo machine;
  return machine;
}

}  // namespace

const char* BatteryStatusName(BatteryStatus status) {
  switch (status) {
    case BatteryStatus::Charging: return "Charging";
    case BatteryStatus::Discharging: return "Discharging";
    case BatteryStatus::NotCharging: return "NotCharging";
    case BatteryStatus::Full: return "Full";
    // Leaves the switch for the shared return, which also serves values outside the enum.
    case BatteryStatus::Unknown: break;
  }
  return "Unknown";
}

const DeviceInfo& DeviceInfo::Current() {
  const auto& device = OverrideSlot();
  return device ? *device : ThisMachine();
}

void DeviceInfo::Override(std::shared_ptr<const DeviceInfo> device) {
  // A static initializer runs once, so repeated overrides register a single reset.
  static const bool registered = [] {
    StaticState::Register("engine.DeviceInfo", [] { OverrideSlot().reset(); });
    return true;
  }();
  (void)registered;
  OverrideSlot() = std::move(device);
}

}  // namespace engine

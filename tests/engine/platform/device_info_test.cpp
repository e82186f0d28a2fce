/*
 * Checks what the engine reports about the machine it runs on: battery, processors, memory and
 * processor time. Battery tests write small text files under a fresh temporary folder and build a
 * LinuxDeviceInfo on that root, so their results do not depend on the host. Processor, memory and
 * time readings come from the real host and can only be checked by bounds. The last test replaces
 * the process-wide device and relies on the static-state reset to remove it again.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>

#include "engine/core/static_state.h"
#include "engine/platform/device_info.h"
#include "engine/platform/linux_device_info.h"

namespace engine {
namespace {

// A power-supply folder laid out as /sys/class/power_supply is.
class PowerSupplies : public ::testing::Test {
 protected:
  // The random suffix keeps test processes that run at the same time from sharing a folder, which
  // matters because TearDown deletes the whole tree.
  void SetUp() override {
    root = std::filesystem::temp_directory_path() / ("zelto-power-" + std::to_string(std::random_device{}()));
    std::filesystem::create_directories(root);
  }
  void TearDown() override { std::filesystem::remove_all(root); }
  // An empty capacity or status writes no file at all, so a mains supply can be modelled without
  // them. The type file is always written, and each text ends in a newline that the reader has to
  // tolerate.
  void Supply(const std::string& name, const std::string& type, const std::string& capacity = "",
              const std::string& status = "") {
    const auto dir = root / name;
    std::filesystem::create_directories(dir);
    std::ofstream(dir / "type") << type << "\n";
    if (!capacity.empty()) std::ofstream(dir / "capacity") << capacity << "\n";
    if (!status.empty()) std::ofstream(dir / "status") << status << "\n";
  }
  std::filesystem::path root;
};

// Covers two ways of having no battery: a folder holding only a mains supply, and a folder that
// does not exist. Both must give plain answers and not an error.
TEST_F(PowerSupplies, WithoutABatteryTheLevelIsNoneAndTheStatusUnknown) {
  Supply("AC", "Mains");
  LinuxDeviceInfo device(root);
  EXPECT_EQ(device.batteryLevel(), std::nullopt);
  EXPECT_EQ(device.batteryStatus(), BatteryStatus::Unknown);
  EXPECT_EQ(LinuxDeviceInfo(root / "missing").batteryStatus(), BatteryStatus::Unknown);
}

// The mains supply beside the battery makes the reader choose by the type file. The percentage
// becomes a fraction, so 73 is reported as 0.73.
TEST_F(PowerSupplies, ReadsTheBatterysCapacityAndStatus) {
  Supply("AC", "Mains");
  Supply("BAT0", "Battery", "73", "Not charging");
  LinuxDeviceInfo device(root);
  // Stops the test here if there is no level, since dereferencing an empty optional below would be
  // undefined.
  ASSERT_TRUE(device.batteryLevel());
  EXPECT_FLOAT_EQ(*device.batteryLevel(), 0.73f);
  EXPECT_EQ(device.batteryStatus(), BatteryStatus::NotCharging);
}

struct StatusCase {
  const char* text;
  BatteryStatus status;
};

class StatusTexts : public PowerSupplies, public ::testing::WithParamInterface<StatusCase> {};

TEST_P(StatusTexts, MapToTheirStatus) {
  Supply("BAT1", "Battery", "100", GetParam().text);
  EXPECT_EQ(LinuxDeviceInfo(root).batteryStatus(), GetParam().status);
}

// The last case uses a text the mapping does not know, which must fall back to Unknown.
INSTANTIATE_TEST_SUITE_P(Sysfs, StatusTexts,
                         ::testing::Values(StatusCase{"Charging", BatteryStatus::Charging},
                                           StatusCase{"Discharging", BatteryStatus::Discharging},
                                           StatusCase{"Not charging", BatteryStatus::NotCharging},
                                           StatusCase{"Full", BatteryStatus::Full},
                                           StatusCase{"Unknown", BatteryStatus::Unknown},
                                           StatusCase{"Something new", BatteryStatus::Unknown}));

// Text that is not a number gives no level, which callers can tell apart from an empty battery at
// 0.
TEST_F(PowerSupplies, AnUnreadableCapacityIsNoLevel) {
  Supply("BAT0", "Battery", "lots", "Full");
  EXPECT_EQ(LinuxDeviceInfo(root).batteryLevel(), std::nullopt);
}

TEST(ThisMachine, ReportsItsProcessorsMemoryAndProcessorTime) {
  const LinuxDeviceInfo device;
  EXPECT_GE(device.processorCount(), 1);
  EXPECT_GT(device.allocatedMemoryBytes(), 0);
  const auto before = device.processorTime();
  // The volatile sink keeps the compiler from dropping the loop, so processor time really is spent
  // between the two readings.
  volatile double sink = 0;
  for (int i = 0; i < 2000000; ++i) sink = sink + i * 0.5;
  EXPECT_GT(device.processorTime(), before);
  EXPECT_EQ(device.collectionCount(0), 0);
}

TEST(BatteryStatusName, NamesEveryStatus) {
  EXPECT_STREQ(BatteryStatusName(BatteryStatus::Unknown), "Unknown");
  EXPECT_STREQ(BatteryStatusName(BatteryStatus::Charging), "Charging");
  EXPECT_STREQ(BatteryStatusName(BatteryStatus::Discharging), "Discharging");
  EXPECT_STREQ(BatteryStatusName(BatteryStatus::NotCharging), "NotCharging");
  EXPECT_STREQ(BatteryStatusName(BatteryStatus::Full), "Full");
}

class FixedDevice final : public DeviceInfo {
 public:
  std::optional<float> batteryLevel() const override { return 0.5f; }
  BatteryStatus batteryStatus() const override { return BatteryStatus::Full; }
  int processorCount() const override { return 2; }
  int64_t allocatedMemoryBytes() const override { return 1; }
  std::chrono::nanoseconds processorTime() const override { return {}; }
  int collectionCount(int) const override { return 0; }
};

TEST(DeviceInfoOverride, StandsInUntilTheStaticStateIsReset) {
  DeviceInfo::Override(std::make_shared<FixedDevice>());
  EXPECT_EQ(DeviceInfo::Current().processorCount(), 2);
  StaticState::ResetAll();
  // Checks the type and not the processor count, because the real machine may have two processors
  // as well.
  EXPECT_EQ(dynamic_cast<const FixedDevice*>(&DeviceInfo::Current()), nullptr);
}

}  // namespace
}  // namespace engine

/*
 * Checks how a description of the machine is put together from Linux system files, and how a test
 * can replace it. The fixture writes those files below a temporary root, which ReadLinux takes in
 * place of "/", together with a locale string. The final test works on the process-wide
 * description instead and needs the static-state reset to undo its override.
 */
#include "engine/platform/system_info.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "engine/core/static_state.h"

namespace engine {
namespace {

// A machine's files laid out below a folder as they are below "/".
class FakeMachine : public ::testing::Test {
 protected:
  // Only picks the path. The folder appears with the first File call, so a test that writes
  // nothing runs against a missing root, which remove_all accepts.
  void SetUp() override {
    root = std::filesystem::temp_directory_path() / ("zelto-machine-" + std::to_string(std::random_device{}()));
  }
  void TearDown() override { std::filesystem::remove_all(root); }
  // The path must be relative: joining an absolute one would discard the root and write to the
  // real system.
  void File(const std::string& path, const std::string& text) {
    std::filesystem::create_directories((root / path).parent_path());
    std::ofstream(root / path) << text;
  }
  std::filesystem::path root;
};

TEST_F(FakeMachine, ReadsTheDescriptionFromTheMachinesFiles) {
  File("etc/machine-id", "0123456789abcdef0123456789abcdef\n");
  File("etc/os-release", "NAME=\"Debian GNU/Linux\"\nPRETTY_NAME=\"Debian GNU/Linux 12 (bookworm)\"\n");
  File("proc/sys/kernel/osrelease", "6.1.0-18-amd64\n");
  File("proc/sys/kernel/hostname", "build-box\n");
  File("proc/meminfo", "MemTotal:       16384000 kB\nMemFree:         1000 kB\n");
  File("proc/cpuinfo", "processor\t: 0\nmodel name\t: AMD EPYC 7763\ncpu MHz\t\t: 2445.404\n");
  File("sys/class/dmi/id/product_name", "Standard PC\n");

  const SystemInfo info = SystemInfo::ReadLinux(root, "de_DE.UTF-8");
  EXPECT_EQ(info.deviceModel, "Standard PC");
  EXPECT_EQ(info.deviceName, "build-box");
  // Joins "Linux", the kernel release and PRETTY_NAME; the shorter NAME entry is not used.
  EXPECT_EQ(info.operatingSystem, "Linux 6.1.0-18-amd64 Debian GNU/Linux 12 (bookworm)");
  EXPECT_EQ(info.systemLanguage, "German");
  // 16384000 kB divided by 1024 gives 16000 MB.
  EXPECT_EQ(info.systemMemorySize, 16000);
  EXPECT_EQ(info.processorFrequency, 2445);
  EXPECT_EQ(info.processorType, "AMD EPYC 7763");
  EXPECT_GE(info.processorCount, 1);
  EXPECT_EQ(info.graphicsDeviceType, "Null");
  EXPECT_EQ(info.installerName, std::nullopt);
  EXPECT_EQ(info.engineVersion, kEngineVersion);
  EXPECT_EQ(info.buildGuid.size(), 32u);
  // A stable keyed hash of the machine id, never the id itself.
  EXPECT_EQ(info.deviceUniqueIdentifier.size(), 32u);
  // Searching for the first 16 characters also catches an id that was merely shortened.
  EXPECT_EQ(info.deviceUniqueIdentifier.find("0123456789abcdef"), std::string::npos);
  // The second read passes another locale, so the identifier must not depend on the language.
  EXPECT_EQ(info.deviceUniqueIdentifier, SystemInfo::ReadLinux(root, "").deviceUniqueIdentifier);
}

// Each missing file has its own fallback: "Unknown", an empty string, zero, or "Linux" alone
// without trailing spaces.
TEST_F(FakeMachine, AnEmptyMachineStillGivesADescription) {
  const SystemInfo info = SystemInfo::ReadLinux(root, "C.UTF-8");
  EXPECT_EQ(info.deviceModel, "Unknown");
  EXPECT_EQ(info.systemLanguage, "Unknown");
  EXPECT_EQ(info.deviceUniqueIdentifier, "");
  EXPECT_EQ(info.operatingSystem, "Linux");
  EXPECT_EQ(info.systemMemorySize, 0);
}

TEST(SystemInfo, ATestCanFixTheDescriptionAndAResetRestoresTheMachine) {
  // Read before the override, so there is a real value to compare with after the reset.
  const std::string machine = SystemInfo::Current().deviceName;
  SystemInfo fixed;
  fixed.deviceName = "fixed phone";
  SystemInfo::Override(fixed);
  EXPECT_EQ(SystemInfo::Current().deviceName, "fixed phone");
  StaticState::ResetAll();
  EXPECT_EQ(SystemInfo::Current().deviceName, machine);
  EXPECT_STREQ(RuntimePlatformName(RuntimePlatform::Android), "Android");
}

}  // namespace
}  // namespace engine

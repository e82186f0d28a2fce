/*
 * Reads the battery from small text files under powerSupplyRoot_, and processor and memory figures
 * from procfs and system calls. Both battery queries search for the battery directory again on
 * each call, so they follow changes in the device. Failed reads become fallback values instead of
 * errors: no level, Unknown, one processor, zero bytes or zero time.
 */
#include "engine/platform/linux_device_info.h"

#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <string>
#include <system_error>

namespace engine {
namespace {

// The first line of a small sysfs or procfs file, without the line end; empty when unreadable.
std::string ReadLine(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::string line;
  std::getline(in, line);
  while (!line.empty() && (line.back() == '\n' || line.back() == '\r' || line.back() == ' ')) line.pop_back();
  return line;
}

}  // namespace

LinuxDeviceInfo::LinuxDeviceInfo(std::filesystem::path powerSupplyRoot) : powerSupplyRoot_(std::move(powerSupplyRoot)) {}

// A root that cannot be opened sets ec, which skips the loop and gives an empty path, the callers'
// sign for no battery. If BAT1 is listed before BAT0, BAT0 replaces it.
std::filesystem::path LinuxDeviceInfo::FindBattery() const {
  std::error_code ec;
  std::filesystem::directory_iterator it(powerSupplyRoot_, ec), end;
  std::filesystem::path found;
  for (; !ec && it != end; it.increment(ec)) {
    if (ReadLine(it->path() / "type") != "Battery") continue;
    // Directory order is arbitrary; take the lowest name so the answer is stable.
    if (found.empty() || it->path().filename() < found.filename()) found = it->path();
  }
  return found;
}

std::optional<float> LinuxDeviceInfo::batteryLevel() const {
  const auto battery = FindBattery();
  if (battery.empty()) return std::nullopt;
  const std::string text = ReadLine(battery / "capacity");
  char* end = nullptr;
  const long percent = std::strtol(text.c_str(), &end, 10);
  // strtol stops at the first character it cannot use, so "87%" is refused as a whole. Empty text
  // needs its own test, since end then already points at the terminator.
  if (text.empty() || *end != '\0') return std::nullopt;
  // Clamped before scaling, so 104 gives 1.0 and 87 gives 0.87.
  return float(std::clamp(percent, 0L, 100L)) / 100.0f;
}

BatteryStatus LinuxDeviceInfo::batteryStatus() const {
  const auto battery = FindBattery();
  if (battery.empty()) return BatteryStatus::Unknown;
  const std::string status = ReadLine(battery / "status");
  if (status == "Charging") return BatteryStatus::Charging;
  if (status == "Discharging") return BatteryStatus::Discharging;
  // sysfs spells this one with a space, unlike BatteryStatusName.
  if (status == "Not charging") return BatteryStatus::NotCharging;
  if (status == "Full") return BatteryStatus::Full;
  return BatteryStatus::Unknown;
}

int LinuxDeviceInfo::processorCount() const {
  const long n = sysconf(_SC_NPROCESSORS_ONLN);
  // sysconf returns -1 on failure, which becomes 1 here.
  return n > 0 ? int(n) : 1;
}

int64_t LinuxDeviceInfo::allocatedMemoryBytes() const {
  // statm: total program size, then resident set size, in pages.
  std::ifstream in("/proc/self/statm");
  long long size = 0, resident = 0;
  if (!(in >> size >> resident)) return 0;
  const long page = sysconf(_SC_PAGESIZE);
  // 2560 resident pages of 4096 bytes give 10485760 bytes.
  return int64_t(resident) * (page > 0 ? page : 4096);
}

std::chrono::nanoseconds LinuxDeviceInfo::processorTime() const {
  timespec ts{};
  if (clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts) != 0) return std::chrono::nanoseconds(0);
  return std::chrono::seconds(ts.tv_sec) + std::chrono::nanoseconds(ts.tv_nsec);
}

int LinuxDeviceInfo::collectionCount(int) const { return 0; }

}  // namespace engine

#pragma once
// What the device and this build say about themselves (the description an analytics service is
// sent). Current() is this machine's, read once, unless a test puts a fixed one in its place.
#include <filesystem>
#include <optional>
#include <string>

#include "engine/core/application.h"

namespace engine {

// The platform's name as the engine reports it: "LinuxPlayer", "Android", "IPhonePlayer",
// "WindowsEditor", "LinuxEditor".
const char* RuntimePlatformName(RuntimePlatform platform);

struct SystemInfo {
  std::string deviceModel;             // the machine's product name, else "Unknown"
  std::string deviceName;              // the host name
  std::string deviceUniqueIdentifier;  // 32 hex digits: a keyed hash of the machine id, never the id itself
  std::string operatingSystem;         // "Linux <kernel release> <distribution>"
  std::string systemLanguage;          // English name of the user's language ("German"), else "Unknown"
  int systemMemorySize = 0;            // MB
  int processorCount = 0;
  int processorFrequency = 0;          // MHz, 0 when the machine does not say
  std::string processorType;
  // The drawing device. Always reported as the null device: the description is read before any
  // drawing context exists, and most runs never make one.
  std::string graphicsDeviceName = "Null Device";
  std::string graphicsDeviceType = "Null";
  std::string graphicsDeviceVendor;
  std::string graphicsDeviceVersion = "NULL 1.0 [1.0]";
  int graphicsMemorySize = 0;  // MB
  bool graphicsMultiThreaded = false;
  int graphicsShaderLevel = 0;
  std::optional<std::string> installerName;  // the store that installed the app; none when not installed by one
  std::string buildGuid;                     // 32 hex digits naming this build
  std::string engineVersion;

  // The device in use. The reference stays valid until the next Override.
  [[nodiscard]] static const SystemInfo& Current();
  // Puts `info` in place of this machine's; none restores it, as StaticState::ResetAll() does.
  static void Override(std::optional<SystemInfo> info);
  // Reads a Linux machine below `root` ("/" for this one: /etc, /proc, /sys) with the language
  // taken from `locale` (a value of LC_ALL, LC_MESSAGES or LANG, such as "de_DE.UTF-8").
  [[nodiscard]] static SystemInfo ReadLinux(const std::filesystem::path& root, const std::string& locale);
};

// The engine's version text.
inline constexpr const char* kEngineVersion = "0.1.0";

}  // namespace engine

/*
 * Builds a description of the machine and of this build, and lets a fixed one stand in for it.
 * ReadLinux gathers most facts from small text files below a root folder, through FirstLine and
 * Field, where an unreadable file yields an empty string and not an error. Current returns the
 * override when one is set, else a description read on first need and kept for the process.
 * Override and its registered reset change only the override slot, so the machine's own
 * description survives both.
 */
#include "engine/platform/system_info.h"

#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>
#include <utility>

#include "engine/core/static_state.h"

namespace engine {
namespace {

// Strips double quotes as well as white space, because os-release quotes its values:
// "\"Debian\"\n" becomes "Debian". Text made only of these characters gives an empty string.
std::string Trim(std::string s) {
  const auto first = s.find_first_not_of(" \t\r\n\"");
  const auto last = s.find_last_not_of(" \t\r\n\"");
  return first == std::string::npos ? "" : s.substr(first, last - first + 1);
}

std::string FirstLine(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::string line;
  std::getline(in, line);
  return Trim(line);
}

// The value of the first "key<sep>value" line of `file`.
std::string Field(const std::filesystem::path& file, const std::string& key, char separator) {
  std::ifstream in(file);
  for (std::string line; std::getline(in, line);) {
    const auto at = line.find(separator);
    // Splits at the first separator only, so a value may contain more of them. The key is trimmed
    // because /proc/cpuinfo pads its names with tabs.
    if (at != std::string::npos && Trim(line.substr(0, at)) == key) return Trim(line.substr(at + 1));
  }
  return "";
}

// Reads the leading digits and ignores the rest: "16384000 kB" gives 16384000, "2400.123" gives
// 2400, and empty text gives 0.
int ToInt(const std::string& text) { return int(std::strtol(text.c_str(), nullptr, 10)); }

std::string Hex(const unsigned char* bytes, size_t n) {
  static const char* digits = "0123456789abcdef";
  std::string out;
  for (size_t i = 0; i < n; ++i) out += {digits[bytes[i] >> 4], digits[bytes[i] & 15]};
  return out;
}

// The machine id must not leave the machine as it is; an app-specific keyed hash of it may.
std::string DeviceIdentifier(const std::string& machineId) {
  // Without this, all machines lacking an id would share one identifier, the hash of empty text.
  if (machineId.empty()) return "";
  // Changing this text changes the identifier of every device.
  static const char key[] = "zelto device identifier";
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  // The length minus one leaves the terminating zero out of the key.
  HMAC(EVP_sha256(), key, int(sizeof key - 1), reinterpret_cast<const unsigned char*>(machineId.data()),
       machineId.size(), digest, &length);
  // SHA-256 yields 32 bytes; the first 16 make the 32 hex digits.
  return Hex(digest, 16);
}

std::string Language(const std::string& locale) {
  static const std::pair<const char*, const char*> names[] = {
      {"af", "Afrikaans"}, {"ar", "Arabic"},     {"eu", "Basque"},    {"be", "Belarusian"}, {"bg", "Bulgarian"},
      {"ca", "Catalan"},   {"zh", "Chinese"},    {"cs", "Czech"},     {"da", "Danish"},     {"nl", "Dutch"},
      {"en", "English"},   {"et", "Estonian"},   {"fo", "Faroese"},   {"fi", "Finnish"},    {"fr", "French"},
      {"de", "German"},    {"el", "Greek"},      {"he", "Hebrew"},    {"hu", "Hungarian"},  {"is", "Icelandic"},
      {"id", "Indonesian"}, {"it", "Italian"},   {"ja", "Japanese"},  {"ko", "Korean"},     {"lv", "Latvian"},
      {"lt", "Lithuanian"}, {"nb", "Norwegian"}, {"no", "Norwegian"}, {"pl", "Polish"},     {"pt", "Portuguese"},
      {"ro", "Romanian"},  {"ru", "Russian"},    {"sr", "SerboCroatian"}, {"hr", "SerboCroatian"}, {"sk", "Slovak"},
      {"sl", "Slovenian"}, {"es", "Spanish"},    {"sv", "Swedish"},   {"th", "Thai"},       {"tr", "Turkish"},
      {"uk", "Ukrainian"}, {"vi", "Vietnamese"}, {"hi", "Hindi"}};
  // Keeps the part before the territory, encoding or modifier: "de_DE.UTF-8" gives "de". A locale
  // with none of these marks is compared whole, so "C" ends as "Unknown".
  const std::string code = locale.substr(0, locale.find_first_of("_.@"));
  for (const auto& [c, name] : names)
    if (code == c) return name;
  return "Unknown";
}

// Names this build: the same for every run of one compilation of the engine.
std::string BuildGuid() {
  const std::string stamp = std::string(__DATE__ " " __TIME__ " ") + kEngineVersion;
  // Two 64-bit hashes run over the same stamp with different constants and together fill the 16
  // bytes, lowest byte first. Unsigned overflow simply wraps.
  uint64_t a = 14695981039346656037ull, b = 1099511628211ull * 31;
  for (unsigned char c : stamp) {
    a = (a ^ c) * 1099511628211ull;
    b = (b ^ c) * 6364136223846793005ull + 1442695040888963407ull;
  }
  unsigned char bytes[16];
  for (int i = 0; i < 8; ++i) bytes[i] = uint8_t(a >> (8 * i)), bytes[8 + i] = uint8_t(b >> (8 * i));
  return Hex(bytes, 16);
}

std::optional<SystemInfo>& OverrideSlot() {
  static std::optional<SystemInfo> info;
  return info;
}

// Takes the first variable that is set and not empty, in the C library's order of precedence:
// LC_ALL overrides LC_MESSAGES, which overrides LANG.
std::string CurrentLocale() {
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"})
    if (const char* value = std::getenv(name); value && *value) return value;
  return "";
}

}  // namespace

const char* RuntimePlatformName(RuntimePlatform platform) {
  switch (platform) {
    case RuntimePlatform::LinuxPlayer: return "LinuxPlayer";
    case RuntimePlatform::Android: return "Android";
    case RuntimePlatform::IPhonePlayer: return "IPhonePlayer";
    case RuntimePlatform::WindowsEditor: return "WindowsEditor";
    case RuntimePlatform::LinuxEditor: return "LinuxEditor";
  }
  return "Android";
}

SystemInfo SystemInfo::ReadLinux(const std::filesystem::path& root, const std::string& locale) {
  SystemInfo info;
  info.deviceModel = FirstLine(root / "sys/class/dmi/id/product_name");
  if (info.deviceModel.empty()) info.deviceModel = "Unknown";
  info.deviceName = FirstLine(root / "proc/sys/kernel/hostname");
  info.deviceUniqueIdentifier = DeviceIdentifier(FirstLine(root / "etc/machine-id"));
  // The outer Trim removes the trailing space left when there is no PRETTY_NAME.
  info.operatingSystem = Trim("Linux " + FirstLine(root / "proc/sys/kernel/osrelease") + " " +
                              Field(root / "etc/os-release", "PRETTY_NAME", '='));
  info.systemLanguage = Language(locale);
  // /proc/meminfo counts in kB: 16384000 / 1024 gives 16000 MB.
  info.systemMemorySize = ToInt(Field(root / "proc/meminfo", "MemTotal", ':')) / 1024;
  // hardware_concurrency may return 0 when the count is unknown. It asks the running machine,
  // whatever `root` is.
  info.processorCount = std::max(1, int(std::thread::hardware_concurrency()));
  const int maxKhz = ToInt(FirstLine(root / "sys/devices/system/cpu/cpu0/cpufreq/cpuinfo_max_freq"));
  // The cpufreq file is in kHz, so 3600000 becomes 3600 MHz. When it is absent or zero, the first
  // "cpu MHz" line serves, cut to whole MHz.
  info.processorFrequency = maxKhz > 0 ? maxKhz / 1000 : ToInt(Field(root / "proc/cpuinfo", "cpu MHz", ':'));
  info.processorType = Field(root / "proc/cpuinfo", "model name", ':');
  info.buildGuid = BuildGuid();
  info.engineVersion = kEngineVersion;
  return info;
}

const SystemInfo& SystemInfo::Current() {
  // Checked before the static below, so a run with an override in place does not read the machine.
  if (const auto& fixed = OverrideSlot()) return *fixed;
  static const SystemInfo machine = ReadLinux("/", CurrentLocale());
  return machine;
}

void SystemInfo::Override(std::optional<SystemInfo> info) {
  // The static registers the reset once, on the first Override; before that there is nothing to
  // undo.
  static const bool registered = [] {
    StaticState::Register("engine.SystemInfo", [] { OverrideSlot().reset(); });
    return true;
  }();
  (void)registered;
  OverrideSlot() = std::move(info);
}

}  // namespace engine

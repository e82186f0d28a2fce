/*
 * Turns wall-clock times into local date and time text and back. The public functions differ only
 * in format string and in whether the environment's or the C locale's time settings apply;
 * FormatWith and ParseWith do the work while a RegionalSettings object holds that locale on the
 * calling thread. The text carries whole seconds, so a round trip drops the fraction.
 */
#include "engine/platform/local_time.h"

#include <clocale>
#include <ctime>
#include <locale.h>

namespace engine {
namespace {

constexpr const char* kRegional = "%x %X";
constexpr const char* kInvariant = "%m/%d/%Y %H:%M:%S";

// Switches this thread to the environment's time settings for its lifetime (the C locale when the
// environment names one that is not installed).
class RegionalSettings {
 public:
  explicit RegionalSettings(bool regional) {
    locale_ = newlocale(LC_TIME_MASK, regional ? "" : "C", nullptr);
    if (!locale_) locale_ = newlocale(LC_TIME_MASK, "C", nullptr);
    // uselocale acts on this thread alone and returns what was in force, which the destructor puts
    // back.
    previous_ = uselocale(locale_);
  }
  ~RegionalSettings() {
    // Switch back first: a locale must not be freed while the thread still uses it.
    uselocale(previous_);
    freelocale(locale_);
  }
  RegionalSettings(const RegionalSettings&) = delete;
  RegionalSettings& operator=(const RegionalSettings&) = delete;

 private:
  locale_t locale_;
  locale_t previous_;
};

std::string FormatWith(WallClock::TimePoint when, const char* format, bool regional) {
  RegionalSettings settings(regional);
  const std::time_t t = std::chrono::system_clock::to_time_t(when);
  std::tm local{};
  localtime_r(&t, &local);
  char text[128];
  const size_t n = std::strftime(text, sizeof text, format, &local);
  return std::string(text, n);
}

std::optional<WallClock::TimePoint> ParseWith(const std::string& text, const char* format, bool regional) {
  RegionalSettings settings(regional);
  std::tm local{};
  local.tm_isdst = -1;
  const char* end = strptime(text.c_str(), format, &local);
  // The format must consume the whole text: "12/30/2026 10:55:14 x" stops at the space before "x"
  // and gives none.
  if (!end || *end != '\0') return std::nullopt;
  local.tm_isdst = -1;  // let the zone decide
  const std::time_t t = std::mktime(&local);
  if (t == std::time_t(-1)) return std::nullopt;
  return std::chrono::system_clock::from_time_t(t);
}

}  // namespace

std::string LocalTime::Format(WallClock::TimePoint when) { return FormatWith(when, kRegional, true); }
std::optional<WallClock::TimePoint> LocalTime::Parse(const std::string& text) { return ParseWith(text, kRegional, true); }
std::string LocalTime::FormatInvariant(WallClock::TimePoint when) { return FormatWith(when, kInvariant, false); }
std::optional<WallClock::TimePoint> LocalTime::ParseInvariant(const std::string& text) {
  return ParseWith(text, kInvariant, false);
}

}  // namespace engine

#pragma once
// Local date and time as text, through the C library (the zone from TZ, the regional settings from
// the environment's LC_TIME, LC_ALL or LANG), since the standard library here has neither time
// zones nor <format>.
#include <optional>
#include <string>

#include "engine/platform/wall_clock.h"

namespace engine {

class LocalTime {
 public:
  // The regional settings' short date and long time: "%x %X" ("12/30/26 10:55:14" in the C locale).
  [[nodiscard]] static std::string Format(WallClock::TimePoint when);
  // Reads Format's text; none when it does not parse under the current regional settings.
  [[nodiscard]] static std::optional<WallClock::TimePoint> Parse(const std::string& text);
  // The invariant form "MM/dd/yyyy HH:mm:ss", the same under any regional settings.
  [[nodiscard]] static std::string FormatInvariant(WallClock::TimePoint when);
  [[nodiscard]] static std::optional<WallClock::TimePoint> ParseInvariant(const std::string& text);
};

}  // namespace engine

#pragma once
#include <string>
#include <string_view>

namespace game {
struct AnalyticsStringExtensions {
  // Drops ASCII whitespace, '.' and ':', and turns '-' into '_'; every other byte (UTF-8 included)
  // stays as it is, whatever the locale.
  [[nodiscard]] static std::string SanitizeForEvent(std::string_view str);
};
}  // namespace game

/*
 * Builds a cleaned copy of an event name in a single pass over its bytes: "Level 1-2" comes out as
 * "Level1_2".
 */
#include "game/analytics/analytics_string_extensions.h"

namespace game {

std::string AnalyticsStringExtensions::SanitizeForEvent(std::string_view str) {
  std::string out;
  out.reserve(str.size());
  for (const char c : str) {
    switch (c) {
      case ' ': case '\t': case '\n': case '\v': case '\f': case '\r': case '.': case ':': break;
      case '-': out += '_'; break;
      default: out += c;
    }
  }
  return out;
}

}  // namespace game

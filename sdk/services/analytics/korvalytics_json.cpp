#include "sdk/services/analytics/korvalytics_json.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace korval {

std::string WriteJson(const EventData& json) { return json.dump(-1, ' ', false, EventData::error_handler_t::replace); }

std::string ReplaceInvalidUtf8(std::string_view text) {
  static const char kReplacement[] = "\xEF\xBF\xBD";
  std::string out;
  out.reserve(text.size());
  size_t i = 0;
  while (i < text.size()) {
    const auto c = static_cast<unsigned char>(text[i]);
    size_t length = 0;
    uint32_t min = 0;
    if (c < 0x80) length = 1;
    else if (c >= 0xC2 && c <= 0xDF) length = 2, min = 0x80;
    else if (c >= 0xE0 && c <= 0xEF) length = 3, min = 0x800;
    else if (c >= 0xF0 && c <= 0xF4) length = 4, min = 0x10000;
    bool valid = length > 0 && i + length <= text.size();
    uint32_t code = length <= 1 ? c : c & (0x3F >> (length - 1));
    for (size_t k = 1; valid && k < length; ++k) {
      const auto next = static_cast<unsigned char>(text[i + k]);
      valid = (next & 0xC0) == 0x80;
      code = (code << 6) | (next & 0x3F);
    }
    valid = valid && code >= min && code <= 0x10FFFF && !(code >= 0xD800 && code <= 0xDFFF);
    if (valid) {
      out.append(text.substr(i, length));
      i += length;
    } else {
      out += kReplacement;
      ++i;
    }
  }
  return out;
}

EventData ToJson(const Value& value) {
  return std::visit(
      [](const auto& v) -> EventData {
        using V = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<V, std::monostate>) {
          return nullptr;
        } else if constexpr (std::is_same_v<V, float>) {
          if (!std::isfinite(v)) return nullptr;
          // The double nearest to the float's shortest text, so the JSON text is that text.
          char text[32];
          const auto end = std::to_chars(text, text + sizeof text - 1, v).ptr;
          *end = '\0';
          return std::strtod(text, nullptr);
        } else if constexpr (std::is_same_v<V, double>) {
          if (!std::isfinite(v)) return nullptr;
          return v;
        } else {
          return v;
        }
      },
      value);
}

EventData ToJson(const ValueMap& map) {
  EventData out = EventData::object();
  for (const auto& [key, value] : map) out[key] = ToJson(value);
  return out;
}

}  // namespace korval

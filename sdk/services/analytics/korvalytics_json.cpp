/*
 * Converts between JSON text, the EventData tree and the SDK's Value types, and prepares trees for
 * the log. ParseJson refuses text nested beyond kMaxNesting before parsing, which also bounds the
 * recursion of FromJson and Redact on the trees it returns. Log text is made from a copy in which
 * members with secret-looking names are replaced by their length, and a message that does not
 * parse is shown as a length alone.
 */
#include "sdk/services/analytics/korvalytics_json.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "engine/core/json_depth.h"

namespace korval {

EventData ParseJson(std::string_view text, bool* tooDeep) {
  const bool deep = !engine::JsonDepthProblem(text, kMaxNesting).empty();
  // Both refusals return a discarded value, so this flag is how a caller tells too deep from
  // malformed.
  if (tooDeep) *tooDeep = deep;
  if (deep) return EventData(EventData::value_t::discarded);
  return EventData::parse(text, nullptr, false);
}

// The replace handler turns invalid UTF-8 into U+FFFD, where the default handler would throw.
std::string WriteJson(const EventData& json) { return json.dump(-1, ' ', false, EventData::error_handler_t::replace); }

std::string ReplaceInvalidUtf8(std::string_view text) {
  static const char kReplacement[] = "\xEF\xBF\xBD";
  std::string out;
  out.reserve(text.size());
  size_t i = 0;
  while (i < text.size()) {
    const auto c = static_cast<unsigned char>(text[i]);
    size_t length = 0;
    // The smallest code a sequence of that length may carry, which rejects overlong forms: E0 80
    // 80 decodes to 0, below 0x800.
    uint32_t min = 0;
    if (c < 0x80) length = 1;
    else if (c >= 0xC2 && c <= 0xDF) length = 2, min = 0x80;
    else if (c >= 0xE0 && c <= 0xEF) length = 3, min = 0x800;
    else if (c >= 0xF0 && c <= 0xF4) length = 4, min = 0x10000;
    bool valid = length > 0 && i + length <= text.size();
    // Keeps the lead byte's payload bits: for E2 82 AC the mask is 0x0F, the code starts at 2 and
    // ends as 0x20AC.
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
      // Moves on by one byte only, so a valid character after a bad byte is kept; a cut-off E2 82
      // gives two replacements.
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
          // Widening 0.1f directly would write 0.10000000149011612; going through its shortest
          // text gives 0.1.
          return std::strtod(text, nullptr);
        } else if constexpr (std::is_same_v<V, double>) {
          if (!std::isfinite(v)) return nullptr;
          return v;
        } else if constexpr (std::is_same_v<V, Nested<ValueMap>>) {
          return ToJson(v.get());
        } else if constexpr (std::is_same_v<V, Nested<ValueList>>) {
          EventData out = EventData::array();
          for (const Value& item : v.get()) out.push_back(ToJson(item));
          return out;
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

Value FromJson(const EventData& json) {
  switch (json.type()) {
    case EventData::value_t::boolean: return json.get<bool>();
    case EventData::value_t::number_integer: return json.get<int64_t>();
    case EventData::value_t::number_unsigned: {
      const auto n = json.get<uint64_t>();
      if (n <= uint64_t(std::numeric_limits<int64_t>::max())) return int64_t(n);
      // Above the int64_t range the value becomes a double and may be rounded:
      // 18446744073709551615 turns into 18446744073709551616.
      return double(n);
    }
    case EventData::value_t::number_float: return json.get<double>();
    case EventData::value_t::string: return json.get<std::string>();
    case EventData::value_t::object: {
      ValueMap map;
      for (const auto& [key, member] : json.items()) map.Set(key, FromJson(member));
      return map;
    }
    case EventData::value_t::array: {
      ValueList list;
      list.reserve(json.size());
      for (const auto& item : json) list.push_back(FromJson(item));
      return list;
    }
    default: return std::monostate{};
  }
}

bool IsSecretMember(std::string_view name) {
  std::string key(name);
  for (char& c : key) c = char(std::tolower(static_cast<unsigned char>(c)));
  // Matches anywhere in the name, so purchaseToken and tokenCount are both hidden.
  return key.find("token") != std::string::npos || key.find("signature") != std::string::npos;
}

std::string NotLogged(size_t length) {
  std::string shown = "<";
  shown.append(std::to_string(length)).append(" characters, not logged>");
  return shown;
}

namespace {
void Redact(EventData& json) {
  if (json.is_object()) {
    for (auto& [key, member] : json.items()) {
      // Replaces the whole member, nested content included: a token of "abcd" becomes "<4
      // characters, not logged>".
      if (IsSecretMember(key)) member = NotLogged(member.is_string() ? member.get_ref<const std::string&>().size() : member.dump().size());
      else Redact(member);
    }
  } else if (json.is_array()) {
    for (EventData& item : json) Redact(item);
  }
}
}  // namespace

std::string LogText(const EventData& json) {
  EventData copy = json;
  Redact(copy);
  return WriteJson(copy);
}

std::string LogText(const ValueMap& map) { return LogText(ToJson(map)); }

std::string MessageLogText(std::string_view text) {
  const EventData json = ParseJson(text);
  // Without a tree there are no member names to check, so only the length is shown.
  if (json.is_discarded()) return NotLogged(text.size());
  return LogText(json);
}

}  // namespace korval

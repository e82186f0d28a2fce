/*
 * Turns untrusted text and JSON values into short printable quotes for error messages. Both
 * JsonExcerpt overloads share one template, and it and ParseErrorExcerpt() pass their text through
 * Excerpt(), which does the cutting and escaping.
 */
#include "engine/core/excerpt.h"

#include <cstdio>

#include <nlohmann/json.hpp>

namespace engine {
namespace {

template <class Json>
std::string ExcerptOfJson(const Json& value) {
  // Containers are cut before they are written out whole; the depth of any parsed file is bounded.
  if (value.is_array() || value.is_object()) {
    std::string text = value.is_array() ? "[" : "{";
    // Stops once the text is past the limit, so a huge array costs only a few elements. Nested
    // containers are not entered: [1,[2,3],4] becomes [1,[...],4]. The replace handler keeps
    // dump() from throwing on invalid UTF-8.
    for (auto it = value.begin(); it != value.end() && text.size() <= kExcerptBytes; ++it) {
      if (text.size() > 1) text += ',';
      if (value.is_object()) text += Json(it.key()).dump(-1, ' ', false, Json::error_handler_t::replace) + ':';
      text += it->is_primitive() ? it->dump(-1, ' ', false, Json::error_handler_t::replace)
                                 : (it->is_array() ? "[...]" : "{...}");
    }
    text += value.is_array() ? "]" : "}";
    return Excerpt(text);
  }
  return Excerpt(value.dump(-1, ' ', false, Json::error_handler_t::replace));
}

}  // namespace

std::string Excerpt(std::string_view text) {
  std::string out;
  // The limit counts input bytes; escaping can make the result longer, so 32 control bytes give
  // 128 characters.
  const size_t n = text.size() < kExcerptBytes ? text.size() : kExcerptBytes;
  for (size_t i = 0; i < n; ++i) {
    // Unsigned, since a plain char may be negative for bytes from 0x80 up.
    const auto c = static_cast<unsigned char>(text[i]);
    if (c == '\\') {
      out += "\\\\";
    } else if (c == '\n') {
      out += "\\n";
    } else if (c == '\t') {
      out += "\\t";
    } else if (c == '\r') {
      out += "\\r";
    } else if (c < 0x20 || c >= 0x7f) {
      char hex[5];
      std::snprintf(hex, sizeof hex, "\\x%02X", c);
      out += hex;
    } else {
      out += char(c);
    }
  }
  if (n < text.size()) out += "...";
  return out;
}

std::string ParseErrorExcerpt(std::string_view message) {
  constexpr std::string_view kMark = "; last read: '";
  const size_t at = message.find(kMark);
  // An empty message has no mark, so back() is never reached on one.
  if (at == std::string_view::npos || message.back() != '\'') return std::string(message);
  const size_t start = at + kMark.size();
  return std::string(message.substr(0, start)) + Excerpt(message.substr(start, message.size() - 1 - start)) + "'";
}

std::string JsonExcerpt(const nlohmann::json& value) { return ExcerptOfJson(value); }
std::string JsonExcerpt(const nlohmann::ordered_json& value) { return ExcerptOfJson(value); }

}  // namespace engine

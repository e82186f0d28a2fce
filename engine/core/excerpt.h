#pragma once
// Short, printable quotes of outside input for error messages: a bad word or value is shown by at
// most its first bytes, with control and non-ASCII bytes escaped, so a message never carries a
// megabyte of text or raw bytes into the log.
#include <cstddef>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace engine {

inline constexpr size_t kExcerptBytes = 32;

// The first kExcerptBytes bytes of `text`, escaped (\n, \t, \xNN, \\), with "..." when cut.
[[nodiscard]] std::string Excerpt(std::string_view text);
// The excerpt of a JSON value's compact text.
[[nodiscard]] std::string JsonExcerpt(const nlohmann::json& value);
[[nodiscard]] std::string JsonExcerpt(const nlohmann::ordered_json& value);
// A JSON parser's message, whose end quotes the text it last read ("...; last read: '<text>'"),
// with that text cut to its excerpt.
[[nodiscard]] std::string ParseErrorExcerpt(std::string_view message);

}  // namespace engine

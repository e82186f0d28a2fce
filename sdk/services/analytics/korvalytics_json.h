#pragma once
// JSON as the analytics service speaks it: member order kept, numbers in their shortest form,
// non-finite numbers as null, and text that is not valid UTF-8 replaced rather than refused.
#include <nlohmann/json.hpp>

#include <string>
#include <string_view>

#include "sdk/core/value/value.h"

namespace korval {

// An event's parameters, or any JSON tree the service is sent or answers with.
using EventData = nlohmann::ordered_json;

// The deepest nesting of arrays and objects read from the service or from a partner. None of them
// nests this far, and reading, copying and writing a tree recurse once per level.
inline constexpr int kMaxNesting = 64;

// `text` as a JSON tree; discarded when it is not JSON or nests deeper than kMaxNesting levels,
// which is refused before parsing (and, when `tooDeep` is given, told apart).
EventData ParseJson(std::string_view text, bool* tooDeep = nullptr);

// Compact JSON text of `json`; invalid UTF-8 in its texts becomes U+FFFD.
std::string WriteJson(const EventData& json);

// `text` with every invalid UTF-8 sequence replaced by U+FFFD.
std::string ReplaceInvalidUtf8(std::string_view text);

// One value as JSON: empty as null, a float by its own shortest text (0.1f as 0.1, not
// 0.10000000149011612).
EventData ToJson(const Value& value);
// A parameter map as a JSON object, in the map's order; nested maps and lists alike.
EventData ToJson(const ValueMap& map);
// A JSON tree as a value: null as empty, whole numbers as 64-bit integers (larger ones as doubles),
// other numbers as doubles, objects as maps in their order, arrays as lists.
Value FromJson(const EventData& json);

// Whether a member of that name holds a secret (a token or a signature), shown by its length only.
bool IsSecretMember(std::string_view name);
// "<N characters, not logged>".
std::string NotLogged(size_t length);

// JSON text for the log: members whose name holds "token" or "signature" (any case, at any depth)
// show their length only.
std::string LogText(const EventData& json);
std::string LogText(const ValueMap& map);
// The same for a JSON text; text that ParseJson refuses shows its length only.
std::string MessageLogText(std::string_view text);

}  // namespace korval

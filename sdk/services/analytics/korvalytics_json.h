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

// Compact JSON text of `json`; invalid UTF-8 in its texts becomes U+FFFD.
std::string WriteJson(const EventData& json);

// `text` with every invalid UTF-8 sequence replaced by U+FFFD.
std::string ReplaceInvalidUtf8(std::string_view text);

// One value as JSON: empty as null, a float by its own shortest text (0.1f as 0.1, not
// 0.10000000149011612).
EventData ToJson(const Value& value);
// A parameter map as a JSON object, in the map's order.
EventData ToJson(const ValueMap& map);

}  // namespace korval

#pragma once
// The analytics service's answers. Members missing from an answer keep their defaults; unknown
// members are ignored.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "sdk/services/analytics/korvalytics_json.h"

namespace korval {

using OptionalText = std::optional<std::string>;  // a text the service may leave out (JSON null)

struct KorvalyticsResponse {
  OptionalText Error;  // "error"
};

struct KorvalyticsResponseNewSession : KorvalyticsResponse {
  OptionalText GaID, BuID, DeID, GeID, SeID;  // "gaid", "buid", "deid", "geid", "seid"
  int32_t SeNo = 0;                           // "seno"
};

struct KorvalyticsResponseHandleRemoteConfig : KorvalyticsResponse {
  bool T = false;            // "t"
  OptionalText ExID, ExIDX;  // "exid", "exidx"
  // "rc": the remote-configuration table; none when the answer has none. Whole numbers are
  // 64-bit integers, other numbers doubles.
  std::optional<EventData> Rc;
};

struct KorvalyticsResponseHandleAttribution : KorvalyticsResponse {};
struct KorvalyticsResponseCustomEvent : KorvalyticsResponse {};

// Reads a success answer's body into T. False, with `error` saying why, when the body is not a
// JSON object, a member has the wrong type or is out of range, it nests too deeply, or it carries
// a non-empty "error" (the service refusing the request).
template <class T>
bool ReadResponse(std::string_view body, T& out, std::string& error);

}  // namespace korval

#include "app/flag_checks.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string_view>

#include "engine/core/atomic_file.h"
#include "engine/core/engine.h"
#include "engine/core/excerpt.h"
#include "engine/net/certificates.h"

namespace app {
namespace {

// The value as the refusal quotes it: shortened, so a pasted file never floods the line.
std::string Quoted(const std::string& text) {
  std::string quoted = "'";  // appended, not added up: GCC 12 misreads "'" + text + "'" (-Wrestrict)
  quoted += engine::Excerpt(text);
  quoted += '\'';
  return quoted;
}

// A decimal number as a whole, or nothing.
bool ParseNumber(std::string_view text, double& value) {
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  return ec == std::errc() && end == text.data() + text.size() && std::isfinite(value);
}

// Digits only (no sign, no spaces), at most `max`.
bool ParseWhole(std::string_view text, uint64_t max, uint64_t& value) {
  if (text.empty() || text.find_first_not_of("0123456789") != std::string_view::npos) return false;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  return ec == std::errc() && end == text.data() + text.size() && value <= max;
}

// "HOST" or "[IPv6]" up to the next ':', which is consumed; false when there is none.
bool TakeHost(std::string_view& rest) {
  size_t end = 0;
  if (!rest.empty() && rest.front() == '[') {
    end = rest.find(']');
    if (end == std::string_view::npos || end == 1) return false;
    ++end;
  } else {
    end = rest.find(':');
    if (end == 0 || end == std::string_view::npos) return false;
  }
  if (end >= rest.size() || rest[end] != ':') return false;
  rest.remove_prefix(end + 1);
  return true;
}

// A port 1..65535 up to the next ':' (consumed) or the end.
bool TakePort(std::string_view& rest, bool last) {
  const size_t end = last ? rest.size() : rest.find(':');
  if (end == std::string_view::npos) return false;
  uint64_t port = 0;
  if (!ParseWhole(rest.substr(0, end), 65535, port) || port == 0) return false;
  rest.remove_prefix(last ? end : end + 1);
  return true;
}

}  // namespace

std::string CheckSeconds(const std::string& text) {
  // The engine counts frames in an int; a run is at least one frame.
  const double frame = engine::Engine::frameDelta();
  const auto most = int64_t(std::numeric_limits<int>::max() * frame);
  double seconds = 0;
  if (ParseNumber(text, seconds) && seconds >= frame * (1 - 1e-9) && seconds / frame <= std::numeric_limits<int>::max())
    return {};
  return "takes seconds from one frame (1/60) to " + std::to_string(most) + ", not " + Quoted(text);
}

std::string CheckSnapshotEvery(const std::string& text) {
  double seconds = 0;
  if (ParseNumber(text, seconds) && seconds > 0) return {};
  return "takes a positive number of seconds, not " + Quoted(text);
}

std::string CheckSeed(const std::string& text) {
  uint64_t seed = 0;
  if (ParseWhole(text, std::numeric_limits<uint32_t>::max(), seed)) return {};
  return "takes a whole number from 0 to 4294967295, not " + Quoted(text);
}

std::string CheckMap(const std::string& text) {
  uint64_t map = 0;
  if (ParseWhole(text, uint64_t(std::numeric_limits<int>::max()), map)) return {};
  return "takes a map number from 0, not " + Quoted(text);
}

std::string CheckSize(const std::string& text) {
  int w = 0, h = 0;
  if (ParseSize(text, w, h)) return {};
  return "takes WxH, each 1..8192, not " + Quoted(text);
}

std::string CheckConnectTo(const std::string& text) {
  std::string_view rest = text;
  if (TakeHost(rest) && TakePort(rest, false) && TakeHost(rest) && TakePort(rest, true) && rest.empty()) return {};
  return "takes HOST:PORT:ADDRESS:PORT, ports 1..65535, not " + Quoted(text);
}

std::string CheckTrustCa(const std::string& file) {
  std::string pem;
  if (engine::FileResult read = engine::ReadFile(file, pem); !read) return "takes a PEM file of certificates: " + read.error;
  if (engine::CountPemCertificates(pem) == 0)
    return "takes a PEM file of certificates; '" + file + "' holds none that can be read";
  return {};
}

bool ParseSize(const std::string& text, int& width, int& height) {
  const size_t x = text.find_first_of("xX");
  if (x == std::string::npos) return false;
  uint64_t w = 0, h = 0;
  if (!ParseWhole(std::string_view(text).substr(0, x), 8192, w) || !ParseWhole(std::string_view(text).substr(x + 1), 8192, h) ||
      w < 1 || h < 1)
    return false;
  width = int(w);
  height = int(h);
  return true;
}

}  // namespace app

#include "sdk/core/text/time_stamp.h"

#include <cstdio>
#include <ctime>

namespace korval {

std::string FormatTimeStamp(engine::WallClock::TimePoint utc) {
  using namespace std::chrono;
  const std::time_t seconds = std::time_t(floor<std::chrono::seconds>(utc.time_since_epoch()).count());
  std::tm tm{};
  gmtime_r(&seconds, &tm);
  char buf[96];  // room for any int fields, so the compiler can prove no truncation
  std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d", tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday,
                tm.tm_hour, tm.tm_min, tm.tm_sec);
  return buf;
}

}  // namespace korval

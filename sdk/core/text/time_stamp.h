#pragma once
#include <string>

#include "engine/platform/wall_clock.h"

namespace korval {

// "yyyy-MM-dd HH:mm:ss" of a UTC time, Gregorian calendar, the same in every locale. Text of this
// form sorts in time order.
std::string FormatTimeStamp(engine::WallClock::TimePoint utc);

}  // namespace korval

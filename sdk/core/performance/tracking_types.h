#pragma once
#include <string_view>

namespace korval {

enum class TrackingType { Fps = 0, Battery = 1, System = 2 };
enum class SaveDataType { Periodic = 0, Manual = 1 };

// "Fps", "Battery", "System": names tracker objects and is the type handed to the analytics handlers.
std::string_view TrackingTypeName(TrackingType type);

// Tolerance of the trackers' and metrics' interval timers, so that sixty frames of 1/60 s (which
// sum to a hair under 1 in single precision) make one second.
inline constexpr float kIntervalTolerance = 1e-4f;

}  // namespace korval

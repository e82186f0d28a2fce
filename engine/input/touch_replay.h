#pragma once
// Plays a touch script into the input. Its events are injected in the input phase of each frame
// (before the touches of that frame are built), timed by unscaled time from Start: an event
// "at 1.5" reaches Input in the first frame at least 1.5 s after Start. Fractions of the screen
// are turned into pixels with the screen size at that frame.
#include "engine/input/touch_script.h"

namespace engine {

class TouchReplay {
 public:
  TouchReplay() = delete;
  // Replaces a replay already playing.
  static void Start(TouchScript script);
  static void Stop();
  // Events are left to inject.
  [[nodiscard]] static bool isPlaying();
};

}  // namespace engine

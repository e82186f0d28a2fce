#pragma once
// Touches: one per finger on the screen, as the frame's input phase left them.
//
// Screen positions are pixels from the bottom-left corner, y up. A finger's touch is Began in the
// frame it goes down, then Moved (it moved since the previous frame) or Stationary, and Ended in
// the frame it lifts; Ended touches are gone the frame after. A lost application focus cancels
// every touch: they read Canceled in the next frame and are gone the frame after. A finger that
// goes down and lifts before a frame sees it still reads Began for one frame and Ended in the next.
//
// Touches come from TouchInjector (tests), TouchReplay (a touch script) or a window backend.
#include <span>

#include "engine/math/vector2.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int fingerId = -1;
  TouchPhase phase = TouchPhase::Canceled;
  Vector2 position;       // pixels
  Vector2 deltaPosition;  // pixels moved since the previous frame (0 when Began)
  Vector2 startPosition;  // where the finger went down
  bool valid = false;     // false for "no touch" (a finger that is not on the screen)
};

class Input {
 public:
  Input() = delete;
  // This frame's touches, in the order their fingers went down.
  [[nodiscard]] static std::span<const Touch> touches();
  [[nodiscard]] static int touchCount();
  // The touch at `index` of touches(), or an invalid touch.
  [[nodiscard]] static Touch GetTouch(int index);
  // The touch of finger `fingerId` this frame, or an invalid touch when it is not on the screen.
  [[nodiscard]] static Touch GetFingerTouch(int fingerId);
};

}  // namespace engine

#pragma once
// A rectangle clip: the UI at and below its object is drawn, and takes touches, only inside the
// object's rectangle on the screen. A window or a scroll list puts one on the rectangle its
// content must not leave. On a world-space canvas the clip is the screen box around the projected
// corners. Nested clips intersect; a disabled clip clips nothing.
#include "engine/core/component.h"
#include "engine/math/rect.h"

namespace engine {

class Transform;

class RectClip : public Behaviour {
  ENGINE_OBJECT(RectClip, Behaviour)
 public:
  // What the enabled clips at and above `t` leave of the screen, in pixels, into `clip`; false
  // when none clips it. A clip whose rectangle cannot be placed on the screen leaves nothing.
  [[nodiscard]] static bool ScreenClipOf(const Transform* t, Rect& clip);
  // This clip's own rectangle on the screen (empty when it cannot be placed there).
  [[nodiscard]] Rect ScreenRect() const;
  // `a` cut to `b`; an empty result has zero width or height.
  [[nodiscard]] static Rect Intersect(const Rect& a, const Rect& b);
};

}  // namespace engine

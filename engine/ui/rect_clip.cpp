/*
 * Works out the screen area left by nested clips, walking from an object up through its parents
 * and intersecting the pixel box of each enabled clip it meets.
 */
#include "engine/ui/rect_clip.h"

#include <algorithm>
#include <array>

#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace engine {

Rect RectClip::Intersect(const Rect& a, const Rect& b) {
  const float x0 = std::max(a.xMin(), b.xMin()), y0 = std::max(a.yMin(), b.yMin());
  const float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
  // The inner max keeps sizes from going negative: spans 0..10 and 20..30 give 20..20, zero width.
  return Rect::MinMaxRect(x0, y0, std::max(x0, x1), std::max(y0, y1));
}

Rect RectClip::ScreenRect() const {
  const auto* rt = dynamic_cast<const RectTransform*>(transform());
  std::array<Vector2, 4> c;
  if (!rt || !Canvas::ScreenCorners(*rt, c)) return Rect();
  Vector2 lo = c[0], hi = c[0];
  for (const Vector2& v : c) {
    lo = Vector2::Min(lo, v);
    hi = Vector2::Max(hi, v);
  }
  return Rect::MinMaxRect(lo.x, lo.y, hi.x, hi.y);
}

bool RectClip::ScreenClipOf(const Transform* t, Rect& clip) {
  bool clipped = false;
  for (; t; t = t->parent()) {
    const auto* c = t->gameObject()->GetComponent<RectClip>();
    if (!c || !c->enabled()) continue;
    // The first clip found replaces the caller's value, which therefore needs no initial setting
    // and stays untouched when nothing clips.
    clip = clipped ? Intersect(clip, c->ScreenRect()) : c->ScreenRect();
    clipped = true;
  }
  return clipped;
}

}  // namespace engine

#include "engine/ui/scroll_rect.h"

#include <algorithm>
#include <array>

#include "engine/ui/canvas.h"

namespace engine {
namespace {
// Bounds of `rt` in `space`'s local coordinates.
Rect BoundsIn(const RectTransform& rt, const Transform& space) {
  const auto corners = rt.GetWorldCorners();
  Vector2 lo = Vector2(space.InverseTransformPoint(corners[0])), hi = lo;
  for (const Vector3& c : corners) {
    const Vector2 p(space.InverseTransformPoint(c));
    lo = Vector2::Min(lo, p);
    hi = Vector2::Max(hi, p);
  }
  return Rect::MinMaxRect(lo.x, lo.y, hi.x, hi.y);
}

// The smallest shift (0 if none is needed) that keeps [a0, a1] covering [v0, v1] when it is
// larger, or inside it when smaller.
float Shift(float a0, float a1, float v0, float v1) {
  const float toMin = v0 - a0, toMax = v1 - a1;
  return std::clamp(0.0f, std::min(toMin, toMax), std::max(toMin, toMax));
}
// A move on the screen in `space`'s units, through the rectangle's axes as it stands on the
// screen: a list on a world-space canvas follows the finger as one on the screen does. Zero when
// the rectangle cannot be placed on the screen or shows no area there.
Vector2 LocalMove(const RectTransform& space, const Vector2& screenMove) {
  std::array<Vector2, 4> c;
  const Rect r = space.rect();
  if (r.width == 0 || r.height == 0 || !Canvas::ScreenCorners(space, c)) return Vector2::zero;
  const Vector2 ax = (c[3] - c[0]) / r.width, ay = (c[1] - c[0]) / r.height;
  const float det = ax.x * ay.y - ay.x * ax.y;
  if (det == 0) return Vector2::zero;
  return Vector2((screenMove.x * ay.y - ay.x * screenMove.y) / det, (ax.x * screenMove.y - screenMove.x * ax.y) / det);
}
}  // namespace

void ScrollRect::OnBeginDrag(const PointerEventData& e) {
  RectTransform* c = content.Get();
  if (!c) return;
  dragging_ = true;
  pointerStart_ = e.pressPosition;  // the content follows the finger from where it went down
  contentStart_ = c->anchoredPosition();
}

void ScrollRect::OnDrag(const PointerEventData& e) {
  RectTransform* c = content.Get();
  if (!dragging_ || !c) return;
  const auto* space = dynamic_cast<const RectTransform*>(c->parent());
  if (!space) return;
  Vector2 next = contentStart_ + LocalMove(*space, e.position - pointerStart_);
  if (!horizontal) next.x = contentStart_.x;
  if (!vertical) next.y = contentStart_.y;
  c->SetAnchoredPosition(next);
  if (movementType == MovementType::Clamped) {
    Vector2 fix = ClampOffset(*c);
    if (!horizontal) fix.x = 0;
    if (!vertical) fix.y = 0;
    c->SetAnchoredPosition(next + fix);
  }
}

Vector2 ScrollRect::ClampOffset(RectTransform& c) const {
  const RectTransform* view = viewport.Get() ? viewport.Get() : dynamic_cast<const RectTransform*>(transform());
  const Transform* space = c.parent();
  if (!view || !space) return Vector2::zero;
  const Rect a = BoundsIn(c, *space), v = BoundsIn(*view, *space);
  return Vector2(Shift(a.xMin(), a.xMax(), v.xMin(), v.xMax()), Shift(a.yMin(), a.yMax(), v.yMin(), v.yMax()));
}

void ScrollRect::OnEndDrag(const PointerEventData&) { dragging_ = false; }
void ScrollRect::OnDisable() { dragging_ = false; }

void ScrollRect::Reflect(Visitor& v) {
  Super::Reflect(v);
  v.Field("content", content);
  v.Field("viewport", viewport);
  v.Field("horizontal", horizontal);
  v.Field("vertical", vertical);
  v.Field("movementType", movementType);
}

}  // namespace engine

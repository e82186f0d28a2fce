/*
 * Derives each rectangle from the parent's rectangle, the anchors, the size delta and the pivot,
 * and keeps the anchored position in step with the transform's local position. Sync notices a
 * local position or parent that differs from the recorded one and recomputes the anchored position
 * from it (Pull); the setters go the other way (Push). Changes to anchors, pivot or size also move
 * the rectangles below, so they are applied to the whole subtree.
 */
#include "engine/ui/rect_transform.h"

#include "engine/core/reflect.h"

namespace engine {
namespace {
bool Same(const Vector3& a, const Vector3& b) { return a.x == b.x && a.y == b.y && a.z == b.z; }
bool Same(const Vector2& a, const Vector2& b) { return a.x == b.x && a.y == b.y; }

// Visits parents before children and stops at a plain Transform, because rectangles below one do
// not depend on those above it.
template <class F>
void ForEachRect(RectTransform* rt, F&& f) {
  f(rt);
  for (int i = 0, n = rt->childCount(); i < n; ++i)
    if (auto* c = dynamic_cast<RectTransform*>(rt->GetChild(i))) ForEachRect(c, f);
}
}  // namespace

Rect RectTransform::ParentRect() const {
  const auto* p = dynamic_cast<const RectTransform*>(parent());
  return p ? p->rect() : Rect();
}

// The point at the pivot's share of the way between the anchors, in the parent's space. A parent
// from x = -100 with width 200, anchors 0.25 and 0.75 and pivot 0 gives -50.
Vector2 RectTransform::AnchorReference(const Rect& pr) const {
  const float x0 = pr.x + pr.width * anchorMin_.x, x1 = pr.x + pr.width * anchorMax_.x;
  const float y0 = pr.y + pr.height * anchorMin_.y, y1 = pr.y + pr.height * anchorMax_.y;
  return Vector2(x0 + (x1 - x0) * pivot_.x, y0 + (y1 - y0) * pivot_.y);
}

// Computed up the parent chain on each call, with the pivot as origin. Parent width 200, anchors
// 0.25 to 0.75 and size delta 20 give 200 * 0.5 + 20 = 120; pivot 0.5 puts the left edge at -60.
Rect RectTransform::rect() const {
  const Rect pr = ParentRect();
  const float w = pr.width * (anchorMax_.x - anchorMin_.x) + sizeDelta_.x;
  const float h = pr.height * (anchorMax_.y - anchorMin_.y) + sizeDelta_.y;
  return Rect(-pivot_.x * w, -pivot_.y * h, w, h);
}

void RectTransform::Record() const {
  syncedLocal_ = localPosition();
  syncedParent_ = parent();
  synced_ = true;
}

void RectTransform::Pull() const {
  anchoredPosition_ = Vector2(localPosition()) - AnchorReference(ParentRect());
  Record();
}

void RectTransform::Push() {
  const Vector2 ref = AnchorReference(ParentRect());
  const Vector3 local = localPosition();
  // Only x and y come from the layout; the depth is kept.
  SetLocalPosition(Vector3(ref.x + anchoredPosition_.x, ref.y + anchoredPosition_.y, local.z));
  // Records the position as read back, so the exact comparison in Sync does not take this write
  // for an outside move.
  Record();
}

void RectTransform::Sync() const {
  if (!synced_) {
    // Never placed: one nothing has moved yet sits on its anchors.
    if (Same(localPosition(), Vector3::zero))
      const_cast<RectTransform*>(this)->Push();
    else
      Pull();
    return;
  }
  if (!Same(localPosition(), syncedLocal_) || parent() != syncedParent_) Pull();
}

template <class F>
void RectTransform::ChangeRect(F&& change) {
  // Outside moves must be pulled in while the old rectangles still hold; measured against the new
  // ones, they would give other anchored positions.
  ForEachRect(this, [](RectTransform* r) { r->Sync(); });
  change();
  ForEachRect(this, [](RectTransform* r) { r->Push(); });
}

void RectTransform::SetAnchorMin(const Vector2& anchor) {
  if (!Same(anchor, anchorMin_)) ChangeRect([&] { anchorMin_ = anchor; });
}
void RectTransform::SetAnchorMax(const Vector2& anchor) {
  if (!Same(anchor, anchorMax_)) ChangeRect([&] { anchorMax_ = anchor; });
}
void RectTransform::SetPivot(const Vector2& pivot) {
  if (!Same(pivot, pivot_)) ChangeRect([&] { pivot_ = pivot; });
}
void RectTransform::SetSizeDelta(const Vector2& size) {
  if (!Same(size, sizeDelta_)) ChangeRect([&] { sizeDelta_ = size; });
}

Vector2 RectTransform::anchoredPosition() const {
  Sync();
  return anchoredPosition_;
}

void RectTransform::SetAnchoredPosition(const Vector2& position) {
  // Without this the comparison below could use a stale value and skip a move that is needed.
  Sync();
  if (Same(position, anchoredPosition_)) return;
  anchoredPosition_ = position;
  Push();
}

// Solves rect() for the size delta: a size of 150 in a parent 200 wide with anchors 0 to 1 needs
// -50.
void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
  const Rect pr = ParentRect();
  Vector2 d = sizeDelta_;
  if (axis == Axis::Horizontal)
    d.x = size - pr.width * (anchorMax_.x - anchorMin_.x);
  else
    d.y = size - pr.height * (anchorMax_.y - anchorMin_.y);
  SetSizeDelta(d);
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
  // The corners go through every transform above, so rectangles there that were never placed must
  // get their positions first.
  for (const Transform* t = this; t; t = t->parent())
    if (const auto* r = dynamic_cast<const RectTransform*>(t)) r->Sync();
  const Rect r = rect();
  return {TransformPoint(Vector3(r.xMin(), r.yMin(), 0)), TransformPoint(Vector3(r.xMin(), r.yMax(), 0)),
          TransformPoint(Vector3(r.xMax(), r.yMax(), 0)), TransformPoint(Vector3(r.xMax(), r.yMin(), 0))};
}

void RectTransform::Reflect(Visitor& v) {
  Super::Reflect(v);
  // The fields go in together, after the local position, so the anchored position given wins.
  ForEachRect(this, [](RectTransform* r) { r->Sync(); });
  // Locals show whether the visitor changed anything, and keep the fields unchanged until all five
  // are read.
  Vector2 anchorMin = anchorMin_, anchorMax = anchorMax_, anchored = anchoredPosition_, size = sizeDelta_, pivot = pivot_;
  v.Field("anchorMin", anchorMin);
  v.Field("anchorMax", anchorMax);
  v.Field("anchoredPosition", anchored);
  v.Field("sizeDelta", size);
  v.Field("pivot", pivot);
  if (Same(anchorMin, anchorMin_) && Same(anchorMax, anchorMax_) && Same(anchored, anchoredPosition_) &&
      Same(size, sizeDelta_) && Same(pivot, pivot_))
    return;  // a writer, or a record that changes nothing
  anchorMin_ = anchorMin;
  anchorMax_ = anchorMax;
  anchoredPosition_ = anchored;
  sizeDelta_ = size;
  pivot_ = pivot;
  ForEachRect(this, [](RectTransform* r) { r->Push(); });
}

}  // namespace engine

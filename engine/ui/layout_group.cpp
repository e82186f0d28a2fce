/*
 * Keeps the enabled layout groups in a list and places each one's active RectTransform children in
 * a row or a column. A rebuild first measures all the children, because the starting offset
 * depends on their total length, then goes through them again to set anchors, size and position.
 */
#include "engine/ui/layout_group.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/scratch.h"
#include "engine/core/static_state.h"
#include "engine/ui/rect_transform.h"

namespace engine {
namespace {
std::vector<LayoutGroup*>& Enabled() {
  static std::vector<LayoutGroup*> groups;
  static const bool registered = [] {
    StaticState::Register("engine.LayoutGroup", [] { Enabled().clear(); });
    return true;
  }();
  (void)registered;
  return groups;
}

// Share of the free space before the children: 0, 0.5 or 1.
float Alignment(TextAnchor a, bool vertical) {
  // The enum runs row by row, three to a row, and this arithmetic relies on that order:
  // LowerCenter is 7, so 7 / 3 = 2 gives 1 vertically and 7 % 3 = 1 gives 0.5 horizontally.
  const int i = int(a);
  return float(vertical ? i / 3 : i % 3) * 0.5f;
}
}  // namespace

void RectOffset::Reflect(Visitor& v) {
  v.Field("left", left);
  v.Field("right", right);
  v.Field("top", top);
  v.Field("bottom", bottom);
}

void LayoutGroup::RebuildAll() {
  Scratch<LayoutGroup*> groups;
  // A copy, so groups joining or leaving the list during a rebuild do not invalidate the loop.
  groups.items.assign(Enabled().begin(), Enabled().end());
  for (LayoutGroup* g : groups.items) g->Rebuild();
}

void LayoutGroup::OnEnable() { Enabled().push_back(this); }
void LayoutGroup::OnDisable() { std::erase(Enabled(), this); }

void LayoutGroup::ActiveChildren(std::vector<RectTransform*>& out) const {
  Transform* t = transform();
  for (int i = 0, n = t->childCount(); i < n; ++i)
    if (auto* c = dynamic_cast<RectTransform*>(t->GetChild(i)); c && c->gameObject()->activeSelf()) out.push_back(c);
}

void LayoutGroup::Reflect(Visitor& v) {
  Super::Reflect(v);
  v.Field("padding", padding);
  v.Field("childAlignment", childAlignment);
}

void HorizontalOrVerticalLayoutGroup::Rebuild() {
  auto* self = dynamic_cast<RectTransform*>(transform());
  if (!self) return;
  const Rect area = self->rect();
  // Rebuilt every frame: borrowed buffers keep it from allocating.
  Scratch<RectTransform*> childList;
  ActiveChildren(childList.items);
  const std::vector<RectTransform*>& children = childList.items;
  Scratch<Vector2> sizeList;
  std::vector<Vector2>& sizes = sizeList.items;
  float length = 0;
  for (RectTransform* c : children) {
    // Sizes are taken before the anchors change, since a stretched child's size depends on them.
    sizes.push_back(c->rect().size());
    length += vertical_ ? sizes.back().y : sizes.back().x;
  }
  // There is one gap fewer than children; the test also keeps the unsigned size() - 1 from
  // wrapping when there are none.
  if (!children.empty()) length += spacing * float(children.size() - 1);

  // Distances from the area's left and top edges.
  const float innerWidth = area.width - float(padding.left + padding.right);
  const float innerHeight = area.height - float(padding.top + padding.bottom);
  // A centred row 200 wide with 10 of padding at each side and two children of 50 spaced by 20 has
  // length 120 in 180, so it starts at 10 + 60 * 0.5 = 40. Children longer than the area make the
  // free space negative and overhang it.
  float along = (vertical_ ? float(padding.top) : float(padding.left)) +
                ((vertical_ ? innerHeight : innerWidth) - length) * Alignment(childAlignment, vertical_);
  for (size_t i = 0; i < children.size(); ++i) {
    RectTransform* c = children[i];
    const Vector2 size = sizes[i];
    const float across = vertical_
                             ? float(padding.left) + (innerWidth - size.x) * Alignment(childAlignment, false)
                             : float(padding.top) + (innerHeight - size.y) * Alignment(childAlignment, true);
    const float left = vertical_ ? across : along, top = vertical_ ? along : across;
    c->SetAnchorMin(Vector2(0, 1));
    c->SetAnchorMax(Vector2(0, 1));
    // With both anchors on one point the size delta is the whole size, so this restores the
    // measured size.
    c->SetSizeDelta(size);
    const Vector2 pivot = c->pivot();
    // The anchored position is that of the pivot, with y up from the top edge: left 40, width 50
    // and pivot 0.5 give x = 65; top 10 and height 30 give y = -25.
    c->SetAnchoredPosition(Vector2(left + pivot.x * size.x, -(top + (1 - pivot.y) * size.y)));
    along += (vertical_ ? size.y : size.x) + spacing;
  }
}

void HorizontalOrVerticalLayoutGroup::Reflect(Visitor& v) {
  Super::Reflect(v);
  v.Field("spacing", spacing);
}

}  // namespace engine

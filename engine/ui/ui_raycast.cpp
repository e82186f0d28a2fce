// The event system's hit test: the touch targets of every drawn canvas, in drawing order; what a
// rectangle clip cuts away takes no touches.
#include <algorithm>
#include <array>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_clip.h"
#include "engine/ui/rect_transform.h"

namespace engine {
namespace {

// Twice the signed area of triangle a, b, p. The sign tells which side of the line from a to b
// holds p, and 0 means p is on it: a (0,0), b (2,0), p (1,1) gives 2 * 1 - 0 * 1 = 2.
float Cross(const Vector2& a, const Vector2& b, const Vector2& p) {
  return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
}

// Inside the quad (edges included), whichever way round its corners go.
bool QuadContains(const std::array<Vector2, 4>& q, const Vector2& p) {
  // A quad collapsed to one point gives 0 for each edge below, which would count as inside for any
  // p, so quads whose two halves are both flat are refused first.
  if (Cross(q[0], q[1], q[2]) == 0 && Cross(q[0], q[2], q[3]) == 0) return false;  // no area
  bool anyNegative = false, anyPositive = false;
  for (size_t i = 0; i < 4; ++i) {
    const float c = Cross(q[i], q[(i + 1) % 4], p);
    anyNegative = anyNegative || c < 0;
    anyPositive = anyPositive || c > 0;
  }
  // A point inside lies on the same side of all four edges. An edge value of 0 sets neither flag,
  // which is what makes the border count as a hit.
  return !(anyNegative && anyPositive);
}

// The order of the tests matters: corners starts uninitialised and is read only after
// ScreenCorners has succeeded.
bool Hits(const Graphic& g, const Vector2& point) {
  const RectTransform* rt = g.rectTransform();
  std::array<Vector2, 4> corners;
  return rt && Canvas::ScreenCorners(*rt, corners) && QuadContains(corners, point);
}

// Scene order, then sibling order from the root down: the order of a depth-first walk.
std::vector<int> HierarchyPath(const Transform* t) {
  // Built leaf first, then reversed. The third child of the second root in the first scene pushes
  // 2, 1, 0 and returns {0, 1, 2}; a parent's path is a prefix of its child's and so sorts before
  // it.
  std::vector<int> path;
  for (const Transform* at = t; at; at = at->parent()) path.push_back(at->GetSiblingIndex());
  const auto scenes = World::LoadedScenes(true);
  const auto scene = std::find(scenes.begin(), scenes.end(), t->gameObject()->scene());
  path.push_back(int(scene - scenes.begin()));
  std::reverse(path.begin(), path.end());
  return path;
}

// Every canvas above `c` is enabled.
bool Drawn(const Canvas* c) {
  // Starts at the parent, since RaycastAll takes `c` itself from the enabled canvases.
  for (const Transform* t = c->transform()->parent(); t; t = t->parent())
    if (const auto* above = t->gameObject()->GetComponent<Canvas>(); above && !above->enabled()) return false;
  return true;
}

struct Walker {
  Vector2 point;
  std::vector<RaycastResult>& drawn;

  // Visits an object before its children, so hits are appended back to front. `blocked` is the
  // group state inherited from above; `sortingRoot` is true only for the canvas RaycastAll starts
  // from.
  void Walk(Transform* t, bool blocked, bool sortingRoot) {
    GameObject* go = t->gameObject();
    if (!go->activeInHierarchy()) return;
    // A nested canvas with its own sorting is walked as a separate root by RaycastAll; entering it
    // here too would report its graphics twice.
    if (!sortingRoot)
      if (const auto* c = go->GetComponent<Canvas>(); c && (!c->enabled() || c->overrideSorting)) return;
    if (const auto* clip = go->GetComponent<RectClip>(); clip && clip->enabled() && !clip->ScreenRect().Contains(point))
      return;
    std::vector<CanvasGroup*> groups;
    go->GetComponents(groups);
    bool passThrough = false, ignoreParents = false;
    for (const CanvasGroup* g : groups) {
      if (!g->enabled()) continue;
      passThrough = passThrough || !g->blocksRaycasts;
      ignoreParents = ignoreParents || g->ignoreParentGroups;
    }
    // A group that ignores its parents drops the inherited block, then its own setting applies:
    // blocked parent, ignoreParents true, passThrough false gives false.
    blocked = (blocked && !ignoreParents) || passThrough;
    if (!blocked) {
      std::vector<Graphic*> graphics;
      go->GetComponents(graphics);
      for (Graphic* g : graphics)
        if (g->isActiveAndEnabled() && g->raycastTarget && Hits(*g, point)) drawn.push_back({go, g});
    }
    // Children are visited even when blocked, because a group further down may ignore its parents.
    for (int i = 0; i < t->childCount(); ++i) Walk(t->GetChild(i), blocked, false);
  }
};

}  // namespace

void EventSystem::RaycastAll(const Vector2& point, std::vector<RaycastResult>& results) {
  results.clear();
  Canvas::ForceUpdateCanvases();
  struct Root {
    Canvas* canvas;
    std::vector<int> path;
  };
  std::vector<Root> roots;
  for (Canvas* c : Canvas::EnabledCanvases())
    if ((c->isRootCanvas() || c->overrideSorting) && Drawn(c)) roots.push_back({c, HierarchyPath(c->transform())});
  // Lowest sortingOrder first, with ties settled by hierarchy position, so that later roots lie on
  // top.
  std::sort(roots.begin(), roots.end(), [](const Root& a, const Root& b) {
    if (a.canvas->sortingOrder != b.canvas->sortingOrder) return a.canvas->sortingOrder < b.canvas->sortingOrder;
    return a.path < b.path;
  });
  Walker walker{point, results};
  for (const Root& r : roots) {
    // A nested root is entered in mid-hierarchy, so the clip and group state that Walk would have
    // carried down from its ancestors is fetched here.
    const Transform* above = r.canvas->transform()->parent();
    if (Rect clip; above && RectClip::ScreenClipOf(above, clip) && !clip.Contains(point)) continue;
    const bool blocked = above && !CanvasGroup::Evaluate(above).blocksRaycasts;
    walker.Walk(r.canvas->transform(), blocked, true);
  }
  // Hits were gathered back to front; callers get the topmost first.
  std::reverse(results.begin(), results.end());
}

}  // namespace engine

/*
 * Fits root canvases to the screen, finds the canvas a transform belongs to, projects rects to
 * screen corners and combines the canvas groups above a transform. Enabled canvases sit in one
 * shared list, which ForceUpdateCanvases fits before the layout groups rebuild, so that layout
 * starts from current canvas sizes. FitToScreen makes one world unit one pixel, and ScreenCorners
 * relies on that.
 */
#include "engine/ui/canvas.h"

#include <algorithm>
#include <vector>

#include "engine/camera/camera.h"
#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "engine/core/scratch.h"
#include "engine/core/static_state.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"

namespace engine {
namespace {
struct CanvasState {
  std::vector<Canvas*> enabled;
  std::function<Vector3(const Vector3&)> worldToScreen;
};
CanvasState& S() {
  static CanvasState s;
  // Registers the reset once, on first use; it drops both the canvas list and the projection.
  static const bool registered = [] {
    StaticState::Register("engine.Canvas", [] { S() = CanvasState{}; });
    return true;
  }();
  (void)registered;
  return s;
}
}  // namespace

bool Canvas::isRootCanvas() const { return !transform()->parent() || !Of(transform()->parent()); }

Canvas* Canvas::rootCanvas() const {
  Canvas* root = const_cast<Canvas*>(this);
  for (Transform* t = transform()->parent(); t; t = t->parent())
    if (auto* c = t->gameObject()->GetComponent<Canvas>()) root = c;
  return root;
}

// The nearest canvas, counting t itself, which is why isRootCanvas starts from the parent. Null
// gives null.
Canvas* Canvas::Of(const Transform* t) {
  for (; t; t = t->parent())
    if (auto* c = t->gameObject()->GetComponent<Canvas>()) return c;
  return nullptr;
}

float Canvas::scaleFactor() const {
  if (renderMode == RenderMode::WorldSpace || referenceResolution.x <= 0 || referenceResolution.y <= 0) return 1.0f;
  // The smaller ratio keeps the whole reference area visible: 1920x1080 on a 1280x1024 screen
  // gives 0.667, and FitToScreen then sizes the canvas to 1920x1536.
  const float s = std::min(float(Screen::width()) / referenceResolution.x, float(Screen::height()) / referenceResolution.y);
  // A screen of no size would give the canvas no scale, and its children no inverse.
  return s > 0 ? s : 1.0f;
}

void Canvas::FitToScreen() {
  auto* rt = dynamic_cast<RectTransform*>(transform());
  if (!rt || renderMode == RenderMode::WorldSpace || !isRootCanvas()) return;
  const float w = float(Screen::width()), h = float(Screen::height());
  const float s = scaleFactor();
  rt->SetPivot(Vector2(0.5f, 0.5f));
  rt->SetSizeDelta(Vector2(w / s, h / s));
  if (const Vector3 scale(s, s, s); rt->localScale() != scale) rt->SetLocalScale(scale);
  if (rt->rotation() != Quaternion::identity) rt->SetRotation(Quaternion::identity);
  // With a centred pivot this puts the canvas corners at (0, 0) and (w, h) in world space.
  const Vector3 centre(w / 2, h / 2, 0);
  const Vector3 at = rt->position();
  if (at.x != centre.x || at.y != centre.y || at.z != centre.z) rt->SetPosition(centre);
}

void Canvas::ForceUpdateCanvases() {
  Scratch<Canvas*> canvases;
  // Iterates over a copy, so a canvas enabled or disabled meanwhile cannot invalidate the loop.
  canvases.items.assign(S().enabled.begin(), S().enabled.end());
  for (Canvas* c : canvases.items) c->FitToScreen();
  LayoutGroup::RebuildAll();
}

// Takes the place of the main camera in ScreenCorners; an empty function brings the camera back.
void Canvas::SetWorldToScreen(std::function<Vector3(const Vector3&)> projection) {
  S().worldToScreen = std::move(projection);
}

// The root canvas's mode decides, not the nearest one's. On false, corners may be partly written,
// since a corner behind the view stops the loop.
bool Canvas::ScreenCorners(const RectTransform& rect, std::array<Vector2, 4>& corners) {
  Canvas* canvas = Of(&rect);
  if (!canvas) return false;
  const auto world = rect.GetWorldCorners();
  if (canvas->rootCanvas()->renderMode != RenderMode::WorldSpace) {
    for (int i = 0; i < 4; ++i) corners[size_t(i)] = Vector2(world[size_t(i)]);
    return true;
  }
  const Camera* camera = S().worldToScreen ? nullptr : Camera::main();
  if (!S().worldToScreen && !camera) return false;
  for (int i = 0; i < 4; ++i) {
    const Vector3 p = camera ? camera->WorldToScreenPoint(world[size_t(i)]) : S().worldToScreen(world[size_t(i)]);
    if (p.z < 0) return false;
    corners[size_t(i)] = Vector2(p);
  }
  return true;
}

// A view of the live list, valid only until a canvas is enabled or disabled.
std::span<Canvas* const> Canvas::EnabledCanvases() { return S().enabled; }

void Canvas::OnEnable() {
  S().enabled.push_back(this);
  FitToScreen();
}

void Canvas::OnDisable() { std::erase(S().enabled, this); }

void Canvas::Reflect(Visitor& v) {
  Super::Reflect(v);
  v.Field("renderMode", renderMode);
  v.Field("sortingOrder", sortingOrder);
  v.Field("overrideSorting", overrideSorting);
  v.Field("referenceResolution", referenceResolution);
}

// Walks from t upwards: alphas multiply, so 0.5 under 0.8 contributes 0.4, and each "At" field
// keeps the first group found that caused the effect. A group ignoring its parents ends the walk
// only after the other groups on its object have counted.
CanvasGroup::State CanvasGroup::Evaluate(const Transform* t) {
  State s;
  std::vector<CanvasGroup*> groups;
  for (; t; t = t->parent()) {
    groups.clear();
    t->gameObject()->GetComponents(groups);
    bool stop = false;
    for (const CanvasGroup* g : groups) {
      if (!g->enabled()) continue;
      s.alpha *= g->alpha;
      if (g->alpha <= 0 && !s.transparentAt) s.transparentAt = g;
      if (!g->interactable && !s.nonInteractableAt) s.nonInteractableAt = g;
      if (!g->blocksRaycasts && !s.passThroughAt) s.passThroughAt = g;
      stop = stop || g->ignoreParentGroups;
    }
    if (stop) break;
  }
  s.interactable = !s.nonInteractableAt;
  s.blocksRaycasts = !s.passThroughAt;
  return s;
}

void CanvasGroup::Reflect(Visitor& v) {
  Super::Reflect(v);
  v.Field("alpha", alpha);
  v.Field("interactable", interactable);
  v.Field("blocksRaycasts", blocksRaycasts);
  v.Field("ignoreParentGroups", ignoreParentGroups);
}

}  // namespace engine

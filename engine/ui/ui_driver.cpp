/*
 * Finds widgets by path, explains why one cannot be seen or tapped, and sends taps through the
 * current event system. Click runs a chain of checks and returns the first failure as its reason;
 * only when all pass does it reach TapAt, which sends the touch. Problems come back as a failed
 * UiResult from Click, Tap and Visibility, while the readers go through Require and throw. No
 * state is kept between calls, so each one looks its path up again.
 */
#include "engine/ui/ui_driver.h"

#include <array>
#include <charconv>
#include <stdexcept>

#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_dispatch.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_clip.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"

namespace engine {
namespace {

UiResult Fail(std::string reason) { return UiResult{false, std::move(reason), {}}; }

// Built by appending: GCC 12 warns falsely (-Wrestrict) on a literal + std::string at -O3.
std::string Quote(std::string_view s) { return std::string("'").append(s).append("'"); }

// The shortest text that reads back as the same float, so 0.1 prints as 0.1; 32 characters are
// ample for that.
std::string Number(float v) {
  char buf[32];
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
  return std::string(buf, end);
}

std::string Point(const Vector2& p) { return std::string("(").append(Number(p.x)).append(", ").append(Number(p.y)).append(")"); }

// The object at `path`, or the reason there is none.
GameObject* Locate(std::string_view path, std::string& reason) {
  // For "Canvas/Panel/Button" the root name is "Canvas" and the rest "Panel/Button". Without a
  // slash, find gives npos and substr takes the whole path as the root name.
  const auto slash = path.find('/');
  const std::string_view rootName = path.substr(0, slash);
  GameObject* root = nullptr;
  for (Scene* s : World::LoadedScenes(true)) {
    for (GameObject* go : s->GetRootGameObjects())
      if (go->name() == rootName) {
        root = go;
        break;
      }
    // The inner break leaves only one scene's roots; this one stops later scenes from replacing
    // the match.
    if (root) break;
  }
  if (!root) {
    reason = Quote(path) + " not found: no root object " + Quote(rootName) + " in the loaded scenes";
    return nullptr;
  }
  if (slash == std::string_view::npos) return root;
  Transform* at = root->transform();
  std::string_view rest = path.substr(slash + 1);
  std::string walked(rootName);
  // Takes one name per round, and `walked` collects the part already found for the error message.
  // A trailing slash leaves nothing to look up, so "Canvas/" gives the same object as "Canvas".
  while (!rest.empty()) {
    const auto next = rest.find('/');
    const std::string_view part = rest.substr(0, next);
    Transform* child = at->Find(part);
    // Only a direct child is accepted, whatever Find returns for the name.
    if (!child || child->parent() != at) {
      reason = Quote(path) + " not found: no child " + Quote(part) + " under " + Quote(walked);
      return nullptr;
    }
    at = child;
    walked.append("/").append(part);
    rest = next == std::string_view::npos ? std::string_view{} : rest.substr(next + 1);
  }
  return at->gameObject();
}

GameObject* Require(std::string_view path) {
  std::string reason;
  GameObject* go = Locate(path, reason);
  if (!go) throw std::runtime_error("UiDriver: " + reason);
  return go;
}

// Tests the active state first, then the canvases, then the groups' alpha, so the reason names the
// first of these that hides the widget. The widget's own colour alpha is not considered.
UiResult CheckVisible(std::string_view path, GameObject* go) {
  const std::string p = Quote(path);
  if (!go->activeInHierarchy()) {
    // The walk goes on to the root, so the topmost inactive object is named: with both Canvas and
    // Canvas/Panel switched off, the reason gives Canvas.
    const GameObject* off = go;
    for (Transform* t = go->transform(); t; t = t->parent())
      if (!t->gameObject()->activeSelf()) off = t->gameObject();
    return Fail(p + " is hidden: " + Quote(UiDriver::PathOf(off)) + " is inactive");
  }
  if (!Canvas::Of(go->transform())) return Fail(p + " is not on a canvas");
  for (Transform* t = go->transform(); t; t = t->parent())
    if (const auto* c = t->gameObject()->GetComponent<Canvas>(); c && !c->enabled())
      return Fail(p + " is hidden: the canvas on " + Quote(UiDriver::PathOf(t->gameObject())) + " is disabled");
  const CanvasGroup::State groups = CanvasGroup::Evaluate(go->transform());
  if (groups.alpha <= 0) {
    const std::string at = groups.transparentAt ? UiDriver::PathOf(groups.transparentAt->gameObject()) : "";
    return Fail(p + " is hidden: alpha 0 in the canvas group on " + Quote(at));
  }
  return UiResult{true, {}, {}};
}

// Why nothing at the widget's centre takes the touch for it.
std::string WhyNoHit(const std::string& p, GameObject* go) {
  const CanvasGroup::State groups = CanvasGroup::Evaluate(go->transform());
  if (groups.passThroughAt)
    return p + " takes no touches: the canvas group on " + Quote(UiDriver::PathOf(groups.passThroughAt->gameObject())) +
           " does not block raycasts";
  return p + " takes no touches at its centre: no active graphic with raycastTarget there";
}

// Sends a press and a release at the same point within one call. Success means the touch was sent;
// it does not tell whether a handler acted on it.
UiResult TapAt(const Vector2& point) {
  EventSystem* es = EventSystem::current();
  if (!es) return Fail("no event system is active in the loaded scenes");
  std::vector<RaycastResult> hits;
  EventSystem::RaycastAll(point, hits);
  // Stored as text before the events go out, because their handlers may rename, move or destroy
  // the object.
  const std::string target = hits.empty() ? std::string() : UiDriver::PathOf(hits.front().gameObject);
  es->ProcessPointer(UiDriver::kPointerId, TouchPhase::Began, point);
  es->ProcessPointer(UiDriver::kPointerId, TouchPhase::Ended, point);
  return UiResult{true, {}, target};
}

}  // namespace

GameObject* UiDriver::Find(std::string_view path) {
  std::string reason;
  return Locate(path, reason);
}

std::string UiDriver::PathOf(const GameObject* object) {
  if (!object) return {};
  std::string path = object->name();
  // Climbs from the parent to the root, putting each name in front. Sibling names need not be
  // unique, so Find on the result may give another object.
  for (Transform* t = object->transform()->parent(); t; t = t->parent()) path = t->name() + "/" + path;
  return path;
}

UiResult UiDriver::Visibility(std::string_view path) {
  std::string reason;
  GameObject* go = Locate(path, reason);
  if (!go) return Fail(reason);
  return CheckVisible(path, go);
}

UiResult UiDriver::Click(std::string_view path) {
  std::string reason;
  GameObject* go = Locate(path, reason);
  if (!go) return Fail(reason);
  if (UiResult visible = CheckVisible(path, go); !visible) return visible;
  const std::string p = Quote(path);
  const auto* rt = dynamic_cast<const RectTransform*>(go->transform());
  if (!rt) return Fail(p + " has no RectTransform");
  // Brings layout up to date before the corners are read; otherwise the centre could be that of an
  // earlier arrangement.
  Canvas::ForceUpdateCanvases();
  std::array<Vector2, 4> corners;
  if (!Canvas::ScreenCorners(*rt, corners)) return Fail(p + " is on a world-space canvas with no projection to the screen");
  // The midpoint of two opposite corners: (100, 50) and (300, 150) give (200, 100).
  const Vector2 centre = (corners[0] + corners[2]) * 0.5f;
  // The far edges are exclusive: on a screen 800 wide, x = 799.5 passes and x = 800 does not.
  if (centre.x < 0 || centre.y < 0 || centre.x >= float(Screen::width()) || centre.y >= float(Screen::height()))
    return Fail(p + " is off the screen: its centre is at " + Point(centre));
  // Each enabled clip from the widget up to the root must contain the centre, the widget's own
  // included.
  for (const Transform* t = go->transform(); t; t = t->parent())
    if (const auto* clip = t->gameObject()->GetComponent<RectClip>(); clip && clip->enabled() && !clip->ScreenRect().Contains(centre))
      return Fail(p + " is clipped away: its centre " + Point(centre) + " is outside the clip on " +
                  Quote(PathOf(t->gameObject())));
  // IsInteractable joins the control's flag with the groups' state, so when the flag is set a
  // group must be the cause and nonInteractableAt names it. Only a Selectable on the widget itself
  // is looked at, not one on a parent.
  if (const auto* s = go->GetComponent<Selectable>(); s && !s->IsInteractable()) {
    const CanvasGroup::State groups = CanvasGroup::Evaluate(go->transform());
    if (!s->interactable) return Fail(p + " is not interactable");
    return Fail(p + " is not interactable: the canvas group on " +
                Quote(PathOf(groups.nonInteractableAt->gameObject())) + " is not interactable");
  }
  std::vector<RaycastResult> hits;
  EventSystem::RaycastAll(centre, hits);
  if (hits.empty()) return Fail(WhyNoHit(p, go));
  // The first hit is treated as the one on top, the object a tap here would reach.
  GameObject* top = hits.front().gameObject;
  // The widget, a part of it, or the control it is part of (a label without raycastTarget).
  if (!top->transform()->IsChildOf(go->transform()) && !go->transform()->IsChildOf(top->transform()))
    return Fail(p + " is covered by " + Quote(PathOf(top)));
  // Searched from the object that was hit, not from the widget, since that is where the touch
  // arrives.
  if (!ui_detail::FindHandler<IPointerClickHandler>(top) && !ui_detail::FindHandler<IPointerDownHandler>(top))
    return Fail(p + " does not handle taps: no click or pointer-down handler on it or above it");
  return TapAt(centre);
}

UiResult UiDriver::Tap(const Vector2& point) {
  // Tested before the raycast, so a missing event system is reported as such and not as an empty
  // spot.
  if (!EventSystem::current()) return Fail("no event system is active in the loaded scenes");
  std::vector<RaycastResult> hits;
  EventSystem::RaycastAll(point, hits);
  if (hits.empty())
    return Fail("nothing takes touches at " + Point(point));
  return TapAt(point);
}

std::string UiDriver::TextOf(std::string_view path) {
  const auto* text = Require(path)->GetComponent<Text>();
  if (!text) throw std::runtime_error("UiDriver: " + Quote(path) + " has no Text");
  return text->text;
}

Color UiDriver::ColorOf(std::string_view path) {
  const auto* g = Require(path)->GetComponent<Graphic>();
  if (!g) throw std::runtime_error("UiDriver: " + Quote(path) + " has no Image or Text");
  return g->color;
}

float UiDriver::AlphaOf(std::string_view path) {
  GameObject* go = Require(path);
  const auto* g = go->GetComponent<Graphic>();
  // Groups at 0.5 with a graphic at 0.8 give 0.4.
  return CanvasGroup::Evaluate(go->transform()).alpha * (g ? g->color.a : 1.0f);
}

Rect UiDriver::ScreenRectOf(std::string_view path) {
  const auto* rt = dynamic_cast<const RectTransform*>(Require(path)->transform());
  if (!rt) throw std::runtime_error("UiDriver: " + Quote(path) + " has no RectTransform");
  Canvas::ForceUpdateCanvases();
  std::array<Vector2, 4> c;
  if (!Canvas::ScreenCorners(*rt, c))
    throw std::runtime_error("UiDriver: " + Quote(path) + " is not on a canvas that reaches the screen");
  // Takes the extremes of all four corners, because a rotated widget's lowest and highest points
  // can be any of them.
  Vector2 lo = c[0], hi = c[0];
  for (const Vector2& v : c) {
    lo = Vector2::Min(lo, v);
    hi = Vector2::Max(hi, v);
  }
  return Rect::MinMaxRect(lo.x, lo.y, hi.x, hi.y);
}

}  // namespace engine

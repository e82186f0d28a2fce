// The shipped screens as laid out at the reference size, at half of it and on a notched phone:
// what is tappable at one moment does not overlap, the HUD's and the world's panels do not cover each other, and what
// shows on the screen canvases lies inside the screen and its safe area.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/core/application.h"
#include "engine/core/content.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/input/touch_injector.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_clip.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_driver.h"
#include "game/ads/offer_controller.h"
#include "game/player/player_accessor.h"
#include "game/player/player_unit.h"
#include "game/ui/resource_gain/resource_gain_view.h"
#include "game/ui/views/trigger_canvas.h"
#include "game/world/map_manager.h"
#include "game/flow/game_flow_test.h"

using namespace engine;

namespace {

// One thing on the screen: the first object below a canvas that draws or takes taps, with what
// its subtree draws.
struct Widget {
  std::string path;
  Rect rect;
  const Canvas* canvas = nullptr;
  bool backdrop = false;  // covers its whole canvas
  bool mayLeaveTheScreen = false;
};

bool Shows(const Transform* t) {
  const GameObject* go = t->gameObject();
  if (!go->activeInHierarchy()) return false;
  for (const Transform* at = t; at; at = at->parent())
    if (const auto* c = at->gameObject()->GetComponent<Canvas>(); c && !c->enabled()) return false;
  return CanvasGroup::Evaluate(t).alpha > 0;
}

bool Bounds(const RectTransform& rt, Rect& box) {
  std::array<Vector2, 4> c;
  if (!Canvas::ScreenCorners(rt, c)) return false;
  Vector2 lo = c[0], hi = c[0];
  for (const Vector2& v : c) {
    lo = Vector2::Min(lo, v);
    hi = Vector2::Max(hi, v);
  }
  box = Rect::MinMaxRect(lo.x, lo.y, hi.x, hi.y);
  if (Rect clip; RectClip::ScreenClipOf(&rt, clip)) box = RectClip::Intersect(box, clip);
  return box.width > 0 && box.height > 0;
}

Rect Union(const Rect& a, const Rect& b) {
  if (a.width <= 0 || a.height <= 0) return b;
  return Rect::MinMaxRect(std::min(a.xMin(), b.xMin()), std::min(a.yMin(), b.yMin()), std::max(a.xMax(), b.xMax()),
                          std::max(a.yMax(), b.yMax()));
}

// What the graphics at and below `t` draw on the screen.
void Drawn(const Transform* t, Rect& into) {
  if (!Shows(t)) return;
  const auto* rt = dynamic_cast<const RectTransform*>(t);
  for (const auto& c : t->gameObject()->components()) {
    const auto* g = dynamic_cast<const Graphic*>(c.get());
    if (!g || !g->isActiveAndEnabled() || g->color.a <= 0 || !rt) continue;
    if (const auto* text = dynamic_cast<const Text*>(g); text && text->text.empty()) continue;
    if (const auto* image = dynamic_cast<const Image*>(g); image && image->fillAmount() <= 0) continue;
    if (Rect box; Bounds(*rt, box)) into = Union(into, box);
  }
  for (int i = 0; i < t->childCount(); ++i) Drawn(t->GetChild(i), into);
}

bool Draws(const GameObject* go) { return go->GetComponent<Graphic>() || go->GetComponent<Selectable>(); }

// A grouping rectangle: it draws nothing itself and stretches over part of its parent.
bool Holder(const Transform* t) {
  const auto* rt = dynamic_cast<const RectTransform*>(t);
  return rt && !Draws(t->gameObject()) && rt->anchorMin().x != rt->anchorMax().x &&
         rt->anchorMin().y != rt->anchorMax().y;
}

void CollectWidgets(const Transform* t, const Canvas* canvas, const Rect& canvasRect, std::vector<Widget>& out) {
  for (int i = 0; i < t->childCount(); ++i) {
    const Transform* child = t->GetChild(i);
    if (!Shows(child)) continue;
    if (const auto* nested = child->gameObject()->GetComponent<Canvas>(); nested && nested->overrideSorting) continue;
    if (Holder(child)) {
      CollectWidgets(child, canvas, canvasRect, out);
      continue;
    }
    Widget w{UiDriver::PathOf(child->gameObject()), {}, canvas};
    Drawn(child, w.rect);
    if (w.rect.width <= 0 || w.rect.height <= 0) continue;
    w.backdrop = w.rect.xMin() <= canvasRect.xMin() + 1 && w.rect.yMin() <= canvasRect.yMin() + 1 &&
                 w.rect.xMax() >= canvasRect.xMax() - 1 && w.rect.yMax() >= canvasRect.yMax() - 1;
    // Off the screen on purpose: the offer while it is not out, gain banners on their way in or out.
    std::vector<game::OfferController*> offers;
    child->gameObject()->GetComponentsInChildren(offers);
    w.mayLeaveTheScreen = (!offers.empty() && offers[0]->transform()->localPosition().x != game::OfferController::kShownX) ||
                          child->gameObject()->GetComponent<game::ResourceGainView>();
    out.push_back(w);
  }
}

std::vector<Widget> Widgets() {
  Canvas::ForceUpdateCanvases();
  std::vector<Widget> out;
  for (Canvas* c : Canvas::EnabledCanvases()) {
    if (!(c->isRootCanvas() || c->overrideSorting) || !Shows(c->transform())) continue;
    // Damage numbers follow the fight wherever it is on the screen.
    if (c->name() == "DamageCanvas") continue;
    Rect canvasRect;
    if (!Bounds(*static_cast<RectTransform*>(c->transform()), canvasRect)) continue;
    CollectWidgets(c->transform(), c, canvasRect, out);
  }
  return out;
}

bool Overlap(const Rect& a, const Rect& b) {
  // A pixel of shared edge from rounding is no overlap.
  return a.xMin() < b.xMax() - 1 && b.xMin() < a.xMax() - 1 && a.yMin() < b.yMax() - 1 && b.yMin() < a.yMax() - 1;
}

std::string Describe(const Rect& r) {
  char buf[96];
  std::snprintf(buf, sizeof buf, "(%.0f, %.0f)-(%.0f, %.0f)", r.xMin(), r.yMin(), r.xMax(), r.yMax());
  return buf;
}

bool ScreenWide(const Rect& r) {
  return r.xMin() <= 1 && r.yMin() <= 1 && r.xMax() >= float(Screen::width()) - 1 &&
         r.yMax() >= float(Screen::height()) - 1;
}

// Popups (and what sorts above them) cover what lies below by design; below them, the HUD, the
// stick and the world's canvases share the screen.
constexpr int kPopupOrder = 10;

bool SameMoment(const Widget& a, const Widget& b) {
  const int ao = a.canvas->sortingOrder, bo = b.canvas->sortingOrder;
  if (ao < kPopupOrder && bo < kPopupOrder) return true;
  return a.canvas == b.canvas;
}

std::vector<std::string> LayoutFaults() {
  std::vector<std::string> faults;
  const std::vector<Widget> widgets = Widgets();
  const Rect screen(0, 0, float(Screen::width()), float(Screen::height()));
  const Rect safe = RectClip::Intersect(screen, Screen::safeArea());
  for (size_t i = 0; i < widgets.size(); ++i) {
    const Widget& a = widgets[i];
    const bool onScreenCanvas = a.canvas->renderMode != RenderMode::WorldSpace;
    if (!onScreenCanvas && a.canvas->sortingOrder >= kPopupOrder)
      faults.push_back(a.path + " is drawn over the popups (sorting order " + std::to_string(a.canvas->sortingOrder) + ")");
    const Rect& inside = onScreenCanvas && !a.backdrop ? safe : screen;
    if (!a.mayLeaveTheScreen && (a.rect.xMin() < inside.xMin() - 1 || a.rect.yMin() < inside.yMin() - 1 ||
                                 a.rect.xMax() > inside.xMax() + 1 || a.rect.yMax() > inside.yMax() + 1))
      faults.push_back(a.path + " " + Describe(a.rect) + " leaves " + Describe(inside));
    for (size_t j = i + 1; j < widgets.size(); ++j) {
      const Widget& b = widgets[j];
      if (!SameMoment(a, b) || ScreenWide(a.rect) || ScreenWide(b.rect)) continue;
      if (a.canvas == b.canvas && (a.backdrop || b.backdrop)) continue;
      if (Overlap(a.rect, b.rect))
        faults.push_back(a.path + " " + Describe(a.rect) + " overlaps " + b.path + " " + Describe(b.rect));
    }
  }
  // What a tap reaches at this moment: a control whose centre the hit test gives to it.
  std::vector<std::pair<std::string, Rect>> tappable;
  for (const Widget& w : widgets) {
    GameObject* root = UiDriver::Find(w.path);
    std::vector<Selectable*> controls;
    root->GetComponentsInChildren(controls);
    for (Selectable* s : controls) {
      Rect box;
      if (!Shows(s->transform()) || !s->IsInteractable() ||
          !Bounds(*static_cast<const RectTransform*>(s->transform()), box))
        continue;
      std::vector<RaycastResult> hits;
      EventSystem::RaycastAll(box.center(), hits);
      if (hits.empty() || !(hits.front().gameObject->transform()->IsChildOf(s->transform()))) continue;
      // A tap anywhere closes a full-screen popup: what stands above it is above it by design.
      if (ScreenWide(box)) continue;
      tappable.emplace_back(UiDriver::PathOf(s->gameObject()), box);
    }
  }
  for (size_t i = 0; i < tappable.size(); ++i)
    for (size_t j = i + 1; j < tappable.size(); ++j)
      if (Overlap(tappable[i].second, tappable[j].second))
        faults.push_back("tappable " + tappable[i].first + " " + Describe(tappable[i].second) + " overlaps " +
                         tappable[j].first + " " + Describe(tappable[j].second));
  return faults;
}

struct ScreenSize {
  int width, height;
  Rect safeArea;  // empty: the whole screen
};

class Layout : public testsupport::GameTest, public ::testing::WithParamInterface<ScreenSize> {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    MarkTutorialDone();
    UseProjectContent();
    // Before the load: the stick takes its rest point from the screen once, as it is created.
    Screen::SetCurrentResolution({GetParam().width, GetParam().height, {60, 1}});
    if (GetParam().safeArea.width > 0) Screen::SetSafeArea(GetParam().safeArea);
    SceneManager::SetBuildList(Content::LoadBuildList());
    SceneManager::LoadScene(2);
    // The development console, as a development run shows it over the game.
    Application::SetIsDevelopmentBuild(true);
    Instantiate(Content::LoadPrefab("log_console"));
    ASSERT_TRUE(RunUntil(LevelActive, 10));
    StepSeconds(1);
  }
  void TearDown() override {
    Application::SetIsDevelopmentBuild(false);
    GameTest::TearDown();
  }
  // Holds the stick (the left half of the screen) towards `direction` for `seconds`.
  void Hold(Vector2 direction, double seconds) {
    const Vector2 start(0.28f * float(Screen::width()), 0.25f * float(Screen::height()));
    TouchInjector::Down(0, start);
    Step(2);
    TouchInjector::Move(0, start + direction * (0.25f * float(Screen::width())));
    StepSeconds(seconds);
    TouchInjector::Up(0);
    StepSeconds(0.6);
  }
  void ExpectClean(const std::string& screen) {
    for (const std::string& f : LayoutFaults()) ADD_FAILURE() << screen << ": " << f;
  }
};

TEST_P(Layout, TheBaseItsAreasAndTheSettingsPopup) {
  ExpectClean("the base");
  Hold({1, 0}, 1.2);
  ASSERT_TRUE(UiDriver::Find("Base/UpgradeArea")->GetComponent<game::TriggerCanvas>()->isVisible);
  ExpectClean("the upgrade area");
  UiDriver::Find("GameCanvas/OfferSlot/OfferButton")->GetComponent<game::OfferController>()->ShowOffer();
  StepSeconds(0.6);
  ExpectClean("the upgrade area with the offer out");
  ASSERT_TRUE(UiDriver::Click("HudCanvas/SafeArea/SettingsButton"));
  StepSeconds(0.6);
  ExpectClean("the settings popup over the upgrade area");
  ASSERT_TRUE(UiDriver::Click("PopupCanvas/SettingsPopup/Panel/Close"));
  StepSeconds(0.6);
  Hold({-1, 0}, 2.4);
  ASSERT_TRUE(UiDriver::Find("Base/PortalArea")->GetComponent<game::TriggerCanvas>()->isVisible);
  ExpectClean("the portal area");
  ASSERT_TRUE(UiDriver::Click("Base/PortalArea/PortalCanvas/MapButton"));
  StepSeconds(0.6);
  ExpectClean("the map selection");
  ASSERT_TRUE(UiDriver::Click("LogConsole(Clone)/SafeArea/ShowButton"));
  StepSeconds(0.6);
  ExpectClean("the development console");
}

TEST_P(Layout, AMapItsExpandedMapAndTheFailPopup) {
  game::MapManager::instance->LoadMap(0);
  StepSeconds(2);
  ExpectClean("the forest");
  ASSERT_TRUE(UiDriver::Click("HudCanvas/SafeArea/Minimap/ZoomInButton"));
  ASSERT_TRUE(UiDriver::Click("HudCanvas/SafeArea/Minimap/ZoomInButton"));
  StepSeconds(1.5);
  ExpectClean("the minimap zoomed in");
  ASSERT_TRUE(UiDriver::Click("HudCanvas/SafeArea/Minimap/OpenButton"));
  StepSeconds(0.6);
  ExpectClean("the expanded map");
  ASSERT_TRUE(UiDriver::Click("PopupCanvas/ExpandedMapPopup/CloseButton"));
  StepSeconds(0.6);
  game::PlayerAccessor::instance->unit->TakeDamage(1e6f);
  StepSeconds(3.7);
  ExpectClean("the fail popup");
}

// A phone with a notch keeps 100 pixels at the top and 60 at the bottom for itself.
INSTANTIATE_TEST_SUITE_P(Sizes, Layout,
                         ::testing::Values(ScreenSize{1080, 1920, {}}, ScreenSize{540, 960, {}},
                                           ScreenSize{1080, 2220, {0, 60, 1080, 2060}}),
                         [](const auto& info) {
                           return std::to_string(info.param.width) + "x" + std::to_string(info.param.height) +
                                  (info.param.safeArea.width > 0 ? "Notched" : "");
                         });

}  // namespace

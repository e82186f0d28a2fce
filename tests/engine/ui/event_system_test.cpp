#include "engine/ui/event_system.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/camera/camera.h"
#include "engine/core/engine.h"
#include "engine/input/touch_injector.h"
#include "engine/input/touch_replay.h"
#include "engine/ui/rect_clip.h"
#include "engine/ui/text.h"
#include "ui_test.h"

using namespace engine;
using uitest::Events;
using uitest::PointerProbe;

namespace {

// Canvas (order 0) / Panel (image, group) / Button (image, probe) / Label (text), all centred;
// Overlay (order 1) / Cover (image), away from the centre.
class HitScene : public uitest::UiTest {
 public:
  Canvas* canvas = nullptr;
  Canvas* overlay = nullptr;
  Image* panel = nullptr;
  CanvasGroup* group = nullptr;
  Image* button = nullptr;
  Text* label = nullptr;
  Image* cover = nullptr;

  void SetUp() override {
    UiTest::SetUp();
    canvas = MakeCanvas("Canvas");
    panel = MakeImage("Panel", canvas, {}, {400, 400});
    group = panel->gameObject()->AddComponent<CanvasGroup>();
    button = MakeImage("Button", panel, {}, {200, 200});
    button->gameObject()->AddComponent<PointerProbe>();
    label = MakeWith<Text>("Label", button, {}, {100, 50});
    overlay = MakeCanvas("Overlay", 1);
    cover = MakeImage("Cover", overlay, {0, 600}, {200, 200});
  }
  std::string TopAt(const Vector2& point) {
    std::vector<RaycastResult> hits;
    EventSystem::RaycastAll(point, hits);
    return hits.empty() ? "" : hits.front().gameObject->name();
  }
  void CoverTheCentre() { static_cast<RectTransform*>(cover->transform())->SetAnchoredPosition({0, 0}); }
  // A clip on the 400 x 400 panel and a sheet under it reaching 300 above the centre.
  RectClip* ClipThePanel() {
    MakeImage("Sheet", panel, {0, 150}, {100, 400});
    return panel->gameObject()->AddComponent<RectClip>();
  }
  Image* NestedCanvas(bool overrideSorting) {
    Image* popup = MakeImage("Popup", canvas, {}, {300, 300});
    popup->transform()->SetAsFirstSibling();
    auto* c = popup->gameObject()->AddComponent<Canvas>();
    c->overrideSorting = overrideSorting;
    c->sortingOrder = 5;
    return popup;
  }
};

struct HitCase {
  const char* name;
  std::function<void(HitScene&)> setup;
  const char* expected;  // "" for no hit
  Vector2 point = uitest::UiTest::kCentre;
};

class HitRules : public HitScene, public ::testing::WithParamInterface<HitCase> {};

TEST_P(HitRules, TopmostTargetUnderThePoint) {
  GetParam().setup(*this);
  EXPECT_EQ(TopAt(GetParam().point), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Table, HitRules,
    ::testing::Values(
        HitCase{"ChildDrawnOverParent", [](HitScene&) {}, "Label"},
        HitCase{"RaycastTargetOff", [](HitScene& s) { s.label->raycastTarget = false; }, "Button"},
        HitCase{"DisabledGraphic", [](HitScene& s) { s.label->SetEnabled(false); }, "Button"},
        HitCase{"InactiveObject", [](HitScene& s) { s.label->gameObject()->SetActive(false); }, "Button"},
        HitCase{"GroupLetsTouchesThrough", [](HitScene& s) { s.group->blocksRaycasts = false; }, ""},
        HitCase{"GroupIgnoringParentsBlocksAgain",
                [](HitScene& s) {
                  s.group->blocksRaycasts = false;
                  s.button->gameObject()->AddComponent<CanvasGroup>()->ignoreParentGroups = true;
                },
                "Label"},
        HitCase{"DisabledGroupCountsForNothing",
                [](HitScene& s) {
                  s.group->blocksRaycasts = false;
                  s.group->SetEnabled(false);
                },
                "Label"},
        HitCase{"AlphaZeroStillHits", [](HitScene& s) { s.group->alpha = 0; }, "Label"},
        HitCase{"NotInteractableStillBlocks", [](HitScene& s) { s.group->interactable = false; }, "Label"},
        HitCase{"DisabledCanvas", [](HitScene& s) { s.canvas->SetEnabled(false); }, ""},
        HitCase{"DisabledNestedCanvasHidesItsSubtree",
                [](HitScene& s) { s.button->gameObject()->AddComponent<Canvas>()->SetEnabled(false); }, "Panel"},
        HitCase{"HigherSortOrderOnTop", [](HitScene& s) { s.CoverTheCentre(); }, "Cover"},
        HitCase{"LowerSortOrderBelow",
                [](HitScene& s) {
                  s.CoverTheCentre();
                  s.overlay->sortingOrder = -1;
                },
                "Label"},
        HitCase{"EqualSortOrderLaterRootOnTop",
                [](HitScene& s) {
                  s.CoverTheCentre();
                  s.overlay->sortingOrder = 0;
                },
                "Cover"},
        HitCase{"LaterSiblingOnTop", [](HitScene& s) { s.MakeImage("Sheet", s.canvas, {}, {50, 50}); }, "Sheet"},
        HitCase{"EarlierSiblingBelow",
                [](HitScene& s) { s.MakeImage("Sheet", s.canvas, {}, {50, 50})->transform()->SetAsFirstSibling(); },
                "Label"},
        HitCase{"NestedCanvasWithOverrideSorting", [](HitScene& s) { s.NestedCanvas(true); }, "Popup"},
        HitCase{"NestedCanvasInItsParentsOrder", [](HitScene& s) { s.NestedCanvas(false); }, "Label"},
        HitCase{"RotatedRectangle",
                [](HitScene& s) {
                  s.label->gameObject()->SetActive(false);
                  s.button->transform()->SetLocalEulerAngles({0, 0, 45});
                },
                "Panel", Vector2(630, 1050)},  // inside the unrotated square, outside the turned one
        HitCase{"ClipKeepsWhatIsInside", [](HitScene& s) { s.ClipThePanel(); }, "Sheet", Vector2(540, 1100)},
        HitCase{"ClipCutsAwayWhatIsOutside", [](HitScene& s) { s.ClipThePanel(); }, "", Vector2(540, 1250)},
        HitCase{"DisabledClipCutsNothing", [](HitScene& s) { s.ClipThePanel()->SetEnabled(false); }, "Sheet",
                Vector2(540, 1250)},
        HitCase{"NestedClipsIntersect",
                [](HitScene& s) {
                  s.ClipThePanel();
                  s.MakeImage("Window", s.panel, {150, 150}, {200, 200})->gameObject()->AddComponent<RectClip>();
                  s.MakeImage("Picture", s.panel->transform()->GetChild(2)->GetComponent<Image>(), {}, {600, 600});
                },
                "", Vector2(760, 1100)},  // inside the window, outside the panel
        HitCase{"ClipHoldsForACanvasThatSortsItself",
                [](HitScene& s) {
                  s.panel->gameObject()->AddComponent<RectClip>();
                  s.NestedCanvas(true)->transform()->SetParent(s.panel->transform(), false);
                  static_cast<RectTransform*>(s.panel->transform()->Find("Popup"))->SetAnchoredPosition({0, 300});
                },
                "", Vector2(540, 1300)},
        HitCase{"Outside", [](HitScene&) {}, "", Vector2(10, 10)}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(HitScene, WorldSpaceCanvasesTakeTouchesThroughTheCameraProjection) {
  auto* go = GameObject::Create("Sign", RectTransform::StaticType());
  go->AddComponent<Canvas>()->renderMode = RenderMode::WorldSpace;
  auto* sign = static_cast<RectTransform*>(go->transform());
  sign->SetSizeDelta({2, 1});
  sign->SetPosition({10, 0, 5});
  Image* board = MakeImage("Board", go->GetComponent<Canvas>(), {}, {2, 1});
  EXPECT_EQ(TopAt({100, 100}), "") << "no projection: not on the screen";
  // 100 pixels per unit, the origin at the screen's bottom-left corner
  Canvas::SetWorldToScreen([](const Vector3& p) { return Vector3(p.x * 100 - 900, p.y * 100 + 100, p.z); });
  EXPECT_EQ(TopAt({100, 100}), "Board");
  EXPECT_EQ(TopAt({100, 151}), "");
  board->transform()->SetLocalPosition({0, 0, -10});  // behind the camera
  EXPECT_EQ(TopAt({100, 100}), "");
  Canvas::SetWorldToScreen(nullptr);
}

TEST_F(HitScene, WorldSpaceCanvasesAreSeenThroughTheMainCameraByDefault) {
  auto* go = GameObject::Create("Sign", RectTransform::StaticType());
  go->AddComponent<Canvas>()->renderMode = RenderMode::WorldSpace;
  auto* sign = static_cast<RectTransform*>(go->transform());
  sign->SetSizeDelta({0.5f, 0.5f});
  sign->SetPosition({2.5f, 0, 10});  // right of the screen-space panel
  MakeImage("Board", go->GetComponent<Canvas>(), {}, {0.5f, 0.5f});
  auto* cameraGo = GameObject::Create("Camera");
  cameraGo->SetTag("MainCamera");
  auto* camera = cameraGo->AddComponent<Camera>();
  const Vector3 centre = camera->WorldToScreenPoint({2.5f, 0, 10});
  EXPECT_EQ(TopAt({centre.x, centre.y}), "Board");
  cameraGo->SetActive(false);
  EXPECT_EQ(TopAt({centre.x, centre.y}), "") << "no main camera, no projection";
}

class Dispatch : public HitScene {
 protected:
  void SetUp() override {
    HitScene::SetUp();
    MakeEventSystem();
  }
  void Touch(int finger, Vector2 down, Vector2 up) {
    TouchInjector::Down(finger, down);
    Step();
    TouchInjector::Move(finger, up);
    TouchInjector::Up(finger);
    Step();
  }
};

TEST_F(Dispatch, ATapSendsDownUpAndClickToTheNearestHandlerInTheInputPhase) {
  TouchInjector::Down(0, kCentre);
  Step();
  EXPECT_EQ(Events(), (std::vector<std::string>{"Button.down"})) << "the label has no handler: its parent has";
  TouchInjector::Up(0);
  Step();
  EXPECT_EQ(Events(), (std::vector<std::string>{"Button.down", "Button.up", "Button.click"}));
}

TEST_F(Dispatch, EveryHandlerOnTheObjectHearsIt) {
  button->gameObject()->AddComponent<PointerProbe>()->label = "Second";
  button->gameObject()->AddComponent<PointerProbe>()->SetEnabled(false);
  Touch(0, kCentre, kCentre);
  EXPECT_EQ(Events(), (std::vector<std::string>{"Button.down", "Second.down", "Button.up", "Second.up", "Button.click",
                                                "Second.click"}));
}

TEST_F(Dispatch, LiftingAwayFromThePressGivesNoClick) {
  Touch(0, kCentre, {10, 10});
  EXPECT_EQ(Events(), (std::vector<std::string>{"Button.down", "Button.up"}));
}

TEST_F(Dispatch, ACancelledTouchLiftsWithoutAClick) {
  TouchInjector::Down(0, kCentre);
  Step();
  Engine::SetApplicationFocus(false);
  Step();
  EXPECT_EQ(Events(), (std::vector<std::string>{"Button.down", "Button.up"}));
}

TEST_F(Dispatch, TwoFingersAreTwoPointers) {
  MakeImage("Corner", overlay, {-400, -800})->gameObject()->AddComponent<PointerProbe>();
  TouchInjector::Down(0, kCentre);
  TouchInjector::Down(1, {140, 160});
  Step();
  TouchInjector::Up(1);
  Step();
  EXPECT_EQ(Events(), (std::vector<std::string>{"Button.down", "Corner.down", "Corner.up", "Corner.click"}));
}

class Thrower : public Behaviour, public IPointerDownHandler {
  ENGINE_OBJECT(Thrower, Behaviour)
 public:
  void OnPointerDown(const PointerEventData&) override { throw std::runtime_error("bad handler"); }
};

TEST_F(Dispatch, AFailingHandlerIsLoggedAndTheOthersStillRun) {
  button->gameObject()->AddComponent<Thrower>();
  button->gameObject()->AddComponent<PointerProbe>()->label = "After";
  TouchInjector::Down(0, kCentre);
  Step();
  EXPECT_EQ(Events(), (std::vector<std::string>{"Button.down", "After.down"}));
  EXPECT_TRUE(log.Contains("bad handler")) << log.Dump();
}

TEST_F(Dispatch, ATouchScriptTapsThroughTheSameRoad) {
  TouchReplay::Start(ParseTouchScript("at 0.1 down 0 50% 50%\nat 0.1 up 0\n", "tap.txt"));
  StepSeconds(0.1);
  EXPECT_EQ(Events(), (std::vector<std::string>{"Button.down"}));
  Step();
  EXPECT_EQ(Events(), (std::vector<std::string>{"Button.down", "Button.up", "Button.click"}));
}

TEST_F(Dispatch, CountsEventSystemsAndOnlyTheCurrentOneProcesses) {
  EventSystem* first = EventSystem::current();
  EventSystem* second = MakeEventSystem();
  EXPECT_EQ(EventSystem::Count(), 2);
  EXPECT_EQ(EventSystem::current(), first);
  Object::Destroy(first->gameObject());
  EXPECT_EQ(EventSystem::Count(), 1) << "one about to be destroyed no longer counts";
  EXPECT_EQ(EventSystem::current(), second);
  Touch(0, kCentre, kCentre);
  EXPECT_EQ(Events().size(), 3u) << "one down, up and click, not two";
  second->SetEnabled(false);
  EXPECT_EQ(EventSystem::Count(), 0);
  Events().clear();
  Touch(0, kCentre, kCentre);
  EXPECT_TRUE(Events().empty());
}

}  // namespace

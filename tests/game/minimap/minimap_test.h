/*
 * Gives the minimap tests a fixture that sets up the world, builds the interface objects on demand
 * and plays the player's part. SetUp fills the canvas, map manager and movement pointers, and the
 * builders and Stand depend on them. A test builds a minimap or an expanded map, loads a map
 * through `maps`, then alternates Stand or Tap with stepped frames and reads the resulting
 * transforms.
 */
#pragma once
// The project's base (its MapManager and two maps), a bare player, and a minimap and an expanded
// map built in code with rectangles whose width and height differ, so a swapped axis shows.
#include <string>
#include <vector>

#include "engine/core/content.h"
#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "foundation/blending/canvas_visibility_controller.h"
#include "game/flow/game_flow_test.h"
#include "game/player/player_accessor.h"
#include "game/player/player_movement.h"
#include "game/ui/minimap/expanded_map_popup.h"
#include "game/ui/minimap/minimap_manager.h"
#include "game/world/map_manager.h"
#include "support/ui_builders.h"

namespace minimaptest {

// The cast is unchecked, so it is valid only for objects whose transform is a RectTransform, such
// as those made by Ui.
inline engine::RectTransform* Rect(engine::GameObject* go) { return static_cast<engine::RectTransform*>(go->transform()); }

class MinimapTest : public testsupport::GameTest, protected testsupport::UiBuilders {
 protected:
  // The builders and the expected values in the tests share these two numbers, so changing them
  // moves both sides together.
  static constexpr float kW = 200, kH = 100;  // the picture's rectangle

  void SetUp() override {
    GameTest::SetUp();
    log.Start();
    UseProjectContent();
    canvas = MakeCanvas("Hud");
    engine::GameObject* base = engine::Instantiate(engine::Content::LoadPrefab("base"));
    maps = base->GetComponent<game::MapManager>();
    engine::GameObject* body = engine::GameObject::Create("Player");
    movement = body->AddComponent<game::PlayerMovement>();
    body->AddComponent<game::PlayerAccessor>();
    // Runs one frame so that the base and the player are past their first step before a test body
    // begins.
    Step();
  }

  // Creates the object with a RectTransform from the start, which is what makes the cast in Rect
  // valid here and for callers.
  engine::GameObject* Ui(const std::string& name, engine::GameObject* parent, engine::Vector2 size) {
    engine::GameObject* go = engine::GameObject::Create(name, engine::RectTransform::StaticType());
    Rect(go)->SetParent(parent->transform(), false);
    Rect(go)->SetSizeDelta(size);
    return go;
  }

  // The minimap with these zoom levels; its creation step runs once the fields are set.
  game::MinimapManager* MakeMinimap(std::vector<float> zoomSegments) {
    engine::GameObject* root = Ui("Minimap", canvas->gameObject(), {160, 160});
    // AddComponent on an active object would run the creation step at once, with an empty level
    // list and no picture or buttons.
    root->SetActive(false);
    engine::GameObject* window = Ui("OpenButton", root, {160, 160});
    auto* m = root->AddComponent<game::MinimapManager>();
    m->zoomSegments = std::move(zoomSegments);
    m->viewporTransform = Rect(window);
    engine::GameObject* picture = Ui("Picture", window, {kW, kH});
    m->mapImage = picture->AddComponent<engine::Image>();
    m->mapTransform = Rect(picture);
    // The arrow is a child of the window and not of the picture, so scrolling and zooming the
    // picture leave it in place.
    m->playerIndicator = Rect(Ui("HeadingArrow", window, {20, 20}));
    m->openButton = window->AddComponent<engine::Button>();
    m->zoomInButton = Ui("ZoomIn", root, {40, 40})->AddComponent<engine::Button>();
    m->zoomOutButton = Ui("ZoomOut", root, {40, 40})->AddComponent<engine::Button>();
    // Activation runs the creation step before returning, so a caller can check idle() and the log
    // without stepping a frame.
    root->SetActive(true);
    return m;
  }

  game::ExpandedMapPopup* MakeExpandedMap() {
    engine::GameObject* root = Stretch("ExpandedMapPopup", canvas->gameObject());
    root->SetActive(false);
    root->AddComponent<engine::CanvasGroup>();
    // Set while the root is inactive, so the popup is already hidden when it is activated below.
    root->AddComponent<zelto::CanvasVisibilityController>()->startHidden = true;
    auto* popup = root->AddComponent<game::ExpandedMapPopup>();
    engine::GameObject* picture = Ui("Picture", root, {kW, kH});
    popup->mapImage = picture->AddComponent<engine::Image>();
    popup->mapTransform = Rect(picture);
    popup->playerIndicator = Rect(Ui("PlayerMarker", root, {10, 10}));
    root->SetActive(true);
    return popup;
  }

  // Puts the player at `at`, facing `facing`, and runs a frame so the position is sampled.
  void Stand(const engine::Vector3& at, const engine::Vector3& facing = engine::Vector3::forward) {
    movement->Warp(at);
    // The facing must not be zero, as it is turned into a look rotation. It is set before the
    // frame, so position and heading are picked up together.
    movement->transform()->SetRotation(engine::Quaternion::LookRotation(facing));
    Step();
  }

  // Raises the click event directly, skipping visibility and hit testing, so buttons work wherever
  // the code-built layout puts them.
  static void Tap(engine::Button* button) { button->onClick.Raise(); }

  engine::Canvas* canvas = nullptr;
  game::MapManager* maps = nullptr;
  game::PlayerMovement* movement = nullptr;
};

}  // namespace minimaptest

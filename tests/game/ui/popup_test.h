/*
 * Builds the smallest scene in which a popup can be shown, faded and touched, for the popup and
 * toast tests. SetUp() makes the screen and the canvas, PopupObject() hangs an inactive object
 * with its fade below that canvas, and the caller adds the popup and then activates it;
 * MakePopup() does both for popups without further children.
 */
#pragma once
// Popup test pieces: a 1080 x 1920 screen, an event system and a popup canvas to put popups on.
#include <string>
#include <vector>

#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "foundation/blending/canvas_visibility_controller.h"
#include "game/flow/game_flow_test.h"
#include "support/ui_builders.h"
#include "game/ui/popups/base_popup.h"

namespace popuptest {

// Two separate types are needed because a second popup of the same type is destroyed.
class SamplePopup : public game::BasePopup<SamplePopup> {
  ENGINE_OBJECT(SamplePopup, game::BasePopup<SamplePopup>)
};

class OtherPopup : public game::BasePopup<OtherPopup> {
  ENGINE_OBJECT(OtherPopup, game::BasePopup<OtherPopup>)
};

class PopupTest : public testsupport::GameTest, protected testsupport::UiBuilders {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    engine::Screen::SetCurrentResolution({1080, 1920, {60, 1}});
    engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    auto* go = engine::GameObject::Create("PopupCanvas", engine::RectTransform::StaticType());
    popupCanvas = go->AddComponent<engine::Canvas>();
  }


  // A popup object under the popup canvas with its fade; the popup is added by the caller.
  engine::GameObject* PopupObject(const std::string& name, bool startHidden = true) {
    engine::GameObject* go = Stretch(name, popupCanvas->gameObject());
    // Switched off before components are added, so startHidden is set before the fade wakes.
    go->SetActive(false);
    go->AddComponent<engine::CanvasGroup>();
    go->AddComponent<zelto::CanvasVisibilityController>()->startHidden = startHidden;
    return go;
  }

  template <class P>
  P* MakePopup(const std::string& name, bool startHidden = true) {
    engine::GameObject* go = PopupObject(name, startHidden);
    auto* popup = go->AddComponent<P>();
    // Activation comes last: the popup must find its fade when it wakes.
    go->SetActive(true);
    return popup;
  }

  static zelto::CanvasVisibilityController* Fade(engine::Component* popup) {
    return popup->GetComponent<zelto::CanvasVisibilityController>();
  }

  engine::Canvas* popupCanvas = nullptr;
};

}  // namespace popuptest

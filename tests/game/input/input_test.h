/*
 * SetUp fixes the resolution first, because the tests expect positions divided by its width of
 * 1080. A press travels from the event system to the surface's image and on to the InputManager on
 * the parent canvas, whose three events end up in one list in the order they were raised.
 */
#pragma once
// Touch-input test pieces: a 1080 x 1920 screen, an event system, a full-screen touch surface
// with its InputManager, and a record of the touch events raised.
#include <string>
#include <vector>

#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "engine/input/touch_injector.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/input/input_manager.h"
#include "game/input/touch_surface.h"
#include "game/flow/game_flow_test.h"
#include "support/ui_builders.h"

namespace inputtest {

struct Raised {
  std::string kind;  // "start", "continue", "end"
  game::InputManager::TouchData data;
};

class InputTest : public testsupport::GameTest, protected testsupport::UiBuilders {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    engine::Screen::SetCurrentResolution({1080, 1920, {60, 1}});
    engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    touchCanvas = MakeCanvas("TouchInput", 1);
    input = touchCanvas->gameObject()->AddComponent<game::InputManager>();
    surface = Stretch("TouchSurface", touchCanvas->gameObject());
    // Alpha 0 keeps the surface unseen; the image is there so that presses have something to hit.
    surface->AddComponent<engine::Image>()->color = engine::Color(0, 0, 0, 0);
    surface->AddComponent<game::TouchSurface>();
    // The data arrives by value and is stored as a copy, so later frames cannot change an earlier
    // entry.
    input->TouchStartEvent.Subscribe([this](game::InputManager::TouchData d) { raised.push_back({"start", d}); });
    input->TouchContinueEvent.Subscribe([this](game::InputManager::TouchData d) { raised.push_back({"continue", d}); });
    input->TouchEndEvent.Subscribe([this](game::InputManager::TouchData d) { raised.push_back({"end", d}); });
  }


  // Leaves out the data, so a test can compare the whole event order at once.
  [[nodiscard]] std::vector<std::string> Kinds() const {
    std::vector<std::string> out;
    for (auto& r : raised) out.push_back(r.kind);
    return out;
  }

  // Set anew by each SetUp; the fixture does not delete these objects.
  engine::Canvas* touchCanvas = nullptr;
  game::InputManager* input = nullptr;
  engine::GameObject* surface = nullptr;
  std::vector<Raised> raised;
};

}  // namespace inputtest

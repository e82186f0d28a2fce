#pragma once
// A joystick built as the joystick canvas has it: cradle, knob and arrow under a canvas with a
// fade, beside the touch surface and a GameManager.
#include "engine/curves/animation_curve.h"
#include "foundation/blending/canvas_visibility_controller.h"
#include "game/flow/game_manager.h"
#include "game/input/joystick_manager.h"
#include "input_test.h"

namespace inputtest {

class JoystickTest : public InputTest {
 protected:
  static constexpr float kRange = 0.1f;  // 108 px on a 1080 px wide screen
  static constexpr float kRangePx = 108.0f;
  static constexpr engine::Vector2 kRest{540, 384};  // (0.5, 0.2) of the screen

  void SetUp() override {
    InputTest::SetUp();
    manager = engine::GameObject::Create("GameManager")->AddComponent<game::GameManager>();
  }

  // Built inactive so the fields are in place before the creation step, as content would have them.
  game::JoystickManager* MakeJoystick(bool fadeOutAtRelease = false) {
    engine::Canvas* canvas = MakeCanvas("JoystickCanvas", 2);
    engine::GameObject* go = canvas->gameObject();
    go->SetActive(false);
    go->AddComponent<engine::CanvasGroup>();
    fade = go->AddComponent<zelto::CanvasVisibilityController>();
    fade->startHidden = fadeOutAtRelease;
    cradle = Child("Cradle", go);
    stick = Child("Stick", cradle->gameObject());
    arrow = Child("Arrow", cradle->gameObject());
    joystick = go->AddComponent<game::JoystickManager>();
    joystick->fadeOutAtRelease = fadeOutAtRelease;
    joystick->stickRange = kRange;
    joystick->stickResetSmoothing = 10;
    joystick->screenRestPosition = {0.5f, 0.2f};
    joystick->inputCurve = engine::AnimationCurve::Linear(0, 0, 1, 0.8f);
    joystick->cradle = cradle;
    joystick->stick = stick;
    joystick->directionIndicator = arrow;
    go->SetActive(true);
    Step();  // its start step hooks it to the level session and the touches
    return joystick;
  }

  static engine::RectTransform* Child(const std::string& name, engine::GameObject* parent) {
    auto* go = engine::GameObject::Create(name, engine::RectTransform::StaticType());
    auto* rt = static_cast<engine::RectTransform*>(go->transform());
    rt->SetParent(parent->transform(), false);
    go->AddComponent<engine::Image>()->raycastTarget = false;
    return rt;
  }

  // Finger 0 down at `at`, through the press frame and the first continue (which centres the stick).
  void Hold(engine::Vector2 at) {
    engine::TouchInjector::Down(0, at);
    Step(2);
  }

  game::GameManager* manager = nullptr;
  game::JoystickManager* joystick = nullptr;
  zelto::CanvasVisibilityController* fade = nullptr;
  engine::RectTransform* cradle = nullptr;
  engine::RectTransform* stick = nullptr;
  engine::RectTransform* arrow = nullptr;
};

}  // namespace inputtest

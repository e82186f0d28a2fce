#pragma once
// The floating on-screen stick. The first continue event of a touch puts the stick's centre
// under the finger; later ones move the knob up to stickRange (screen-width units) from it and
// set screenDelta, the shaped output of length at most 1. Released, knob and cradle ease back to
// rest. The stick works only while a level session runs and nothing switched it off.
#include "engine/core/component.h"
#include "engine/curves/animation_curve.h"
#include "engine/math/vector2.h"
#include "engine/ui/rect_transform.h"
#include "foundation/blending/canvas_visibility_controller.h"
#include "foundation/singletons/mono_singleton.h"
#include "game/input/input_manager.h"

namespace game {

class JoystickManager : public zelto::MonoSingleton<JoystickManager> {
  ENGINE_OBJECT(JoystickManager, zelto::MonoSingleton<JoystickManager>)
 public:
  // The canvas shows only while a finger holds the stick, and the cradle stays where it was.
  bool fadeOutAtRelease = false;
  float stickRange = 0.1f;           // largest knob distance from the centre, screen-width units
  float stickResetSmoothing = 10.0f;  // decay rate of knob and cradle back to rest
  engine::Vector2 screenRestPosition{0.5f, 0.2f};  // fractions of the screen's width and height
  engine::AnimationCurve inputCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);  // deflection -> output
  engine::Ref<engine::RectTransform> cradle;
  engine::Ref<engine::RectTransform> stick;
  engine::Ref<engine::RectTransform> directionIndicator;

  engine::Vector2 screenDelta;  // the output; zero at rest
  bool isActive = false;
  bool firstTouch = true;
  engine::Vector2 absoluteStickRestPosition;  // pixels
  engine::Vector2 initialFingerPos;           // screen-width units

  // Switching off ends a hold at once (zero output, arrow hidden).
  void SetActive(bool state);
  void OnTouchContinue(InputManager::TouchData data);
  void OnTouchEnd(InputManager::TouchData data);
  // Keeps the direction and reshapes the magnitude through inputCurve.
  [[nodiscard]] engine::Vector2 ApplyInputCurve(const engine::Vector2& input) const;

  void Awake() override;
  void Start() override;
  void LateUpdate() override;
  void Reflect(engine::Visitor& v) override;

 private:
  void OnLevelStarted();
  void OnLevelEnded(bool success);

  engine::Ref<zelto::CanvasVisibilityController> visibility;
};

}  // namespace game

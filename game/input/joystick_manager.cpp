/*
 * Turns the tracked finger's touch into the output in screenDelta and the poses of cradle, knob
 * and arrow. Start hooks the stick to the level and touch events, the touch handlers steer while
 * isActive is set, and LateUpdate eases the parts home once the touch state is None or the stick
 * is off. firstTouch marks that the next continue event places the stick instead of steering.
 */
#include "game/input/joystick_manager.h"

#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/reflect.h"
#include "engine/core/time.h"
#include "engine/math/quaternion.h"
#include "foundation/utilities/zelto_utilities.h"
#include "game/flow/game_manager.h"

namespace game {

void JoystickManager::Awake() {
  Super::Awake();
  if (IsStray()) return;
  visibility = GetComponent<zelto::CanvasVisibilityController>();
  isActive = false;
  firstTouch = true;
  screenDelta = engine::Vector2::zero;
  absoluteStickRestPosition = engine::Vector2(screenRestPosition.x * float(engine::Screen::width()),
                                              screenRestPosition.y * float(engine::Screen::height()));
  if (directionIndicator) directionIndicator->gameObject()->SetActive(false);
}

void JoystickManager::Start() {
  if (IsStray()) return;
  // Placed here rather than in Awake: a loaded canvas is fitted to the screen only when it is
  // enabled, after every Awake of its scene, and until then world positions below it are not
  // screen pixels.
  if (cradle) cradle->SetPosition(engine::Vector3(absoluteStickRestPosition));

  if (GameManager* manager = GameManager::instance.Get()) {
    manager->LevelStartedEvent.Subscribe(this, &JoystickManager::OnLevelStarted);
    manager->LevelEndedEvent.Subscribe(this, &JoystickManager::OnLevelEnded);
  } else {
    engine::Debug::LogError("JoystickManager on '" + name() + "': the scene holds no GameManager, so the stick never turns on");
  }
  if (InputManager* input = InputManager::instance.Get()) {
    input->TouchContinueEvent.Subscribe(this, &JoystickManager::OnTouchContinue);
    input->TouchEndEvent.Subscribe(this, &JoystickManager::OnTouchEnd);
  } else {
    engine::Debug::LogError("JoystickManager on '" + name() + "': the scene holds no InputManager, so the stick gets no touches");
  }
}

void JoystickManager::OnLevelStarted() {
  if (!isActive) isActive = true;
}

void JoystickManager::OnLevelEnded(bool) {
  if (!isActive) return;
  // OnTouchEnd returns early on an inactive stick, so the release has to run before isActive goes
  // false; the other way round screenDelta would keep its last value. SetActive keeps the same
  // order.
  OnTouchEnd({});
  isActive = false;
}

void JoystickManager::SetActive(bool state) {
  if (state == isActive) return;
  if (!state) OnTouchEnd({});
  isActive = state;
}

void JoystickManager::OnTouchContinue(InputManager::TouchData) {
  InputManager* input = InputManager::instance.Get();
  if (!isActive || !input) return;
  const engine::Vector2 finger(input->touchData.currentPos);

  // This event only sets the centre, and screenDelta stays zero until a later one finds the finger
  // moved. A stick switched on while a finger is already down also starts here, centred where the
  // finger is at that moment.
  if (firstTouch) {
    firstTouch = false;
    if (stick) stick->SetLocalPosition(engine::Vector3::zero);
    if (cradle) cradle->SetPosition(input->fingerScreenPos);
    initialFingerPos = finger;
    if (directionIndicator) directionIndicator->gameObject()->SetActive(true);
    if (fadeOutAtRelease && visibility) visibility->Show();
    return;
  }

  const engine::Vector2 delta = finger - initialFingerPos;
  // A range of 0 would divide by zero below and hand NaN to the player's movement.
  if (delta.SqrMagnitude() <= 0.0f || stickRange <= 0.0f) {
    screenDelta = engine::Vector2::zero;
    return;
  }
  // With a stickRange of 0.1, a delta of (0.2, 0) is clamped to (0.1, 0) and the curve gets (1,
  // 0); a delta of (0.05, 0) gives (0.5, 0), which the default linear curve passes on unchanged.
  const engine::Vector2 clamped = engine::Vector2::ClampMagnitude(delta, stickRange);
  screenDelta = ApplyInputCurve(clamped / stickRange);
  const float width = float(engine::Screen::width());
  if (stick) stick->SetPosition(engine::Vector3((initialFingerPos + clamped) * width));
  if (directionIndicator) {
    // The angle is measured from straight up, so a finger directly above the centre leaves the
    // arrow unrotated, the same pose OnTouchEnd restores.
    const float angle = engine::Vector3::SignedAngle(engine::Vector3::up, engine::Vector3(delta.x, delta.y, 0.0f),
                                                     engine::Vector3::forward);
    directionIndicator->SetRotation(engine::Quaternion::AngleAxis(angle, engine::Vector3::forward));
  }
}

void JoystickManager::OnTouchEnd(InputManager::TouchData) {
  if (!isActive) return;
  firstTouch = true;
  screenDelta = engine::Vector2::zero;
  if (directionIndicator) {
    directionIndicator->SetRotation(engine::Quaternion::identity);
    directionIndicator->gameObject()->SetActive(false);
  }
  if (fadeOutAtRelease && visibility) visibility->Hide();
}

engine::Vector2 JoystickManager::ApplyInputCurve(const engine::Vector2& input) const {
  const float m = input.Magnitude();
  // The cutoff keeps a tiny m out of the division and makes such input read as rest. Above it,
  // input / m is the pure direction: (0.3, 0.4) has m 0.5 and direction (0.6, 0.8), so a curve
  // value of 0.25 there gives (0.15, 0.2).
  if (m <= 0.001f) return engine::Vector2::zero;
  return input / m * inputCurve.Evaluate(m);
}

void JoystickManager::LateUpdate() {
  const InputManager* input = InputManager::instance.Get();
  // A missing InputManager counts as released, so the parts still settle at rest.
  const bool touchless = !input || input->touchState == InputManager::TouchState::None;
  if (!touchless && isActive) return;
  const float dt = engine::Time::deltaTime();
  if (stick)
    stick->SetLocalPosition(
        zelto::ZeltoUtilities::Decay(stick->localPosition(), engine::Vector3::zero, stickResetSmoothing, dt));
  if (!fadeOutAtRelease && cradle)
    cradle->SetPosition(zelto::ZeltoUtilities::Decay(cradle->position(), engine::Vector3(absoluteStickRestPosition),
                                                     stickResetSmoothing, dt));
}

void JoystickManager::Reflect(engine::Visitor& v) {
  Super::Reflect(v);
  v.Field("fadeOutAtRelease", fadeOutAtRelease);
  v.Field("stickRange", stickRange);
  v.Field("stickResetSmoothing", stickResetSmoothing);
  v.Field("screenRestPosition", screenRestPosition);
  v.Field("inputCurve", inputCurve);
  v.Field("cradle", cradle);
  v.Field("stick", stick);
  v.Field("directionIndicator", directionIndicator);
}

}  // namespace game

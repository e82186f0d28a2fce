/*
 * Follows one finger from press to release and raises the touch events with freshly computed
 * records. OnPointerDown adopts the finger, Update polls it and EndTouch lets it go; they share
 * activeFinger, touchState and the trailing position. An ended touch keeps its End state until a
 * later Update clears it together with the record.
 */
#include "game/input/input_manager.h"

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/core/reflect.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "foundation/utilities/zelto_utilities.h"

namespace game {
namespace {
bool Over(const engine::Touch& t) {
  return !t.valid || t.phase == engine::TouchPhase::Ended || t.phase == engine::TouchPhase::Canceled;
}
}  // namespace

void InputManager::Awake() {
  Super::Awake();
  if (IsStray()) return;
  activeFinger.reset();
  touchState = TouchState::None;
  touchData = {};
  initialTouchPos = engine::Vector3::zero;
  trailingTouchPos = engine::Vector3::zero;
}

// Dividing y by the width too keeps a unit equally long on both axes: on a 1000 x 2000 screen the
// pixel (500, 1000) becomes (0.5, 1.0), so y can exceed 1.
engine::Vector3 InputManager::Normalise(const engine::Vector3& pixels) {
  const float w = float(engine::Screen::width());
  return engine::Vector3(pixels.x / w, pixels.y / w, 0.0f);
}

engine::Vector3 InputManager::FingerPosition() const {
  if (!activeFinger) return fingerScreenPos;
  const engine::Touch t = engine::Input::GetFingerTouch(*activeFinger);
  // A finger already gone off the screen reads as an invalid touch at (0, 0): keep where it was.
  if (!t.valid) return fingerScreenPos;
  return engine::Vector3(t.position.x, t.position.y, 0.0f);
}

InputManager::TouchData InputManager::GenerateTouchData() const {
  if (!activeFinger) return {};
  TouchData data;
  data.currentPos = Normalise(FingerPosition());
  data.initialPos = initialTouchPos;
  data.absoluteDelta = data.currentPos - initialTouchPos;
  data.frameDelta = data.currentPos - trailingTouchPos;
  return data;
}

void InputManager::OnPointerDown(int fingerId) {
  if (activeFinger) return;  // a second finger never takes over
  const engine::Touch t = engine::Input::GetFingerTouch(fingerId);
  if (Over(t)) {
    engine::Debug::LogWarning("OnPointerDown is called but there is no finger!");
    return;
  }
  activeFinger = fingerId;
  touchState = TouchState::Start;
  fingerScreenPos = engine::Vector3(t.position.x, t.position.y, 0.0f);
  initialTouchPos = Normalise(fingerScreenPos);
  trailingTouchPos = initialTouchPos;
  touchData = GenerateTouchData();
  delayFrameMarker = engine::Time::frameCount();
  TouchStartEvent.Raise(touchData);
}

void InputManager::EndTouch() {
  if (touchState == TouchState::End || touchState == TouchState::None) return;
  // The record and the last pixel position both depend on activeFinger, so they are taken before
  // it is reset; after that GenerateTouchData returns all zeros.
  touchData = GenerateTouchData();
  fingerScreenPos = FingerPosition();
  activeFinger.reset();
  // Set before the event goes out, so a listener that calls EndTouch again returns at the first
  // check.
  touchState = TouchState::End;
  TouchEndEvent.Raise(touchData);
}

void InputManager::Update() {
  if (engine::Time::frameCount() == delayFrameMarker) return;  // no continue in the press frame
  if (activeFinger && Over(engine::Input::GetFingerTouch(*activeFinger))) {
    EndTouch();
    return;
  }
  if (touchState == TouchState::End) {
    touchState = TouchState::None;
    touchData = {};
    return;
  }
  if (touchState == TouchState::None) return;
  if (touchState == TouchState::Start) touchState = TouchState::Continue;

  fingerScreenPos = FingerPosition();
  touchData = GenerateTouchData();
  TouchContinueEvent.Raise(touchData);

  // The trail moves only after the event, so frameDelta covers the step since the last frame:
  // without smoothing, x going from 0.50 to 0.53 gives 0.03. A smoothing of 0.1 becomes a decay
  // rate of 10, and the trail then lags behind the finger.
  if (frameDeltaSmoothing > 0.0f)
    trailingTouchPos = zelto::ZeltoUtilities::Decay(trailingTouchPos, touchData.currentPos, 1.0f / frameDeltaSmoothing,
                                                    engine::Time::deltaTime());
  else
    trailingTouchPos = touchData.currentPos;
}

void InputManager::OnApplicationFocus(bool focused) {
  if (!focused) EndTouch();
}

void InputManager::Reflect(engine::Visitor& v) {
  Super::Reflect(v);
  v.Field("frameDeltaSmoothing", frameDeltaSmoothing);
}

}  // namespace game

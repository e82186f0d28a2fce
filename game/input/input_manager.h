#pragma once
// Turns the finger that pressed the touch surface into three events (start, continue, end) that
// carry positions and deltas in screen-width units: pixels divided by the screen width, for both
// x and y (z is always 0).
//
// None -> Start (pointer-down on a TouchSurface) -> Continue (every frame step after the press
// frame while the finger stays down) -> End (finger lifted or cancelled, focus lost) -> None (next
// frame step). The end record stays readable in touchData for one frame.
#include <optional>

#include "engine/core/event.h"
#include "engine/math/vector3.h"
#include "foundation/singletons/mono_singleton.h"

namespace game {

class InputManager : public zelto::MonoSingleton<InputManager> {
  ENGINE_OBJECT(InputManager, zelto::MonoSingleton<InputManager>)
 public:
  enum class TouchState { Start = 0, Continue = 1, End = 2, None = 3 };

  struct TouchData {
    engine::Vector3 initialPos;     // where the touch began
    engine::Vector3 currentPos;     // where the finger is now
    engine::Vector3 absoluteDelta;  // currentPos - initialPos
    engine::Vector3 frameDelta;     // currentPos - the trailing position
  };

  using TouchDelegate = engine::Event<TouchData>;

  // Lag of the trailing position that frameDelta is measured from; 0 or less: none.
  float frameDeltaSmoothing = 0.0f;

  TouchDelegate TouchStartEvent;
  TouchDelegate TouchContinueEvent;
  TouchDelegate TouchEndEvent;

  TouchState touchState = TouchState::None;
  engine::Vector3 fingerScreenPos;  // pixels (z 0) at the last start, continue or end
  TouchData touchData;              // the record of the last event
  int delayFrameMarker = -1;        // frame of the last touch start
  engine::Vector3 initialTouchPos;
  engine::Vector3 trailingTouchPos;
  std::optional<int> activeFinger;  // the tracked finger's id

  // Begins tracking `fingerId`, the finger that pressed the touch surface. Ignored while a finger
  // is tracked; warns when that finger is not on the screen.
  void OnPointerDown(int fingerId);
  // The record for the tracked finger now; all zeros with none.
  [[nodiscard]] TouchData GenerateTouchData() const;
  // Ends the current touch; nothing when it already ended.
  void EndTouch();
  // Ends the touch as EndTouch does. Lifting the finger is found by polling, so nothing calls it.
  void OnPointerUp() { EndTouch(); }

  void Awake() override;
  void Update() override;
  void OnApplicationFocus(bool focused) override;
  void Reflect(engine::Visitor& v) override;

 private:
  // The tracked finger's position in pixels; where it was last seen once its touch is gone.
  [[nodiscard]] engine::Vector3 FingerPosition() const;
  [[nodiscard]] static engine::Vector3 Normalise(const engine::Vector3& pixels);
};

}  // namespace game

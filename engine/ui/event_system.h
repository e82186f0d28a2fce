#pragma once
// The UI event system: hit-tests touches and sends pointer events to the components they hit.
//
// Where: the engine's input phase (before Start and Update). The input module first builds the
// frame's touches (engine/input), then the current event system (the first enabled one) takes
// them in order: a Began touch sends pointer-down, Moved ones drag, Ended sends pointer-up and,
// when it lifts over what it pressed, click; Canceled sends pointer-up without a click.
//
// Hit test: the topmost touch target under the point in drawing order (canvas.h), skipping
// inactive objects, disabled graphics, graphics with raycastTarget false, objects below a disabled
// canvas, and objects below a canvas group with blocksRaycasts false (unless a group on the way
// ignores its parents). Alpha does not matter; a control that is not interactable still takes
// the touch (it only ignores the click).
//
// Handlers: an event goes to every active and enabled component implementing its interface on
// the nearest object, from the hit object up through its parents, that has one. The press goes
// to the pointer-down handler's object, or else the click handler's; pointer-up goes to that same
// object, and the click only when the click handler found at the lift is that object too. A drag
// starts once the touch moved pixelDragThreshold pixels from where it went down; if the drag
// handler is another object than the press, the press gets its pointer-up and loses the click.
#include <map>
#include <vector>

#include "engine/core/component.h"
#include "engine/input/input.h"
#include "engine/ui/pointer_events.h"

namespace engine {

class Graphic;

struct RaycastResult {
  GameObject* gameObject = nullptr;  // for the length of the call
  Graphic* graphic = nullptr;
};

class EventSystem : public Behaviour {
  ENGINE_OBJECT(EventSystem, Behaviour)
 public:
  int pixelDragThreshold = 10;

  // Event systems enabled in the loaded scenes and not about to be destroyed.
  [[nodiscard]] static int Count();
  // The one that processes touches: the first enabled, or null.
  [[nodiscard]] static EventSystem* current();

  // Touch targets under a screen point, topmost first.
  static void RaycastAll(const Vector2& screenPosition, std::vector<RaycastResult>& results);

  // Feeds one pointer step through the rules above; the engine calls it for each touch, the UI
  // driver for its taps.
  void ProcessPointer(int pointerId, TouchPhase phase, const Vector2& position);
  // Ends presses of fingers that left without an Ended or Canceled touch: pointer-up, no click.
  void ReleaseMissingFingers();

  void OnEnable() override;
  void OnDisable() override;
  void Reflect(Visitor& v) override;

 private:
  void Release(PointerEventData& pointer, bool click);
  std::map<int, PointerEventData> pointers_;
};

}  // namespace engine

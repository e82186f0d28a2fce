#pragma once
// What the event system tells components about a pointer (a finger, or the test driver's taps),
// and the interfaces components implement to hear it.
#include "engine/core/object.h"
#include "engine/math/vector2.h"

namespace engine {

class GameObject;

struct PointerEventData {
  Vector2 position;       // screen pixels
  Vector2 delta;          // since this pointer's previous event
  Vector2 pressPosition;  // where it went down
  int pointerId = 0;      // the finger id; negative for the UI driver's taps
  Ref<GameObject> hitObject;     // the topmost touch target under the pointer, or none
  Ref<GameObject> pointerPress;  // the object that took the press
  Ref<GameObject> pointerDrag;   // the object that handles the drag
  bool eligibleForClick = false;
  bool dragging = false;
};

class IPointerDownHandler {
 public:
  virtual ~IPointerDownHandler() = default;
  virtual void OnPointerDown(const PointerEventData& eventData) = 0;
};
class IPointerUpHandler {
 public:
  virtual ~IPointerUpHandler() = default;
  virtual void OnPointerUp(const PointerEventData& eventData) = 0;
};
class IPointerClickHandler {
 public:
  virtual ~IPointerClickHandler() = default;
  virtual void OnPointerClick(const PointerEventData& eventData) = 0;
};
class IBeginDragHandler {
 public:
  virtual ~IBeginDragHandler() = default;
  virtual void OnBeginDrag(const PointerEventData& eventData) = 0;
};
class IDragHandler {
 public:
  virtual ~IDragHandler() = default;
  virtual void OnDrag(const PointerEventData& eventData) = 0;
};
class IEndDragHandler {
 public:
  virtual ~IEndDragHandler() = default;
  virtual void OnEndDrag(const PointerEventData& eventData) = 0;
};

}  // namespace engine

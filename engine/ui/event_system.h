#pragma once
// The UI event system and the pointer-handler interfaces components implement.
#include <vector>

#include "engine/core/component.h"
#include "engine/math/vector2.h"

namespace engine {

struct PointerEventData {
  Vector2 position;   // screen pixels
  int pointerId = 0;  // the finger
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

class EventSystem : public Behaviour {
  ENGINE_OBJECT(EventSystem, Behaviour)
 public:
  void OnEnable() override;
  void OnDisable() override;
  // Event systems currently enabled in the loaded scenes.
  [[nodiscard]] static int Count();
};

}  // namespace engine

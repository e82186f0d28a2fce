#pragma once
// The UI element of the game scene where touches begin: a pointer-down on it hands the pressing
// finger to the InputManager. Pointer-downs on other UI elements start no touch.
#include "engine/core/component.h"
#include "engine/ui/pointer_events.h"

namespace game {

class TouchSurface : public engine::Behaviour, public engine::IPointerDownHandler {
  ENGINE_OBJECT(TouchSurface, engine::Behaviour)
 public:
  void OnPointerDown(const engine::PointerEventData& eventData) override;
};

}  // namespace game

#pragma once
// A button: a click while it is active, enabled and interactable raises onClick.
#include "engine/core/event.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/selectable.h"

namespace engine {

class Button : public Selectable, public IPointerClickHandler {
  ENGINE_OBJECT(Button, Selectable)
 public:
  Event<> onClick;
  void OnPointerClick(const PointerEventData& eventData) override;
};

}  // namespace engine

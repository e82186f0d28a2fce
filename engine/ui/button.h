#pragma once
// A button: a click while it is active, enabled and interactable calls the handlers written in
// content ("onClick": [{"target": {"ref": 5}, "method": "Hide"}], in order), then raises onClick.
#include <vector>

#include "engine/core/event.h"
#include "engine/core/method_registry.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/selectable.h"

namespace engine {

class Button : public Selectable, public IPointerClickHandler {
  ENGINE_OBJECT(Button, Selectable)
 public:
  Event<> onClick;
  std::vector<PersistentCall> onClickCalls;  // "onClick" in content

  void OnPointerClick(const PointerEventData& eventData) override;
  void Reflect(Visitor& v) override;
};

}  // namespace engine

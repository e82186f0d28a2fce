#pragma once
// On a button on or under a popup's object: a click hides that popup.
#include "engine/core/component.h"

namespace game {

class IBasePopup;

class PopupHider : public engine::Behaviour {
  ENGINE_OBJECT(PopupHider, engine::Behaviour)
 public:
  void Awake() override;

 private:
  void OnTap();

  // The nearest popup on this object or above it (a component, so a destroyed one reads as none).
  engine::Ref<engine::Component> popup;
};

}  // namespace game

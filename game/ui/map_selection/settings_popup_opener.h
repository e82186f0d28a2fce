#pragma once
// On the settings button: a tap opens the settings popup.
#include "engine/core/component.h"

namespace game {

class SettingsPopupOpener : public engine::Behaviour {
  ENGINE_OBJECT(SettingsPopupOpener, engine::Behaviour)
 public:
  void Awake() override;

 private:
  void OnTap();
};

}  // namespace game

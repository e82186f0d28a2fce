#pragma once
// The sound and haptics switches. Game time stands still while it is open: showing sets the time
// scale to 0, every hide sets it back to 1 (also a hide of all popups while this one was closed).
// The switches show the stored states when it opens; only taps after that change them.
#include "engine/core/event.h"
#include "engine/ui/toggle.h"
#include "game/ui/popups/base_popup.h"

namespace game {

class SettingsPopup : public BasePopup<SettingsPopup> {
  ENGINE_OBJECT(SettingsPopup, BasePopup<SettingsPopup>)
 public:
  engine::Ref<engine::Toggle> soundToggle;   // on = sound on
  engine::Ref<engine::Toggle> hapticToggle;  // on = haptics on

  void Show() override;
  void Hide() override;

  void Reflect(engine::Visitor& v) override;

 private:
  void OnSoundToggled(bool isOn);
  void OnHapticToggled(bool isOn);
  void RemoveListeners();

  engine::Connection soundListener;
  engine::Connection hapticListener;
};
}  // namespace game

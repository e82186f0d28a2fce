/*
 * Links the Button on the same object to the settings popup: Awake subscribes OnTap, which looks
 * the popup up at each tap instead of holding a reference, and a missing Button or popup is
 * logged.
 */
#include "game/ui/map_selection/settings_popup_opener.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/ui/button.h"
#include "game/ui/map_selection/settings_popup.h"

namespace game {

void SettingsPopupOpener::Awake() {
  if (auto* button = GetComponent<engine::Button>())
    button->onClick.Subscribe(this, &SettingsPopupOpener::OnTap);
  else
    engine::Debug::LogError("SettingsPopupOpener on '" + name() + "' has no Button on its object");
}

void SettingsPopupOpener::OnTap() {
  if (SettingsPopup* popup = SettingsPopup::instance.Get())
    popup->Show();
  else
    engine::Debug::LogError("SettingsPopupOpener on '" + name() + "': the scene has no SettingsPopup");
}

}  // namespace game

/*
 * Awake looks up the nearest popup once, and each click on the button of the same object calls
 * Hide on it.
 */
#include "game/ui/popups/popup_hider.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/ui/button.h"
#include "game/ui/popups/base_popup.h"

namespace game {

void PopupHider::Awake() {
  popup = dynamic_cast<engine::Component*>(GetComponentInParent<IBasePopup>(true));
  if (!popup) engine::Debug::LogError("PopupHider on '" + name() + "' finds no popup on its object or above it");
  if (auto* button = GetComponent<engine::Button>())
    button->onClick.Subscribe(this, &PopupHider::OnTap);
  else
    engine::Debug::LogError("PopupHider on '" + name() + "' has no Button on its object");
}

void PopupHider::OnTap() {
  // Back from the stored component to the interface; with no popup the click does nothing.
  if (auto* target = dynamic_cast<IBasePopup*>(popup.Get())) target->Hide();
}

}  // namespace game

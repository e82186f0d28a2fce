/*
 * Awake ties the nearest popup's shown and hidden events to the two panel animations, which the
 * handlers run on the rect transform cached there.
 */
#include "game/ui/popups/popup_animator.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "game/ui/popups/base_popup.h"
#include "game/ui/popups/popup_utilities.h"

namespace game {

void PopupAnimator::Awake() {
  // Null when the object has no rect transform; the animation helpers then return without doing
  // anything.
  rectTransform = dynamic_cast<engine::RectTransform*>(transform());
  IBasePopup* popup = GetComponentInParent<IBasePopup>(true);
  if (!popup) {
    engine::Debug::LogError("PopupAnimator on '" + name() + "' finds no popup on its object or above it");
    return;
  }
  popup->PopupShownEvent.Subscribe(this, &PopupAnimator::OnPopupShown);
  popup->PopupHiddenEvent.Subscribe(this, &PopupAnimator::OnPopupHidden);
}

void PopupAnimator::OnPopupShown() { PopupUtilities::AnimateAppear(rectTransform.Get()); }

void PopupAnimator::OnPopupHidden() { PopupUtilities::AnimateDisappear(rectTransform.Get()); }

}  // namespace game

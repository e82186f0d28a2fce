#pragma once
// On a popup's panel (on or under the popup's object): plays the appear animation when the popup
// is shown and the disappear animation when it is hidden.
#include "engine/core/component.h"
#include "engine/ui/rect_transform.h"

namespace game {

class PopupAnimator : public engine::Behaviour {
  ENGINE_OBJECT(PopupAnimator, engine::Behaviour)
 public:
  void Awake() override;

 private:
  void OnPopupShown();
  void OnPopupHidden();

  engine::Ref<engine::RectTransform> rectTransform;
};

}  // namespace game

#include "engine/ui/button.h"

namespace engine {

void Button::OnPointerClick(const PointerEventData&) {
  if (isActiveAndEnabled() && IsInteractable()) onClick.Raise();
}

}  // namespace engine

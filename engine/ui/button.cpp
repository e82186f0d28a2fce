/*
 * Turns a pointer click into calls, those configured in content before the code listeners, once
 * the state checks pass.
 */
#include "engine/ui/button.h"

namespace engine {

void Button::OnPointerClick(const PointerEventData&) {
  if (!isActiveAndEnabled() || !IsInteractable()) return;
  for (const PersistentCall& call : onClickCalls) call.Invoke();
  onClick.Raise();
}

void Button::Reflect(Visitor& v) {
  Super::Reflect(v);
  v.Field("onClick", onClickCalls);
}

}  // namespace engine

/*
 * Holds an on/off state and mirrors it in the enabled flag of an optional graphic.
 */
#include "engine/ui/toggle.h"

#include "engine/core/reflect.h"

namespace engine {

void Toggle::SetIsOn(bool on) {
  if (on == isOn_) return;
  SetIsOnWithoutNotify(on);
  // Raised last, so listeners already see the new state and graphic.
  onValueChanged.Raise(on);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
  isOn_ = on;
  ShowGraphic();
}

void Toggle::ShowGraphic() {
  if (Graphic* g = graphic.Get(); g && g->enabled() != isOn_) g->SetEnabled(isOn_);
}

void Toggle::OnEnable() { ShowGraphic(); }

void Toggle::OnPointerClick(const PointerEventData&) {
  // Clicks can still arrive while the control is not interactable, so that is tested here.
  if (isActiveAndEnabled() && IsInteractable()) SetIsOn(!isOn_);
}

void Toggle::Reflect(Visitor& v) {
  Super::Reflect(v);
  v.Field("isOn", isOn_);
  v.Field("graphic", graphic);
}

}  // namespace engine

#pragma once
// An on/off switch. A click flips it; onValueChanged is raised only when the value changes.
// `graphic` (the check mark) is enabled while it is on.
#include "engine/core/event.h"
#include "engine/ui/graphic.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/selectable.h"

namespace engine {

class Toggle : public Selectable, public IPointerClickHandler {
  ENGINE_OBJECT(Toggle, Selectable)
 public:
  Ref<Graphic> graphic;
  Event<bool> onValueChanged;

  [[nodiscard]] bool isOn() const { return isOn_; }
  void SetIsOn(bool on);
  // Same, without raising onValueChanged (for code that mirrors a stored setting).
  void SetIsOnWithoutNotify(bool on);

  void OnEnable() override;
  void OnPointerClick(const PointerEventData& eventData) override;
  void Reflect(Visitor& v) override;

 private:
  void ShowGraphic();
  bool isOn_ = true;
};

}  // namespace engine

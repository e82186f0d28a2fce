#include "game/ui/popups/toast_message_popup.h"

#include "engine/core/reflect.h"

namespace game {

void ToastMessagePopup::ShowAnimated(const std::string& text, float duration) {
  if (messageLabel) messageLabel->text = text;
  if (routine) StopRoutine(routine);
  routine = StartRoutine(Display(duration));
}

engine::Routine ToastMessagePopup::Display(float duration) {
  Show();
  co_await engine::WaitForSecondsRealtime{duration};
  // Cleared first: a hidden-event handler may show the next message, whose routine must stay.
  routine = {};
  Hide();
}

void ToastMessagePopup::Reflect(engine::Visitor& v) {
  Super::Reflect(v);
  v.Field("messageLabel", messageLabel);
}

}  // namespace game

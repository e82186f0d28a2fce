#pragma once
// The toast line: one short message shown for a given time. A new message replaces the one on
// screen at once and stays for its own full duration, counted in real time (it runs out while
// the game's time scale is 0).
#include <string>

#include "engine/core/routine.h"
#include "engine/ui/text.h"
#include "game/ui/popups/base_popup.h"

namespace game {

class ToastMessagePopup : public BasePopup<ToastMessagePopup> {
  ENGINE_OBJECT(ToastMessagePopup, BasePopup<ToastMessagePopup>)
 public:
  engine::Ref<engine::Text> messageLabel;

  // Shows `text` for `duration` real seconds, cancelling a message still on screen.
  void ShowAnimated(const std::string& text, float duration);

  void Reflect(engine::Visitor& v) override;

 private:
  engine::Routine Display(float duration);

  engine::RoutineHandle routine;
};

}  // namespace game

/*
 * Opens the canvas and fills in the text handed over by a console line; the label and the canvas
 * are each optional, and a missing one skips only its own step.
 */
#include "game/debug/log_popup_canvas_controller.h"

#include "engine/core/reflect.h"

namespace game {

void LogPopupCanvasController::ShowFullLog(const std::string& fullLogString) {
  EnablePopUpCanvas();
  if (logText) logText->text = fullLogString;
}

void LogPopupCanvasController::EnablePopUpCanvas() {
  if (canvasVisibility) canvasVisibility->Show();
}

void LogPopupCanvasController::DisablePopUpCanvas() {
  if (canvasVisibility) canvasVisibility->Hide();
}

void LogPopupCanvasController::Reflect(engine::Visitor& v) {
  Super::Reflect(v);
  v.Field("logText", logText);
  v.Field("canvasVisibility", canvasVisibility);
}

}  // namespace game

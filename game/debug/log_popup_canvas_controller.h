/*
 * Being a singleton, it is reached by each console line through instance, so lines need no
 * reference to it.
 */
#pragma once
// The console's pop-up with the full text of one line.
#include <string>

#include "engine/ui/text.h"
#include "foundation/blending/canvas_visibility_controller.h"
#include "foundation/singletons/mono_singleton.h"

namespace game {

class LogPopupCanvasController : public zelto::MonoSingleton<LogPopupCanvasController> {
  ENGINE_OBJECT(LogPopupCanvasController, zelto::MonoSingleton<LogPopupCanvasController>)
 public:
  engine::Ref<engine::Text> logText;
  engine::Ref<zelto::CanvasVisibilityController> canvasVisibility;

  void ShowFullLog(const std::string& fullLogString);
  void EnablePopUpCanvas();
  void DisablePopUpCanvas();
  // Registered by name in RegisterDebugTypes, so a rename has to be made there too.
  void ExitButtonClicked() { DisablePopUpCanvas(); }

  void Awake() override { MonoSingleton::Awake(); }
  void Reflect(engine::Visitor& v) override;
};

}  // namespace game

/*
 * Makes the debug behaviours known to the type registry and some of their button handlers to the
 * method registry under text names. Each name equals the method's identifier, and the compiler
 * does not check that the two agree, so a rename needs both changed.
 */
#include "game/debug/register_debug_types.h"

#include "engine/core/method_registry.h"
#include "engine/core/type_info.h"
#include "game/debug/fps_counter.h"
#include "game/debug/gizmo_tester.h"
#include "game/debug/input_test_info_canvas.h"
#include "game/debug/overlap_tester.h"
#include "game/debug/simple_controller.h"
#include "game/debug/log_clipboard_controller.h"
#include "game/debug/log_display_manager.h"
#include "game/debug/log_element_controller.h"
#include "game/debug/log_popup_canvas_controller.h"
#include "game/debug/log_toggle_controller.h"

namespace game {
void RegisterDebugTypes() {
  using engine::MethodRegistry;
  engine::TypeRegistry::Add<LogDisplayManager>();
  // The three severity handlers are absent because LogDisplayManager::Awake subscribes them to
  // their toggles in code.
  MethodRegistry::Add<LogDisplayManager, &LogDisplayManager::ClearButtonClicked>("ClearButtonClicked");
  MethodRegistry::Add<LogDisplayManager, &LogDisplayManager::ShowButtonClicked>("ShowButtonClicked");
  MethodRegistry::Add<LogDisplayManager, &LogDisplayManager::HideButtonClicked>("HideButtonClicked");
  engine::TypeRegistry::Add<LogElementController>();
  MethodRegistry::Add<LogElementController, &LogElementController::ShowFullLogButtonClicked>(
      "ShowFullLogButtonClicked");
  engine::TypeRegistry::Add<LogPopupCanvasController>();
  MethodRegistry::Add<LogPopupCanvasController, &LogPopupCanvasController::ExitButtonClicked>("ExitButtonClicked");
  engine::TypeRegistry::Add<LogToggleController>();
  // No method is registered for this type: it subscribes to its button's click itself in Awake.
  engine::TypeRegistry::Add<LogClipboardController>();
  engine::TypeRegistry::Add<FPSCounter>();
  engine::TypeRegistry::Add<GizmoTester>();
  engine::TypeRegistry::Add<InputTestInfoCanvas>();
  engine::TypeRegistry::Add<SimpleController>();
  engine::TypeRegistry::Add<OverlapTester>();
}
}  // namespace game

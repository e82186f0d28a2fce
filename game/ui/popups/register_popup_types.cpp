/*
 * Hands each component class to the engine's type registry as a template argument, which is why
 * the headers of all five are included; the function keeps no state of its own.
 */
#include "game/ui/popups/register_popup_types.h"

#include "engine/core/type_info.h"
#include "game/ui/popups/popup_animator.h"
#include "game/ui/popups/popup_hider.h"
#include "game/ui/popups/popup_manager.h"
#include "game/ui/popups/popup_render_optimizer.h"
#include "game/ui/popups/toast_message_popup.h"

namespace game {
void RegisterPopupTypes() {
  engine::TypeRegistry::Add<PopupManager>();
  engine::TypeRegistry::Add<PopupAnimator>();
  engine::TypeRegistry::Add<PopupHider>();
  engine::TypeRegistry::Add<PopupRenderOptimizer>();
  engine::TypeRegistry::Add<ToastMessagePopup>();
}
}  // namespace game

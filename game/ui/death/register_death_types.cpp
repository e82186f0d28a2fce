/*
 * Adds the fader, the fail popup and the popup's two buttons to the engine's type registry in one
 * call, without further set-up.
 */
#include "game/ui/death/register_death_types.h"

#include "engine/core/type_info.h"
#include "game/ui/death/base_return_button.h"
#include "game/ui/death/fail_popup.h"
#include "game/ui/death/revive_button.h"
#include "game/ui/death/screen_fader.h"

namespace game {
void RegisterDeathTypes() {
  engine::TypeRegistry::Add<ScreenFader>();
  engine::TypeRegistry::Add<FailPopup>();
  engine::TypeRegistry::Add<ReviveButton>();
  engine::TypeRegistry::Add<BaseReturnButton>();
}
}  // namespace game

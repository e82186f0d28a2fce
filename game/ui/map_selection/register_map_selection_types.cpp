/*
 * Puts four types into the engine's type registry in one call, each popup ahead of the component
 * whose button opens it; the function keeps no state.
 */
#include "game/ui/map_selection/register_map_selection_types.h"

#include "engine/core/type_info.h"
#include "game/ui/map_selection/map_popup_opener.h"
#include "game/ui/map_selection/map_selection_popup.h"
#include "game/ui/map_selection/settings_popup.h"
#include "game/ui/map_selection/settings_popup_opener.h"

namespace game {
void RegisterMapSelectionTypes() {
  engine::TypeRegistry::Add<MapSelectionPopup>();
  engine::TypeRegistry::Add<MapPopupOpener>();
  engine::TypeRegistry::Add<SettingsPopup>();
  engine::TypeRegistry::Add<SettingsPopupOpener>();
}
}  // namespace game

#include "game/ui/map_selection/register_map_selection_types.h"

#include "engine/core/type_info.h"
#include "game/ui/map_selection/map_selection_popup.h"

namespace game {
void RegisterMapSelectionTypes() {
  engine::TypeRegistry::Add<MapSelectionPopup>();
}
}  // namespace game

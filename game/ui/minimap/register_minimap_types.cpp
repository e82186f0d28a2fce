/*
 * Adds the expanded map popup and the minimap to the engine's type registry in one call.
 */
#include "game/ui/minimap/register_minimap_types.h"

#include "engine/core/type_info.h"
#include "game/ui/minimap/expanded_map_popup.h"
#include "game/ui/minimap/minimap_manager.h"

namespace game {
void RegisterMinimapTypes() {
  engine::TypeRegistry::Add<ExpandedMapPopup>();
  engine::TypeRegistry::Add<MinimapManager>();
}
}  // namespace game

#include "game/ui/minimap/register_minimap_types.h"

#include "engine/core/type_info.h"
#include "game/ui/minimap/expanded_map_popup.h"

namespace game {
void RegisterMinimapTypes() {
  engine::TypeRegistry::Add<ExpandedMapPopup>();
}
}  // namespace game

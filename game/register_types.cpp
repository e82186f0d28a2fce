#include "game/register_types.h"

#include "engine/core/type_info.h"
#include "game/flow/register_flow_types.h"
#include "game/inventory/register_inventory_types.h"

namespace game {
void RegisterGameTypes() {
  RegisterFlowTypes();
  RegisterInventoryTypes();
}
}  // namespace game

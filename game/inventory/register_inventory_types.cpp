/*
 * Adds the module's asset and manager classes to the engine's type registry, one call per class.
 * Plain structs such as Item and StatManager::Stat are not listed, since their owners reflect them
 * as fields.
 */
#include "game/inventory/register_inventory_types.h"

#include "engine/core/type_info.h"
#include "game/inventory/base_drop_info_so.h"
#include "game/inventory/group_item_so.h"
#include "game/inventory/inventory_manager.h"
#include "game/inventory/resource_item_so.h"
#include "game/inventory/stat_manager.h"
#include "game/inventory/upgrade_so.h"

namespace game {
void RegisterInventoryTypes() {
  engine::TypeRegistry::Add<BaseDropInfoSO>();
  engine::TypeRegistry::Add<ItemSO>();
  engine::TypeRegistry::Add<GroupItemSO>();
  engine::TypeRegistry::Add<ResourceItemSO>();
  engine::TypeRegistry::Add<UpgradeSO>();
  engine::TypeRegistry::Add<InventoryManager>();
  engine::TypeRegistry::Add<StatManager>();
}
}  // namespace game

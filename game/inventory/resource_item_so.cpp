/*
 * Visits the currency kind after the inherited item fields, and lists its names in enum order.
 */
#include "game/inventory/resource_item_so.h"

namespace game {

void ResourceItemSO::Reflect(engine::Visitor& v) {
  Super::Reflect(v);
  v.Field("resourceType", type);
}

}  // namespace game

std::span<const char* const> engine::EnumNames<game::ResourceType>::Get() {
  static const char* const names[] = {"Gold"};
  return names;
}

/*
 * Exposes an upgrade's fields to the visitor and checks its price list. Validate goes through the
 * levels in order, and through the item stacks within each, throwing at the first problem. The
 * message names the exact field so the asset's author can find it.
 */
#include "game/inventory/upgrade_so.h"

#include "game/inventory/group_item_so.h"

namespace game {

void UpgradeSO::Reflect(engine::Visitor& v) {
  Super::Reflect(v);
  v.Field("isPercent", isPercent);
  v.Field("statType", statType);
  v.Field("header", header);
  v.Field("description", description);
  v.Field("icon", icon);
  v.Field("requirements", requirements);
}

void UpgradeSO::Validate() {
  // A number outside the enum has an empty name, and so no key to store a level under.
  if (StatManager::StatTypeName(statType).empty())
    throw engine::ContentError("field 'statType': " + std::to_string(int(statType)) + " is not a stat type");
  if (requirements.empty()) throw engine::ContentError("field 'requirements': an upgrade needs at least one level");
  for (size_t level = 0; level < requirements.size(); ++level) {
    const LevelRequirements& r = requirements[level];
    // The quote opened here is closed by each message, giving for example field
    // 'requirements[2].items[0]'. A goldAmount of 0 is accepted.
    const std::string where = "field 'requirements[" + std::to_string(level) + "]";
    if (r.goldAmount < 0)
      throw engine::ContentError(where + ".goldAmount': " + std::to_string(r.goldAmount) + " is negative");
    for (size_t i = 0; i < r.items.size(); ++i) {
      const Item<ItemSO>& item = r.items[i];
      const std::string at = where + ".items[" + std::to_string(i) + "]': ";
      // Must come before the group check, whose message reads the item's name through data.
      if (!item.data) throw engine::ContentError(at + "the item is missing (null)");
      if (item.amount <= 0) throw engine::ContentError(at + "the amount must be positive");
      // Granting a group stores its drawn members, so a price asking for the group itself could
      // never be met.
      if (item.GetDataAs<GroupItemSO>())
        throw engine::ContentError(at + "'" + item.data->name() + "' is a group, which the inventory never holds");
    }
  }
}

}  // namespace game

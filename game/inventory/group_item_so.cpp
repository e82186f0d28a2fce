/*
 * Reads a group's member list and refuses one that is empty, holds a null or nests another group,
 * throwing at the first fault found.
 */
#include "game/inventory/group_item_so.h"

namespace game {

void GroupItemSO::Reflect(engine::Visitor& v) {
  Super::Reflect(v);
  v.Field("grouppedItems", grouppedItems);
}

void GroupItemSO::Validate() {
  Super::Validate();
  if (grouppedItems.empty()) throw engine::ContentError("field 'grouppedItems': a group needs at least one member");
  for (size_t i = 0; i < grouppedItems.size(); ++i) {
    const std::string where = "field 'grouppedItems[" + std::to_string(i) + "]': ";
    // The null check comes first because the message of the next one reads the member's name.
    if (!grouppedItems[i]) throw engine::ContentError(where + "a member is missing (null)");
    if (dynamic_cast<const GroupItemSO*>(grouppedItems[i].Get()))
      throw engine::ContentError(where + "'" + grouppedItems[i]->name() + "' is a group; groups cannot hold groups");
  }
}

}  // namespace game

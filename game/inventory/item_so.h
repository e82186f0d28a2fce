#pragma once
// Item definitions: data assets under content/assets/items. An item is identified by its asset;
// the inventory counts it under the asset's name, so item names are unique (checked at load).
#include <span>
#include <vector>

#include "engine/core/content.h"
#include "game/inventory/base_drop_info_so.h"
#include "game/inventory/displayable.h"

namespace game {

enum class ItemTier { Gray = 0, Green = 1, Blue = 2, Purple = 3, PurpleOne = 4, PurpleTwo = 5, PurpleThree = 6, Yellow = 7 };

class ItemSO : public engine::Asset, public IDisplayable {
  ENGINE_OBJECT(ItemSO, engine::Asset)
 public:
  static constexpr ItemTier MAX_TIER = ItemTier::Yellow;

  ItemTier tier = ItemTier::Gray;
  DisplayInfo info;
  std::vector<engine::Ref<BaseDropInfoSO>> dropsFrom;  // where it can be found

  ItemSO() = default;
  ~ItemSO() override;

  [[nodiscard]] DisplayInfo GetDisplayInfo() const override { return info; }

  // Three-way comparisons of two assets by tier (negative: x first), for sorting.
  struct Sorter {
    // x's tier against y's: a list sorted with it starts with the lowest tier (Gray).
    static int ByTier_Descending(const ItemSO* x, const ItemSO* y);
    // y's tier against x's: a list sorted with it starts with the highest tier (Yellow).
    static int ByTier_Ascending(const ItemSO* x, const ItemSO* y);
  };

  void Reflect(engine::Visitor& v) override;
  // Rejects a name already used by another item file, and the inventory's reserved key.
  void Validate() override;
};

}  // namespace game

template <>
struct engine::EnumNames<game::ItemTier> {
  static std::span<const char* const> Get();
};

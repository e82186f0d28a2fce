#pragma once
// The price list of one stat's upgrades: requirements[i] is the price of going from level i to
// i + 1, so the number of entries is the highest level that can be bought.
#include <string>
#include <vector>

#include "engine/core/content.h"
#include "engine/ui/sprite.h"
#include "game/inventory/item.h"
#include "game/inventory/stat_manager.h"

namespace game {

class UpgradeSO : public engine::Asset {
  ENGINE_OBJECT(UpgradeSO, engine::Asset)
 public:
  struct LevelRequirements {
    int goldAmount = 0;
    std::vector<Item<ItemSO>> items;  // consumed as well

    void Reflect(engine::Visitor& v) {
      v.Field("goldAmount", goldAmount);
      v.Field("items", items);
    }
  };

  bool isPercent = false;  // the upgrade view shows the values as percentages
  StatManager::StatType statType = StatManager::StatType::LightLifetime;
  std::string header;
  std::string description;
  engine::Ref<engine::Sprite> icon;
  std::vector<LevelRequirements> requirements;

  void Reflect(engine::Visitor& v) override;
  // Every level has a price: at least one entry, no negative gold, and items that can be paid
  // (an item with a positive amount, never a group, which the inventory never holds).
  void Validate() override;
};

}  // namespace game

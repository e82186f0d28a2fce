#pragma once
// What an enemy's drop needs of the flying collectible it hands an item to: the pooled
// collectible's root implements this (the bag's CollectibleController).
#include "engine/math/vector3.h"
#include "game/inventory/item.h"
#include "game/inventory/item_so.h"

namespace game {

class ICollectible {
 public:
  virtual ~ICollectible() = default;
  // Sends the collectible, already placed at its start, to land at `landingPoint` carrying `item`.
  virtual void Initialize(const engine::Vector3& landingPoint, const Item<ItemSO>& item) = 0;
};

}  // namespace game

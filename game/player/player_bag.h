#pragma once
// The loot the player carries on a map, one entry per item in order of first pickup. It is emptied
// into the inventory at each base load; on death a share of each amount is lost first and the rest
// goes into the inventory at once. Both take in the pickups still flying first. Every emptied entry
// also shows its gain banner.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "game/inventory/item.h"

namespace game {

class PlayerBag : public engine::Behaviour {
  ENGINE_OBJECT(PlayerBag, engine::Behaviour)
 public:
  engine::Event<> UpdatedEvent;  // after every change of carriedItems

  float deathLossPercent = 0.5f;  // share of each amount lost on death, 0..1 (clamped)
  std::vector<Item<ItemSO>> carriedItems;

  // Adds to the entry of the same item, or appends; then UpdatedEvent.
  void AddItem(const Item<ItemSO>& itemToAdd);
  // Pickups still flying are put in first, then everything goes to the inventory.
  void OnBaseLoaded();
  // Pickups still flying are put in first, then the loss rule, then the deposit.
  void OnDeath();

  // RoundToAmount((1 - share) x amount) in single precision, the share clamped to 0..1.
  [[nodiscard]] static int AmountAfterLoss(int amount, float lossShare);

  void Start() override;
  void OnDestroy() override;
  void Reflect(engine::Visitor& v) override;

 private:
  void Deposit();
};

}  // namespace game

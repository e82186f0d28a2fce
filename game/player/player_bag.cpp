#include "game/player/player_bag.h"

#include <algorithm>
#include <cmath>

#include "game/inventory/inventory_manager.h"
#include "game/player/collectible_controller.h"
#include "game/player/player_unit.h"
#include "game/ui/resource_gain/resource_gain_animator.h"
#include "game/world/map_manager.h"

namespace game {

void PlayerBag::Start() {
  if (MapManager* maps = MapManager::instance.Get()) maps->BaseLoadedEvent.Subscribe(this, &PlayerBag::OnBaseLoaded);
  if (PlayerUnit* unit = GetComponent<PlayerUnit>()) unit->DeathEvent.Subscribe(this, &PlayerBag::OnDeath);
}

void PlayerBag::OnDestroy() {
  if (MapManager* maps = MapManager::instance.Get()) maps->BaseLoadedEvent.Unsubscribe(this, &PlayerBag::OnBaseLoaded);
  if (PlayerUnit* unit = GetComponent<PlayerUnit>()) unit->DeathEvent.Unsubscribe(this, &PlayerBag::OnDeath);
}

void PlayerBag::AddItem(const Item<ItemSO>& itemToAdd) {
  Item<ItemSO>::MergeInto(carriedItems, itemToAdd);
  UpdatedEvent.Raise();
}

void PlayerBag::OnBaseLoaded() {
  // Otherwise they would land in the bag at the base and wait there for the next death's loss.
  CollectibleController::CollectAllInFlight(*this);
  Deposit();
}

void PlayerBag::OnDeath() {
  // Otherwise they would land after the deposit and reach the next base load whole.
  CollectibleController::CollectAllInFlight(*this);
  for (Item<ItemSO>& entry : carriedItems) entry.amount = AmountAfterLoss(entry.amount, deathLossPercent);
  Deposit();
}

int PlayerBag::AmountAfterLoss(int amount, float lossShare) {
  // A share outside 0..1 would make negative amounts, which the inventory refuses.
  const float share = std::isnan(lossShare) ? 0.0f : std::clamp(lossShare, 0.0f, 1.0f);
  return RoundToAmount((1.0f - share) * static_cast<float>(amount));
}

void PlayerBag::Deposit() {
  if (InventoryManager* inventory = InventoryManager::instance.Get()) inventory->AddToInventory(carriedItems);
  if (ResourceGainAnimator* gains = ResourceGainAnimator::instance.Get())
    for (const Item<ItemSO>& entry : carriedItems) gains->Show(entry);
  carriedItems.clear();
  UpdatedEvent.Raise();
}

void PlayerBag::Reflect(engine::Visitor& v) {
  Super::Reflect(v);
  v.Field("deathLossPercent", deathLossPercent);
}

}  // namespace game

/*
 * Trades the player's whole stack of fromItem for toItem when the button is clicked. Start fetches
 * the stat that scales the result, and each click reads its cached value afresh. The amount gained
 * is worked out before the inventory is touched, so a trade that would yield nothing costs
 * nothing. On success the inventory changes first, then the gain banner is queued and the event
 * raised.
 */
#include "game/ui/upgrades/exchange_controller.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "game/inventory/inventory_manager.h"
#include "game/ui/popups/toast_message_popup.h"
#include "game/ui/resource_gain/resource_gain_animator.h"

namespace game {

void ExchangeController::Awake() {
  if (button) button->onClick.Subscribe(this, &ExchangeController::OnTapExchange);
  if (fromIcon && fromItem) fromIcon->sprite = fromItem->info.icon;
  if (toIcon && toItem) toIcon->sprite = toItem->info.icon;
}

void ExchangeController::Start() {
  if (StatManager* stats = StatManager::instance.Get()) meatGoldStat = stats->GetStat(StatManager::StatType::MeatGold);
  if (!meatGoldStat)
    engine::Debug::LogError("ExchangeController on '" + gameObject()->name() +
                            "': the StatManager has no MeatGold stat, so the exchange gives nothing");
}

// A stat of 1.5, a rate of 2 and a count of 10 give 1.5 * 20 = 30.
int ExchangeController::ExchangedAmount(float statValue, float rate, int count) {
  // A product past the int range would not convert: it is held at the largest count.
  return RoundToAmount(statValue * (rate * static_cast<float>(count)));
}

void ExchangeController::OnTapExchange() {
  InventoryManager* inventory = InventoryManager::instance.Get();
  if (!inventory || !fromItem || !toItem) return;
  const int count = inventory->GetItem(fromItem.Get()).amount;
  // Without the stat the factor is 0, so the click ends in the toast below and the stack stays.
  const int gained = ExchangedAmount(meatGoldStat ? meatGoldStat->cachedValue : 0.0f, exchangeRate, count);
  // A negative result (a negative rate) would be refused after the stack was taken: treat it as none.
  if (gained <= 0) {
    if (ToastMessagePopup* toast = ToastMessagePopup::instance.Get())
      toast->ShowAnimated("You need more " + fromItem->info.name + "!", 2.0f);
    return;
  }
  // Nothing is added unless the removal succeeded.
  if (!inventory->TryRemoveFromInventory(fromItem.Get(), count)) return;
  const Item<ItemSO> gain(gained, toItem.Get());
  inventory->AddToInventory(gain);
  if (ResourceGainAnimator* gains = ResourceGainAnimator::instance.Get()) gains->Show(gain);
  ExchangedEvent.Raise(count, gained);
}

// meatGoldStat is not visited, as Start looks it up.
void ExchangeController::Reflect(engine::Visitor& v) {
  Super::Reflect(v);
  v.Field("exchangeRate", exchangeRate);
  v.Field("button", button);
  v.Field("fromItem", fromItem);
  v.Field("toItem", toItem);
  v.Field("fromIcon", fromIcon);
  v.Field("toIcon", toIcon);
}

}  // namespace game

/*
 * Drives one upgrade card from the stat's current level. NextRequirements is the shared source of
 * the next price, and its null result means there is nothing to buy. UpdateVisual redraws the card
 * from that price and picks which of the two buttons to show. A tap on the upgrade button checks
 * the price and goes straight to Pay, while the ad button reaches Pay through the ad's result.
 * Inventory changes lead back to UpdateVisual, but only while the player is at the base.
 */
#include "game/ui/upgrades/stat_upgrade_view.h"

#include "engine/core/content.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "game/inventory/inventory_manager.h"
#include "game/ui/number_formatter.h"
#include "game/ui/popups/toast_message_popup.h"
#include "game/world/map_manager.h"

namespace game {
namespace {

constexpr float kToastSeconds = 2.0f;
const engine::Color kShort(1, 0, 0, 1);
const engine::Color kEnough(0, 1, 0, 1);

// With no inventory manager the player counts as holding nothing.
int Held(const ItemSO* item) {
  InventoryManager* inventory = InventoryManager::instance.Get();
  return inventory ? inventory->GetItem(item).amount : 0;
}

void Toast(const std::string& text) {
  if (ToastMessagePopup* toast = ToastMessagePopup::instance.Get()) toast->ShowAnimated(text, kToastSeconds);
}

// The displayer must not be null; only its label is checked. Holding exactly the price counts as
// enough.
void ShowCount(ItemBasicDisplayer* displayer, const Item<ItemSO>& price) {
  displayer->Display(price);
  if (displayer->countLabel) displayer->countLabel->color = Held(price.data.Get()) < price.amount ? kShort : kEnough;
}

void SetActive(engine::Component* component, bool active) {
  if (component) component->gameObject()->SetActive(active);
}

// The ad is offered only when every item is there and gold alone is short.
bool CheckAdsConditionProvided(const UpgradeSO::LevelRequirements& reqs, const Item<ResourceItemSO>& goldItem) {
  // For a price of 100 gold and 5 of an item, holding 40 and 5 offers the ad; holding 40 and 4
  // does not, nor does 100 and 5.
  for (const Item<ItemSO>& item : reqs.items)
    if (item.amount > Held(item.data.Get())) return false;
  return Held(goldItem.data.Get()) < goldItem.amount;
}

}  // namespace

void StatUpgradeView::Awake() {
  if (upgradeButton) upgradeButton->onClick.Subscribe(this, &StatUpgradeView::OnTapUpgrade);
  if (adsButton) adsButton->onClick.Subscribe(this, &StatUpgradeView::AdsButtonOnTap);
  if (!upgradeSO) return;
  if (headerText) headerText->text = upgradeSO->header;
  if (descText) descText->text = upgradeSO->description;
  if (icon) icon->sprite = upgradeSO->icon;
}

void StatUpgradeView::Start() {
  StatManager* stats = StatManager::instance.Get();
  stat = stats && upgradeSO ? stats->GetStat(upgradeSO->statType) : nullptr;
  // Returning here also skips the subscription, so a card without a stat is not refreshed by
  // inventory changes.
  if (!stat) {
    engine::Debug::LogError("StatUpgradeView on '" + gameObject()->name() + "': " +
                            (upgradeSO ? "the StatManager has no stat " + StatManager::StatTypeName(upgradeSO->statType)
                                       : std::string("no upgradeSO")) +
                            ", so the card stays empty");
    return;
  }
  if (InventoryManager* inventory = InventoryManager::instance.Get())
    inventory->ChangedEvent.Subscribe(this, &StatUpgradeView::OnInventoryChanged);
  UpdateVisual();
}

// The inventory manager may already be gone at this point, hence the check.
void StatUpgradeView::OnDestroy() {
  if (InventoryManager* inventory = InventoryManager::instance.Get())
    inventory->ChangedEvent.Unsubscribe(this, &StatUpgradeView::OnInventoryChanged);
}

void StatUpgradeView::OnInventoryChanged() {
  MapManager* maps = MapManager::instance.Get();
  // Changes made away from the base, or without a map manager, leave the card as it was.
  if (maps && maps->IsAtBase()) UpdateVisual();
}

std::string StatUpgradeView::FormatIfPercent(float value) const {
  std::string text = NumberFormatter::Format(value, DecimalPattern::UpTo(2));
  return upgradeSO && upgradeSO->isPercent ? "+%" + text : text;
}

// The list is indexed by the current level: entry 0 is the price of going from level 0 to 1. With
// five entries, levels 0 to 4 have a price and level 5 gives null.
const UpgradeSO::LevelRequirements* StatUpgradeView::NextRequirements() const {
  if (!stat || !upgradeSO) return nullptr;
  const int level = stat->GetLevel();
  if (level < 0 || size_t(level) >= upgradeSO->requirements.size()) return nullptr;
  return &upgradeSO->requirements[size_t(level)];
}

void StatUpgradeView::UpdateVisual() {
  if (!stat) return;
  // The old price rows go first, since a fresh row for each item is created further down. The walk
  // by rising index counts on Destroy leaving the child order alone until the loop is over.
  if (itemReqsHolder)
    for (int i = 0; i < itemReqsHolder->childCount(); ++i) Destroy(itemReqsHolder->GetChild(i)->gameObject());
  const int level = stat->GetLevel();
  const UpgradeSO::LevelRequirements* reqs = NextRequirements();
  if (!reqs) {
    if (levelText) levelText->text = "MAX";
    if (newValueText) newValueText->text = FormatIfPercent(stat->cachedValue);
    if (upgradeButton) upgradeButton->interactable = false;
    // Nothing below switches the old value, the arrow or the gold display back on, so this branch
    // takes the top level as final.
    SetActive(oldValueText.Get(), false);
    if (arrow) arrow->SetActive(false);
    SetActive(goldDisplayer.Get(), false);
    SetActive(adsButton.Get(), false);
    return;
  }
  // Levels count from 0 inside and from 1 on the card: level 0 reads "Level 1".
  if (levelText) levelText->text = "Level " + std::to_string(level + 1);
  if (oldValueText) oldValueText->text = FormatIfPercent(stat->GetValueForLevel(level));
  if (newValueText) newValueText->text = FormatIfPercent(stat->GetValueForLevel(level + 1));
  const Item<ResourceItemSO> gold(reqs->goldAmount, InventoryManager::Resources::GetSO(ResourceType::Gold));
  if (goldDisplayer) ShowCount(goldDisplayer.Get(), gold);
  if (displayerPrefab)
    for (const Item<ItemSO>& price : reqs->items)
      ShowCount(engine::Instantiate(displayerPrefab.Get(), itemReqsHolder.Get()), price);
  const bool offerAd = CheckAdsConditionProvided(*reqs, gold);
  // Exactly one of the two buttons is offered at a time.
  SetActive(upgradeButton.Get(), !offerAd);
  SetActive(adsButton.Get(), offerAd);
}

void StatUpgradeView::SetUpgradeButtonEnabled(bool enabled) {
  if (upgradeButton) upgradeButton->interactable = enabled;
  if (enabled) UpdateVisual();
}

// The holdings are checked again at the tap, and everything short is gathered into one message:
// the first name follows "You need more ", later ones are joined with commas.
void StatUpgradeView::OnTapUpgrade() {
  const UpgradeSO::LevelRequirements* reqs = NextRequirements();
  if (!reqs) return;
  const ResourceItemSO* gold = InventoryManager::Resources::GetSO(ResourceType::Gold);
  std::string missing;
  // The item with amount 0 is built only to get the display name.
  if (Held(gold) < reqs->goldAmount) missing = "You need more " + Item<ResourceItemSO>(0, gold).GetDisplayInfo().name;
  for (const Item<ItemSO>& price : reqs->items) {
    if (Held(price.data.Get()) >= price.amount) continue;
    const std::string name = price.GetDisplayInfo().name;
    missing += missing.empty() ? "You need more " + name : ", " + name;
  }
  if (!missing.empty()) {
    Toast(missing + "!");
    return;
  }
  Pay(*reqs);
  // The card refreshes when the inventory reports the removals.
}

void StatUpgradeView::Pay(const UpgradeSO::LevelRequirements& reqs) {
  int goldPaid = 0;
  if (InventoryManager* inventory = InventoryManager::instance.Get()) {
    // Gold the player holds too little of stays (the ad stands in for it).
    if (inventory->TryRemoveFromInventory(InventoryManager::Resources::GetSO(ResourceType::Gold), reqs.goldAmount))
      goldPaid = reqs.goldAmount;
    for (const Item<ItemSO>& price : reqs.items) inventory->TryRemoveFromInventory(price);
    // The level is written at once: the price must be on the disk first, or a kill between the two
    // leaves a level that was never paid for.
    inventory->WriteNow();
  }
  // stat and upgradeSO are used unchecked: both callers come here with a non-null result from
  // NextRequirements, which requires the two.
  stat->IncreaseLevel();
  Toast("Upgraded " + upgradeSO->header + "!");
  // goldPaid is still 0 here when the gold removal was refused.
  UpgradedEvent.Raise(this, goldPaid);
}

void StatUpgradeView::AdsButtonOnTap() {
  if (!NextRequirements()) return;
  // Owned by this card: a card gone before the answer gets no callback.
  AdsIntegration::AdsManager::ShowAd(requestParameters, this,
                                     [this](AdsIntegration::AdResult result) { AfterRewarded(result); });
}

void StatUpgradeView::AfterRewarded(AdsIntegration::AdResult result) {
  if (result != AdsIntegration::AdResult::Success) {
    if (!ToastMessagePopup::instance) return;
    Toast("Error displaying ad. Wait a little bit, then try again please.");
    UpdateVisual();
    return;
  }
  // The price is looked up again, because the level may have changed while the ad was running.
  if (const UpgradeSO::LevelRequirements* reqs = NextRequirements()) Pay(*reqs);
  UpdateVisual();
}

// stat is not visited, as Start finds it through upgradeSO.
void StatUpgradeView::Reflect(engine::Visitor& v) {
  Super::Reflect(v);
  v.Field("requestParameters", requestParameters);
  v.Field("upgradeSO", upgradeSO);
  v.Field("arrow", arrow);
  v.Field("icon", icon);
  v.Field("headerText", headerText);
  v.Field("descText", descText);
  v.Field("oldValueText", oldValueText);
  v.Field("newValueText", newValueText);
  v.Field("levelText", levelText);
  v.Field("itemReqsHolder", itemReqsHolder);
  v.Field("displayerPrefab", displayerPrefab);
  v.Field("goldDisplayer", goldDisplayer);
  v.Field("upgradeButton", upgradeButton);
  v.Field("adsButton", adsButton);
}

}  // namespace game

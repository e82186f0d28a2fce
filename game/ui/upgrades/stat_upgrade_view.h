#pragma once
// One upgrade card: the stat's level, its value now and after the next upgrade, and the next
// upgrade's price in gold and items, each count red when short and green when enough. Its button
// pays and raises the level; when only gold is short the card offers a rewarded ad instead, which
// stands in for the gold. At the top level it shows "MAX" and the current value.
#include <string>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/ads/ads_manager.h"
#include "game/inventory/stat_manager.h"
#include "game/inventory/upgrade_so.h"
#include "game/ui/views/item_basic_displayer.h"

namespace game {

class StatUpgradeView : public engine::Behaviour {
  ENGINE_OBJECT(StatUpgradeView, engine::Behaviour)
 public:
  // After a level was bought, with the gold it took (0 when an ad stood in for it).
  engine::Event<StatUpgradeView*, int> UpgradedEvent;

  AdsIntegration::AdRequest requestParameters;
  engine::Ref<UpgradeSO> upgradeSO;
  engine::Ref<engine::GameObject> arrow;
  engine::Ref<engine::Image> icon;
  engine::Ref<engine::Text> headerText;
  engine::Ref<engine::Text> descText;
  engine::Ref<engine::Text> oldValueText;
  engine::Ref<engine::Text> newValueText;
  engine::Ref<engine::Text> levelText;
  engine::Ref<engine::RectTransform> itemReqsHolder;
  engine::Ref<ItemBasicDisplayer> displayerPrefab;
  engine::Ref<ItemBasicDisplayer> goldDisplayer;
  engine::Ref<engine::Button> upgradeButton;
  engine::Ref<engine::Button> adsButton;

  // Both do nothing at the top level.
  void OnTapUpgrade();
  void AdsButtonOnTap();
  // Switches the upgrade button off, or on again through a refresh, so a card at its top level
  // stays shut.
  void SetUpgradeButtonEnabled(bool enabled);

  // "+%12.5" for a percent upgrade, "12.5" otherwise; at most two decimals, the device's separator.
  [[nodiscard]] std::string FormatIfPercent(float value) const;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void Reflect(engine::Visitor& v) override;

 private:
  void OnInventoryChanged();
  void UpdateVisual();
  void AfterRewarded(AdsIntegration::AdResult result);
  // Removes the price and raises the level.
  void Pay(const UpgradeSO::LevelRequirements& requirements);
  [[nodiscard]] const UpgradeSO::LevelRequirements* NextRequirements() const;

  StatManager::Stat* stat = nullptr;
};

}  // namespace game

#pragma once
// The exchange button: turns the whole stack of one item (meat) into another (gold) at
// exchangeRate units per unit, scaled by the MeatGold stat, and shows the gain.
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/inventory/item_so.h"
#include "game/inventory/stat_manager.h"

namespace game {

class ExchangeController : public engine::Behaviour {
  ENGINE_OBJECT(ExchangeController, engine::Behaviour)
 public:
  float exchangeRate = 1.0f;
  engine::Ref<engine::Button> button;
  engine::Ref<ItemSO> fromItem;
  engine::Ref<ItemSO> toItem;
  engine::Ref<engine::Image> fromIcon;
  engine::Ref<engine::Image> toIcon;

  void OnTapExchange();
  // After an exchange: the amount given and the amount gained.
  engine::Event<int, int> ExchangedEvent;

  // RoundToAmount(statValue x (rate x count)), both products in single precision.
  [[nodiscard]] static int ExchangedAmount(float statValue, float rate, int count);

  void Awake() override;
  void Start() override;
  void Reflect(engine::Visitor& v) override;

 private:
  StatManager::Stat* meatGoldStat = nullptr;
};

}  // namespace game

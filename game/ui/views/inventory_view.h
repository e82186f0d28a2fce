#pragma once
// The base's inventory panel: the gold count and the items the player has ever held. An item is
// listed once it was held (remembered by display name in "qv_seen_items", saved on every change),
// also when its count has fallen to 0. Collapsed on a map, expanded at the base.
#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "foundation/persistence/value_database.h"
#include "game/inventory/item_so.h"
#include "game/ui/views/item_basic_displayer.h"
#include "game/ui/views/item_list_displayer.h"
#include "game/ui/views/panel_expander.h"

namespace game {

class MapController;

class InventoryView : public engine::Behaviour {
  ENGINE_OBJECT(InventoryView, engine::Behaviour)
 public:
  static constexpr const char* SAVE_NAME = "qv_seen_items";

  engine::Ref<ItemSO> goldItem;
  engine::Ref<ItemBasicDisplayer> goldDisplay;
  std::vector<engine::Ref<ItemSO>> itemsToDisplay;  // in display order

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void Reflect(engine::Visitor& v) override;

 private:
  void OnMapLoaded(MapController* map);
  void OnBaseLoaded();
  void OnInventoryChanged();

  engine::Ref<PanelExpander> expander;
  engine::Ref<ItemListDisplayer> listDisplayer;
  std::unique_ptr<zelto::ValueDatabase<bool>> seenDatabase;
  std::vector<Item<ItemSO>> list;  // reused by every refresh
};

}  // namespace game

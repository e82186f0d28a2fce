/*
 * Refreshes the gold count and item list from InventoryManager, once in Start and then on its
 * change event. Map events only move the panel through the expander and leave the list alone.
 * Awake must run before the first refresh, because it creates the database that the refresh reads
 * without a check.
 */
#include "game/ui/views/inventory_view.h"

#include "engine/core/game_object.h"
#include "game/inventory/inventory_manager.h"
#include "game/world/map_manager.h"

namespace game {

void InventoryView::Awake() {
  expander = GetComponentInChildren<PanelExpander>(true);
  listDisplayer = GetComponentInChildren<ItemListDisplayer>(true);
  seenDatabase = std::make_unique<zelto::ValueDatabase<bool>>(SAVE_NAME);
}

void InventoryView::Start() {
  if (MapManager* maps = MapManager::instance.Get()) {
    maps->MapLoadedEvent.Subscribe(this, &InventoryView::OnMapLoaded);
    maps->BaseLoadedEvent.Subscribe(this, &InventoryView::OnBaseLoaded);
  }
  if (InventoryManager* inventory = InventoryManager::instance.Get())
    inventory->ChangedEvent.Subscribe(this, &InventoryView::OnInventoryChanged);
  // The event reports only later changes, so the first fill is done by hand.
  OnInventoryChanged();
  if (expander) expander->SetExpanded(true);
}

void InventoryView::OnDestroy() {
  if (MapManager* maps = MapManager::instance.Get()) {
    maps->MapLoadedEvent.Unsubscribe(this, &InventoryView::OnMapLoaded);
    maps->BaseLoadedEvent.Unsubscribe(this, &InventoryView::OnBaseLoaded);
  }
  if (InventoryManager* inventory = InventoryManager::instance.Get())
    inventory->ChangedEvent.Unsubscribe(this, &InventoryView::OnInventoryChanged);
}

void InventoryView::OnMapLoaded(MapController*) {
  if (expander) expander->SetExpanded(false);
}

void InventoryView::OnBaseLoaded() {
  if (expander) expander->SetExpanded(true);
}

void InventoryView::OnInventoryChanged() {
  InventoryManager* inventory = InventoryManager::instance.Get();
  if (!inventory) return;
  if (goldDisplay) goldDisplay->Display(inventory->GetItem(goldItem.Get()));
  list.clear();
  for (const auto& item : itemsToDisplay) {
    if (!item) continue;
    const Item<ItemSO> stack = inventory->GetItem(item.Get());
    // The name is the saved key: items that share a name share one seen flag, and a renamed item
    // counts as unseen.
    const std::string& key = item->info.name;
    const bool seen = seenDatabase->Get(key, false);
    // An unseen item with 3 held is marked and listed; at 0 it is skipped. Once marked, it is
    // listed at 0 too.
    if (stack.amount > 0 && !seen) {
      seenDatabase->Set(key, true);
    } else if (!seen) {
      continue;
    }
    list.push_back(stack);
  }
  if (listDisplayer) listDisplayer->DisplayList(list);
}

// The expander and list displayer are left out because Awake finds them among the children.
void InventoryView::Reflect(engine::Visitor& v) {
  Super::Reflect(v);
  v.Field("goldItem", goldItem);
  v.Field("goldDisplay", goldDisplay);
  v.Field("itemsToDisplay", itemsToDisplay);
}

}  // namespace game

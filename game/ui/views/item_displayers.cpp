/*
 * Builds the list's entries once in Awake and afterwards only refills and toggles them, so a
 * refresh creates no objects.
 */
#include "engine/core/content.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "game/ui/views/item_basic_displayer.h"
#include "game/ui/views/item_list_displayer.h"

namespace game {

void ItemBasicDisplayer::Reflect(engine::Visitor& v) {
  Super::Reflect(v);
  v.Field("image", image);
  v.Field("countLabel", countLabel);
}

void ItemListDisplayer::Awake() {
  if (!displayerPrefab) {
    engine::Debug::LogError("ItemListDisplayer on '" + gameObject()->name() + "' has no displayerPrefab");
    // The entries stay null here, and DisplayList skips them, so the list shows nothing.
    return;
  }
  for (auto& entry : displayers) {
    entry = engine::Instantiate(displayerPrefab.Get(), displayerParent.Get());
    entry->gameObject()->SetActive(false);
  }
}

void ItemListDisplayer::DisplayList(const std::vector<Item<ItemSO>>& list) {
  for (size_t i = 0; i < displayers.size(); ++i) {
    ItemBasicDisplayer* entry = displayers[i].Get();
    if (!entry) continue;
    // Filled before it is switched on, so no old content appears. With three items, entries 0 to 2
    // are filled and on, and 3 to 9 are off.
    if (i < list.size()) entry->Display(list[i]);
    entry->gameObject()->SetActive(i < list.size());
  }
}

void ItemListDisplayer::Reflect(engine::Visitor& v) {
  Super::Reflect(v);
  v.Field("displayerParent", displayerParent);
  v.Field("displayerPrefab", displayerPrefab);
}

}  // namespace game

#pragma once
// A list of up to ten item entries, made once from a template and switched on and off.
#include <array>
#include <vector>

#include "engine/core/component.h"
#include "engine/ui/rect_transform.h"
#include "game/inventory/item.h"
#include "game/ui/views/item_basic_displayer.h"

namespace game {

class ItemListDisplayer : public engine::Behaviour {
  ENGINE_OBJECT(ItemListDisplayer, engine::Behaviour)
 public:
  static constexpr int kEntryCount = 10;

  engine::Ref<engine::RectTransform> displayerParent;
  engine::Ref<ItemBasicDisplayer> displayerPrefab;
  std::array<engine::Ref<ItemBasicDisplayer>, kEntryCount> displayers;

  // Entry i shows list[i]; entries past the list are switched off, items past the tenth not shown.
  void DisplayList(const std::vector<Item<ItemSO>>& list);

  void Awake() override;
  void Reflect(engine::Visitor& v) override;
};

}  // namespace game

/*
 * Display writes icon and count together and keeps no link to the item, so a later change shows
 * only after another call.
 */
#pragma once
// One item entry: the item's icon and its count ("15k x").
#include "engine/core/component.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/inventory/item.h"
#include "game/ui/number_formatter.h"

namespace game {

class ItemBasicDisplayer : public engine::Behaviour {
  ENGINE_OBJECT(ItemBasicDisplayer, engine::Behaviour)
 public:
  engine::Ref<engine::Image> image;
  engine::Ref<engine::Text> countLabel;

  template <class T>
  void Display(const Item<T>& item) {
    // An item without data clears the sprite, so a reused entry cannot keep its former icon.
    if (image) image->sprite = item.data ? item.data->info.icon : engine::Ref<engine::Sprite>();
    if (countLabel) countLabel->text = NumberFormatter::FormatNumber(item.amount) + " x";
  }

  void Reflect(engine::Visitor& v) override;
};

}  // namespace game

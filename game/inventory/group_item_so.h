#pragma once
// An item that stands for "one of these at random"; resolved to a member when it is granted.
#include "engine/math/random.h"
#include "game/inventory/item.h"

namespace game {

class GroupItemSO : public ItemSO {
  ENGINE_OBJECT(GroupItemSO, ItemSO)
 public:
  std::vector<engine::Ref<ItemSO>> grouppedItems;  // at least one, none of them a group

  // One of a member chosen uniformly; null data when that member is no T (or there is none).
  template <class T>
  [[nodiscard]] Item<T> GetRandomItem() const {
    if (grouppedItems.empty()) return Item<T>(1, nullptr);
    const int index = engine::Random::Range(0, int(grouppedItems.size()));
    return Item<T>(1, dynamic_cast<T*>(static_cast<ItemSO*>(grouppedItems[size_t(index)])));
  }

  void Reflect(engine::Visitor& v) override;
  void Validate() override;
};

}  // namespace game

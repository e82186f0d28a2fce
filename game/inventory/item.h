#pragma once
// A counted stack of one item definition.
#include <algorithm>
#include <climits>
#include <cmath>
#include <type_traits>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/reflect.h"
#include "game/inventory/item_so.h"

namespace game {

// An amount from a computed value: the nearest whole number, halves to the even neighbour (2.5
// gives 2, 3.5 gives 4), held to the int range; NaN gives 0.
inline int RoundToAmount(float value) {
  if (std::isnan(value)) return 0;
  const double rounded = std::nearbyint(static_cast<double>(value));  // the default mode: ties to even
  return static_cast<int>(std::clamp(rounded, double(INT_MIN), double(INT_MAX)));
}

template <class T>
struct Item : IDisplayable {
  int amount = 0;
  engine::Ref<T> data;

  Item() = default;
  Item(int amount, const T* data) : amount(amount), data(data) {}

  // The info of its item; empty when it has none.
  [[nodiscard]] DisplayInfo GetDisplayInfo() const override { return data ? data->GetDisplayInfo() : DisplayInfo{}; }

  // The item as a U, or null when it is no U.
  template <class U>
  [[nodiscard]] U* GetDataAs() const {
    return dynamic_cast<U*>(static_cast<engine::Object*>(data.Get()));
  }

  operator Item<ItemSO>() const
    requires(!std::is_same_v<T, ItemSO>)
  {
    return Item<ItemSO>(amount, GetDataAs<ItemSO>());
  }

  // The same asset object; amounts are ignored.
  template <class A, class B>
  static bool IsSame(const Item<A>& itemA, const Item<B>& itemB) {
    return static_cast<const engine::Object*>(itemA.data.Get()) == static_cast<const engine::Object*>(itemB.data.Get());
  }

  // Adds `amount` to the stack, saturating at the int range instead of wrapping.
  void AddAmount(int more) {
    const long long sum = (long long)amount + more;
    amount = sum > INT_MAX ? INT_MAX : sum < INT_MIN ? INT_MIN : int(sum);
  }

  // A new list in which stacks of the same item are added together, each kept at the position of its
  // first occurrence. Zero and negative amounts are merged like any other.
  static std::vector<Item> MergeItemList(const std::vector<Item>& items) {
    std::vector<Item> merged;
    for (const Item& item : items) MergeInto(merged, item);
    return merged;
  }
  // Adds one stack to a merged list (MergeItemList's step).
  static void MergeInto(std::vector<Item>& merged, const Item& item) {
    for (Item& entry : merged)
      if (IsSame(entry, item)) {
        entry.AddAmount(item.amount);
        return;
      }
    merged.push_back(item);
  }

  struct Sorter {
    static int ByTier_Descending(const Item& x, const Item& y) { return ItemSO::Sorter::ByTier_Descending(x.data, y.data); }
    static int ByTier_Ascending(const Item& x, const Item& y) { return ItemSO::Sorter::ByTier_Ascending(x.data, y.data); }
  };

  void Reflect(engine::Visitor& v) {
    v.Field("amount", amount);
    v.Field("data", data);
  }
};

}  // namespace game

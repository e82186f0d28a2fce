#pragma once
// The items the player owns at the base, counted by item name in the value database
// "qv_inventoryData" (plus "initialized" = 1 once the starting items were granted).
//
// Changes are saved together a short real-time delay after the last one, and at once when the
// application pauses or quits or the manager goes away; ChangedEvent is raised after a change has
// reached the file. A failed save keeps the change pending and tries again later.
#include <memory>
#include <vector>

#include "engine/core/event.h"
#include "foundation/persistence/value_database.h"
#include "foundation/singletons/mono_singleton.h"
#include "game/inventory/group_item_so.h"
#include "game/inventory/item.h"
#include "game/inventory/resource_item_so.h"

namespace game {

class InventoryManager : public zelto::MonoSingleton<InventoryManager> {
  ENGINE_OBJECT(InventoryManager, zelto::MonoSingleton<InventoryManager>)
 public:
  static constexpr const char* SAVE_NAME = "qv_inventoryData";
  static constexpr const char* INITIALIZED_PLACEHOLDER = "initialized";
  static constexpr double kSaveDelay = 0.1;       // real seconds after the last change
  static constexpr double kMaxRetryDelay = 30.0;  // real seconds between attempts after failures

  engine::Event<> ChangedEvent;

  std::vector<Item<ItemSO>> startingItems;              // granted once, on the first run
  std::vector<engine::Ref<ResourceItemSO>> resourceItems;  // one per ResourceType

  // Grants the items: groups are resolved to random members (one draw per unit), stacks of the same
  // item are merged, and each merged amount is added to the stored count (saturating at the int
  // range). Stacks with a negative amount or without an item are rejected with an error. Returns what
  // was granted, merged, in order of first occurrence.
  template <class T>
  std::vector<Item<T>> AddToInventory(const std::vector<Item<T>>& itemsToAdd);
  template <class T>
  std::vector<Item<T>> AddToInventory(const Item<T>& itemToAdd) {
    return AddToInventory(std::vector<Item<T>>{itemToAdd});
  }

  // All or nothing: false, changing nothing, when fewer than `amount` are stored or `amount` is
  // negative; otherwise stores count - amount.
  bool TryRemoveFromInventory(const ItemSO* itemDataToRemove, int amount);
  template <class T>
  bool TryRemoveFromInventory(const Item<T>& item) {
    return TryRemoveFromInventory(item.data.Get(), item.amount);
  }

  // The stored count of the item (0 when absent) with the item.
  template <class T>
  [[nodiscard]] Item<T> GetItem(const T* itemToFind) const {
    return Item<T>(StoredCount(itemToFind), itemToFind);
  }

  // Schedules a save kSaveDelay real seconds from now (a burst of changes leads to one save).
  void MarkForSaving();
  // Writes the pending changes at once, so that what follows (a purchase's level) never reaches the
  // disk before them; ChangedEvent still comes at the scheduled moment. False (logged) when the write
  // failed: the changes stay pending for the scheduled save.
  bool WriteNow();
  [[nodiscard]] bool NeedsSave() const { return needsSave; }

  class Resources {
   public:
    // The first resource asset of that type; null when there is none (or no inventory).
    [[nodiscard]] static ResourceItemSO* GetSO(ResourceType type);
    [[nodiscard]] static Item<ResourceItemSO> GetAvailable(ResourceType type);
    [[nodiscard]] static Item<ResourceItemSO> GenerateItem(ResourceType type, int amount);
  };

  void Awake() override;
  void Update() override;
  void OnDisable() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;
  void Reflect(engine::Visitor& v) override;

 private:
  bool needsSave = false;
  double nextSaveTimestamp = 0;  // real time (Time::realtimeSinceStartup)
  double retryDelay = 0;         // grows after each failed save
  std::unique_ptr<zelto::ValueDatabase<int>> inventoryDatabase;

  [[nodiscard]] int StoredCount(const ItemSO* item) const;
  // Whether a stack may be granted; logs why not.
  [[nodiscard]] bool Accepts(const ItemSO* item, int amount) const;
  void AddCount(const ItemSO* item, int amount);
  // Writes pending changes; raises ChangedEvent after a successful write when `notify`.
  void Save(bool notify);
  void ValidateSetUp() const;
};

template <class T>
std::vector<Item<T>> InventoryManager::AddToInventory(const std::vector<Item<T>>& itemsToAdd) {
  std::vector<Item<T>> granted;
  for (const Item<T>& stack : itemsToAdd) {
    if (!Accepts(stack.data.Get(), stack.amount)) continue;
    if (const auto* group = stack.template GetDataAs<GroupItemSO>()) {
      // One draw per unit, merged at once, so a large amount costs no large list.
      for (int i = 0; i < stack.amount; ++i) {
        Item<T> drawn = group->template GetRandomItem<T>();
        if (Accepts(drawn.data.Get(), drawn.amount)) Item<T>::MergeInto(granted, drawn);
      }
    } else {
      Item<T>::MergeInto(granted, stack);
    }
  }
  for (const Item<T>& item : granted) AddCount(item.data.Get(), item.amount);
  MarkForSaving();
  return granted;
}

}  // namespace game

/*
 * Keeps item counts in a name-keyed database and decides when they reach the disk and when
 * listeners hear of it. A removal changes the database at once and calls MarkForSaving, which sets
 * a deadline that Update watches; Save then writes and raises ChangedEvent. Pause, disable and
 * quit flush early through the same Save. Resources finds resource assets by type on the
 * singleton.
 */
#include "game/inventory/inventory_manager.h"

#include <algorithm>
#include <climits>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "foundation/logging/named_logger.h"

namespace game {
namespace {

const zelto::NamedLogger& Log() {
  static const zelto::NamedLogger logger("InventoryManager");
  return logger;
}

double Now() { return engine::Time::realtimeSinceStartupAsDouble(); }

std::string NameOf(const ItemSO* item) { return item ? "'" + item->name() + "'" : "no item"; }

}  // namespace

void InventoryManager::Awake() {
  MonoSingleton::Awake();
  if (IsStray()) return;
  ValidateSetUp();
  inventoryDatabase = std::make_unique<zelto::ValueDatabase<int>>(SAVE_NAME);
  inventoryDatabase->autoSave = false;
  if (inventoryDatabase->Get(INITIALIZED_PLACEHOLDER, 0) == 0) {
    // Once this marker is stored, later starts skip the starting items. It lives among the item
    // counts, which is why Accepts turns away an item of that name.
    inventoryDatabase->Set(INITIALIZED_PLACEHOLDER, 1);
    AddToInventory(startingItems);
  }
}

void InventoryManager::ValidateSetUp() const {
  const std::string where = "on '" + gameObject()->name() + "': ";
  for (size_t i = 0; i < startingItems.size(); ++i)
    if (!startingItems[i].data || startingItems[i].amount < 0)
      Log().LogError(where + "startingItems[" + std::to_string(i) + "] needs an item and an amount of 0 or more");
  for (ResourceType type : {ResourceType::Gold})
    if (!std::any_of(resourceItems.begin(), resourceItems.end(), [type](auto& r) { return r && r->type == type; }))
      Log().LogError(where + "resourceItems holds no asset for the resource type " +
                     engine::EnumNames<ResourceType>::Get()[size_t(type)]);
}

bool InventoryManager::Accepts(const ItemSO* item, int amount) const {
  if (!item) {
    Log().LogError("refused to add a stack of " + std::to_string(amount) + " without an item");
    return false;
  }
  if (amount < 0) {
    Log().LogError("refused to add " + std::to_string(amount) + " of " + NameOf(item) +
                   ": amounts must not be negative");
    return false;
  }
  if (item->name().empty() || item->name() == INITIALIZED_PLACEHOLDER) {
    Log().LogError("refused to add an item named \"" + item->name() + "\": it cannot be counted under that name");
    return false;
  }
  return true;
}

int InventoryManager::StoredCount(const ItemSO* item) const {
  if (!item || !inventoryDatabase) return 0;
  return std::max(0, inventoryDatabase->Get(item->name(), 0));
}

void InventoryManager::AddCount(const ItemSO* item, int amount) {
  // Summed in long long because two ints can exceed int: 2147483000 + 1000 is 2147484000, which is
  // then stored as 2147483647.
  const long long sum = (long long)StoredCount(item) + amount;
  if (sum > INT_MAX) Log().LogWarning("the count of " + NameOf(item) + " is capped at " + std::to_string(INT_MAX));
  inventoryDatabase->Set(item->name(), int(std::min<long long>(sum, INT_MAX)));
}

bool InventoryManager::TryRemoveFromInventory(const ItemSO* itemDataToRemove, int amount) {
  if (!itemDataToRemove || !inventoryDatabase) return false;
  if (amount < 0) {
    Log().LogError("refused to remove " + std::to_string(amount) + " of " + NameOf(itemDataToRemove) +
                   ": amounts must not be negative");
    return false;
  }
  const int count = StoredCount(itemDataToRemove);
  // All or nothing: with 3 in stock, a request for 5 changes nothing and returns false, while one
  // for 3 stores 0. An amount of 0 succeeds even for an item with no stock, and still schedules a
  // save.
  if (count < amount) return false;
  inventoryDatabase->Set(itemDataToRemove->name(), count - amount);
  MarkForSaving();
  return true;
}

// Each call pushes the deadline back, so a burst of changes is saved kSaveDelay after the last
// one; a pending retry wait is dropped as well.
void InventoryManager::MarkForSaving() {
  needsSave = true;
  retryDelay = 0;
  nextSaveTimestamp = Now() + kSaveDelay;
}

// Leaves needsSave alone, so Update can still announce a change that was written here.
bool InventoryManager::WriteNow() {
  if (!inventoryDatabase || !inventoryDatabase->HasUnsavedChanges()) return true;
  return inventoryDatabase->SaveToDisk();
}

void InventoryManager::Update() {
  if (needsSave && Now() >= nextSaveTimestamp) Save(true);
}

void InventoryManager::Save(bool notify) {
  if (!needsSave || !inventoryDatabase) return;
  // WriteNow may have written the changes already; then only the announcement is left.
  if (inventoryDatabase->HasUnsavedChanges() && !inventoryDatabase->SaveToDisk()) {
    // Still pending: the next attempt writes the whole content again.
    retryDelay = std::clamp(retryDelay * 2, 1.0, kMaxRetryDelay);
    // The wait starts at 1 second, since 0 * 2 is clamped up, and doubles with each further
    // failure up to kMaxRetryDelay.
    nextSaveTimestamp = Now() + retryDelay;
    return;
  }
  // Cleared before the event, so when a listener removes an item, the flag it sets through
  // MarkForSaving stays set and that change is saved too.
  needsSave = false;
  retryDelay = 0;
  if (notify) ChangedEvent.Raise();
}

void InventoryManager::OnApplicationPause(bool paused) {
  if (paused) Save(true);
}

// Listeners may be going away with the scene or the app, so these saves are not announced.
void InventoryManager::OnApplicationQuit() { Save(false); }
void InventoryManager::OnDisable() { Save(false); }

void InventoryManager::Reflect(engine::Visitor& v) {
  Super::Reflect(v);
  v.Field("startingItems", startingItems);
  v.Field("resourceItems", resourceItems);
}

ResourceItemSO* InventoryManager::Resources::GetSO(ResourceType type) {
  if (!instance) return nullptr;
  for (const auto& resource : instance->resourceItems)
    if (resource && resource->type == type) return resource.Get();
  return nullptr;
}

Item<ResourceItemSO> InventoryManager::Resources::GetAvailable(ResourceType type) {
  ResourceItemSO* so = GetSO(type);
  // Without a manager GetSO has already returned null, so the result is an amount of 0 with null
  // data.
  return instance ? instance->GetItem(so) : Item<ResourceItemSO>(0, so);
}

Item<ResourceItemSO> InventoryManager::Resources::GenerateItem(ResourceType type, int amount) {
  return Item<ResourceItemSO>(amount, GetSO(type));
}

}  // namespace game

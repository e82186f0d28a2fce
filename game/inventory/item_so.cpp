/*
 * Keeps item names unique among loaded item files and ranks items by tier. Validate claims the
 * asset's name in a shared map from name to path, and the destructor gives the claim up. The
 * inventory counts by name, so two files sharing one would share a count.
 */
#include "game/inventory/item_so.h"

#include <map>
#include <string>

#include "game/inventory/inventory_manager.h"

namespace game {
namespace {

// Null ranks at -1, below Gray at 0, so it comes first with ByTier_Descending and last with
// ByTier_Ascending.
int TierOf(const ItemSO* item) { return item ? int(item->tier) : -1; }

int Compare(int a, int b) { return a < b ? -1 : a > b ? 1 : 0; }

// Item name -> the content path of the item file that uses it. Never freed: assets are destroyed by
// the content cache, which may outlive any static of this file.
std::map<std::string, std::string, std::less<>>& LoadedNames() {
  static auto* names = new std::map<std::string, std::string, std::less<>>();
  return *names;
}

}  // namespace

ItemSO::~ItemSO() {
  if (path().empty()) return;
  auto& names = LoadedNames();
  // The path must match too: a duplicate rejected by Validate is destroyed as well, and must not
  // drop the claim of the file that owns the name.
  if (auto it = names.find(name()); it != names.end() && it->second == path()) names.erase(it);
}

int ItemSO::Sorter::ByTier_Descending(const ItemSO* x, const ItemSO* y) { return Compare(TierOf(x), TierOf(y)); }
int ItemSO::Sorter::ByTier_Ascending(const ItemSO* x, const ItemSO* y) { return Compare(TierOf(y), TierOf(x)); }

void ItemSO::Reflect(engine::Visitor& v) {
  Super::Reflect(v);
  v.Field("tier", tier);
  v.Field("info", info);
  v.Field("dropsFrom", dropsFrom);
}

void ItemSO::Validate() {
  if (name() == InventoryManager::INITIALIZED_PLACEHOLDER)
    throw engine::ContentError("the item name \"" + name() +
                               "\" is the inventory's first-run key; give the item file another name");
  // emplace leaves an existing entry untouched, so the first file keeps the name; validating the
  // same path again passes.
  auto [it, added] = LoadedNames().emplace(name(), path());
  if (!added && it->second != path())
    throw engine::ContentError("the item name \"" + name() + "\" is already used by assets/" + it->second +
                               ".asset.json; the inventory counts items by name, so names must be unique");
}

}  // namespace game

std::span<const char* const> engine::EnumNames<game::ItemTier>::Get() {
  static const char* const names[] = {"Gray", "Green", "Blue", "Purple", "PurpleOne", "PurpleTwo", "PurpleThree", "Yellow"};
  return names;
}

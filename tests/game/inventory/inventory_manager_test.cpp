/*
 * Drives an InventoryManager through grants, removals and saves, checking both the counts in
 * memory and the exact text of its save file. A change marks the inventory as needing a save. A
 * write follows 0.1 s after the latest change, and only a successful write raises ChangedEvent,
 * which the fixture counts in `changed`. Tests therefore step time past that delay before reading
 * the file. Opening again in the same test reads what the previous inventory left on disk, so the
 * earlier one has to be destroyed first.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <functional>

#include "engine/core/engine.h"
#include "engine/core/time.h"
#include "engine/math/random.h"
#include "game/inventory/inventory_manager.h"
#include "inventory_test_support.h"

using namespace game;

namespace {

// The item pointers are loaded afresh for each test, and `changed` counts the events of every
// inventory a test opens, not just the latest.
class Inventory : public testsupport::InventoryTest {
 protected:
  // An asset's file name without its extension is the key its count is saved under, so
  // gold.asset.json appears as "gold" in the save file. The files have to be written before the
  // loads, and x and y must exist by the time the group that refers to them is loaded.
  void SetUp() override {
    InventoryTest::SetUp();
    WriteContent("assets/items/gold.asset.json", R"({"type": "ResourceItemSO", "tier": "Yellow", "resourceType": "Gold"})");
    WriteContent("assets/items/meat.asset.json", R"({"type": "ItemSO", "tier": "Gray"})");
    WriteContent("assets/items/x.asset.json", R"({"type": "ItemSO", "tier": "Green", "info": {"name": "X"}})");
    WriteContent("assets/items/y.asset.json", R"({"type": "ItemSO", "tier": "Blue"})");
    WriteContent("assets/items/group.asset.json",
                 R"({"type": "GroupItemSO", "grouppedItems": [{"asset": "items/x"}, {"asset": "items/y"}]})");
    gold = engine::Content::LoadAsset<ResourceItemSO>("items/gold");
    meat = engine::Content::LoadAsset<ItemSO>("items/meat");
    x = engine::Content::LoadAsset<ItemSO>("items/x");
    y = engine::Content::LoadAsset<ItemSO>("items/y");
    group = engine::Content::LoadAsset<GroupItemSO>("items/group");
  }

  // The starting and resource items are set while the object is still inactive, because activation
  // runs the creation step that reads them. The subscription comes after activation, so `changed`
  // counts only saves finished later.
  InventoryManager* Open(std::vector<Item<ItemSO>> starting = {}) {
    auto* inventory = MakeInactive<InventoryManager>("Inventory");
    inventory->startingItems = std::move(starting);
    inventory->resourceItems = {gold};
    Activate();
    inventory->ChangedEvent.Subscribe([this] { ++changed; });
    return inventory;
  }
  std::string File() { return ReadData("qv_inventoryData.zelto").value_or("(none)"); }
  int Stored(InventoryManager* inventory, const ItemSO* item) { return inventory->GetItem(item).amount; }

  ResourceItemSO* gold = nullptr;
  ItemSO *meat = nullptr, *x = nullptr, *y = nullptr;
  GroupItemSO* group = nullptr;
  int changed = 0;
};

// The "initialized" entry marks that the starting items were granted, and it goes out in the same
// write as their counts. One event therefore covers all three entries.
TEST_F(Inventory, FirstRunGrantsStartingItemsOnceAndSavesThemTogether) {
  InventoryManager* first = Open({{10, gold}, {5, meat}});
  EXPECT_EQ(File(), R"({"data":[]})");  // nothing written before the delay
  StepSeconds(0.12);
  EXPECT_EQ(File(), R"({"data":[{"value":1,"key":"initialized"},{"value":10,"key":"gold"},{"value":5,"key":"meat"}]})");
  EXPECT_EQ(changed, 1);

  // The second inventory gets the same starting items but finds "initialized" in the file, so gold
  // stays at 10 instead of becoming 20. The first one had nothing left to save, so destroying it
  // raises no further event either.
  engine::Object::DestroyImmediate(first->gameObject());
  InventoryManager* second = Open({{10, gold}, {5, meat}});
  StepSeconds(0.2);
  EXPECT_EQ(Stored(second, gold), 10);
  EXPECT_EQ(Stored(second, meat), 5);
  EXPECT_EQ(changed, 1) << "a later run grants nothing and has nothing to save";
}

// The result lists what was granted, one stack per item: x gets 2 + 3 = 5 and comes first because
// it was seen first, y gets 1. The later grant of 2 adds to the stored y, giving 3.
TEST_F(Inventory, GrantingMergesStacksInOrderOfFirstOccurrence) {
  InventoryManager* inventory = Open();
  auto granted = inventory->AddToInventory(std::vector<Item<ItemSO>>{{2, x}, {1, y}, {3, x}});
  ASSERT_EQ(granted.size(), 2u);
  EXPECT_EQ(granted[0].data.Get(), x);
  EXPECT_EQ(granted[0].amount, 5);
  EXPECT_EQ(granted[1].data.Get(), y);
  EXPECT_EQ(granted[1].amount, 1);
  inventory->AddToInventory(Item<ItemSO>(2, y));
  EXPECT_EQ(Stored(inventory, x), 5);
  EXPECT_EQ(Stored(inventory, y), 3);
}

// Each unit of a group is drawn separately, so 30 units become stacks of x and y that sum to 30.
// The returned list names the items actually drawn, not the group.
TEST_F(Inventory, GroupsAreResolvedToOneRandomMemberPerUnitAndNeverStored) {
  InventoryManager* inventory = Open();
  // The fixed seed makes the draws repeatable, so the check that both members turn up cannot fail
  // by chance on some runs.
  engine::Random::InitState(7);
  auto granted = inventory->AddToInventory(Item<ItemSO>(30, group));
  int total = 0;
  for (auto& item : granted) {
    EXPECT_TRUE(item.data.Get() == x || item.data.Get() == y);
    total += item.amount;
  }
  EXPECT_EQ(total, 30);
  EXPECT_EQ(granted.size(), 2u) << "30 draws from two members hit both";
  EXPECT_EQ(Stored(inventory, x) + Stored(inventory, y), 30);
  // Zero units mean no draws, so the result is an empty list rather than a stack of amount 0.
  EXPECT_TRUE(inventory->AddToInventory(Item<ItemSO>(0, group)).empty());
  StepSeconds(0.12);
  // The quotes in the search string match a whole key, so only an entry saved under the group's
  // own name would fail this.
  EXPECT_EQ(File().find("\"group\""), std::string::npos) << File();
}

// A refused removal returns false and leaves the count as it was, while taking exactly what is
// held succeeds. A null item is refused even for an amount of 0.
TEST_F(Inventory, RemovalIsAllOrNothingAndNeverGoesNegative) {
  InventoryManager* inventory = Open({{10, gold}});
  EXPECT_FALSE(inventory->TryRemoveFromInventory(gold, 11));
  EXPECT_EQ(Stored(inventory, gold), 10);
  EXPECT_FALSE(inventory->TryRemoveFromInventory(gold, -5)) << "a negative removal would add";
  EXPECT_EQ(Stored(inventory, gold), 10);
  EXPECT_FALSE(inventory->TryRemoveFromInventory(meat, 1));
  EXPECT_FALSE(inventory->TryRemoveFromInventory(nullptr, 0));
  EXPECT_TRUE(inventory->TryRemoveFromInventory(Item<ResourceItemSO>(10, gold)));
  EXPECT_EQ(Stored(inventory, gold), 0);
  StepSeconds(0.12);
  // An item used up keeps its entry with the value 0; it is not dropped from the file.
  EXPECT_EQ(File(), R"({"data":[{"value":1,"key":"initialized"},{"value":0,"key":"gold"}]})");
}

// Negative input is dropped stack by stack, so the valid 2 of y still goes through. Two messages
// are expected, one for x and one for the group.
TEST_F(Inventory, NegativeStacksAreRejectedAndSumsSaturate) {
  // The stored gold is 7 below INT_MAX, so adding 100 would overflow an int. The "initialized"
  // entry keeps this from counting as a first run.
  WriteData("qv_inventoryData.zelto", R"({"data":[{"value":1,"key":"initialized"},{"value":2147483640,"key":"gold"},{"value":-4,"key":"meat"}]})");
  InventoryManager* inventory = Open();
  EXPECT_EQ(Stored(inventory, meat), 0) << "a negative stored count reads as none";
  auto granted = inventory->AddToInventory(std::vector<Item<ItemSO>>{{-3, x}, {2, y}, {-1, group}});
  ASSERT_EQ(granted.size(), 1u);
  EXPECT_EQ(granted[0].data.Get(), y);
  EXPECT_EQ(Stored(inventory, x), 0);
  EXPECT_EQ(log.Count("amounts must not be negative"), 2) << log.Dump();

  inventory->AddToInventory(Item<ItemSO>(100, gold));
  EXPECT_EQ(Stored(inventory, gold), INT_MAX);
  // Merging does not reject negative amounts; it only clamps the sums. INT_MAX twice stays at
  // INT_MAX, and -5 plus INT_MIN stays at INT_MIN.
  auto merged = Item<ItemSO>::MergeItemList({{INT_MAX, x}, {INT_MAX, x}, {-5, y}, {INT_MIN, y}});
  EXPECT_EQ(merged[0].amount, INT_MAX);
  EXPECT_EQ(merged[1].amount, INT_MIN);
}

// Each change restarts the 0.1 s wait. The grants come at 0, 0.05 and 0.10 s, and at 0.15 s
// nothing has been written, though a wait counted from the first grant would be over. At 0.22 s,
// 0.12 s after the last grant, one save holds all three units.
TEST_F(Inventory, BurstOfChangesLeadsToOneSaveAfterTheLast) {
  InventoryManager* inventory = Open();
  // Lets any save due from the first run finish, so that the count reset below covers only the
  // burst.
  StepSeconds(0.2);
  changed = 0;
  for (int i = 0; i < 3; ++i) {
    inventory->AddToInventory(Item<ItemSO>(1, meat));
    StepSeconds(0.05);
  }
  EXPECT_EQ(changed, 0);
  EXPECT_EQ(File().find("meat"), std::string::npos);
  StepSeconds(0.07);
  EXPECT_EQ(changed, 1);
  EXPECT_NE(File().find(R"({"value":3,"key":"meat"})"), std::string::npos) << File();
}

TEST_F(Inventory, SaveRunsOnRealTimeWhileTheGameIsPaused) {
  InventoryManager* inventory = Open();
  // With a time scale of 0 game time stands still, so a delay measured in it would never end and
  // the change would stay unsaved for as long as the pause lasts.
  engine::Time::SetTimeScale(0);
  inventory->AddToInventory(Item<ItemSO>(4, meat));
  StepSeconds(0.12);
  EXPECT_EQ(changed, 1);
  EXPECT_NE(File().find(R"({"value":4,"key":"meat"})"), std::string::npos) << File();
}

// None of the three endings steps time, so the 0.1 s delay cannot have run out. The write has to
// happen inside the call that ends the case.
TEST_F(Inventory, PendingChangeIsWrittenAtOnceWhenTheAppPausesQuitsOrTheSceneEnds) {
  struct Case {
    const char* name;
    std::function<void(InventoryManager*)> end;
  };
  const Case cases[] = {
      {"pause", [](InventoryManager*) { engine::Engine::SetApplicationPaused(true); }},
      {"quit", [](InventoryManager*) { engine::Engine::Quit(); }},
      {"destroy", [](InventoryManager* m) { engine::Object::DestroyImmediate(m->gameObject()); }},
  };
  // The save file carries over from case to case, so each inventory starts with what the previous
  // one wrote and the expected count rises 1, 2, 3.
  int amount = 0;
  for (const Case& c : cases) {
    InventoryManager* inventory = Open();
    inventory->AddToInventory(Item<ItemSO>(1, meat));
    ++amount;
    c.end(inventory);
    EXPECT_NE(File().find("{\"value\":" + std::to_string(amount) + ",\"key\":\"meat\"}"), std::string::npos)
        << c.name << ": " << File();
    // After the destroy case the object is already gone, so the pointer is only compared with the
    // live instance. After the other two it is still alive and has to go before the next one
    // opens.
    if (inventory == InventoryManager::instance.Get()) engine::Object::DestroyImmediate(inventory->gameObject());
  }
}

TEST_F(Inventory, FailedSaveIsNotReportedAndIsRetried) {
  InventoryManager* inventory = Open();
  StepSeconds(0.2);
  changed = 0;
  BlockData("qv_inventoryData.zelto");
  inventory->AddToInventory(Item<ItemSO>(2, meat));
  StepSeconds(0.2);
  EXPECT_EQ(changed, 0) << "listeners hear of a change only once it is on disk";
  EXPECT_TRUE(inventory->NeedsSave());
  EXPECT_TRUE(log.Contains("SaveToDisk errored out: ")) << log.Dump();
  UnblockData("qv_inventoryData.zelto");
  StepSeconds(1.1);
  EXPECT_EQ(changed, 1);
  EXPECT_FALSE(inventory->NeedsSave());
  EXPECT_NE(File().find(R"({"value":2,"key":"meat"})"), std::string::npos) << File();
}

// Counted from the change, attempts fall at about 0.1, 1.1, 3.1 and 7.1 s. The checkpoints sit on
// both sides of the second and third, so a retry that comes too early shows up as well as one that
// comes too late.
TEST_F(Inventory, FailedSavesAreRetriedAfterOneThenTwoThenFourSeconds) {
  InventoryManager* inventory = Open();
  StepSeconds(0.2);
  changed = 0;
  BlockData("qv_inventoryData.zelto");
  inventory->AddToInventory(Item<ItemSO>(2, meat));
  auto failures = [&] { return log.Count("SaveToDisk errored out: "); };
  // The first attempt 0.1 s after the change, then waits of 1, 2 and 4 s.
  struct Checkpoint {
    double at;
    int failures;
  };
  double now = 0;
  // The times are absolute, so each step covers only the distance from the previous checkpoint,
  // for example 1.25 - 1.05 = 0.2 s.
  for (const Checkpoint c : {Checkpoint{0.2, 1}, {1.05, 1}, {1.25, 2}, {3.05, 2}, {3.3, 3}}) {
    StepSeconds(c.at - now);
    now = c.at;
    EXPECT_EQ(failures(), c.failures) << "at " << c.at << " s";
  }
  UnblockData("qv_inventoryData.zelto");
  StepSeconds(7.0 - now);
  EXPECT_TRUE(inventory->NeedsSave()) << "no attempt before the 4 s wait is over";
  StepSeconds(0.3);
  EXPECT_FALSE(inventory->NeedsSave());
  EXPECT_EQ(changed, 1);
}

// The static Resources calls work on the inventory opened here. Clearing its list takes effect on
// the next lookup, which then returns null, so the answer is not remembered from the earlier
// calls.
TEST_F(Inventory, ResourcesAreFoundByType) {
  InventoryManager* inventory = Open({{7, gold}});
  EXPECT_EQ(InventoryManager::Resources::GetSO(ResourceType::Gold), gold);
  EXPECT_EQ(InventoryManager::Resources::GetAvailable(ResourceType::Gold).amount, 7);
  Item<ResourceItemSO> generated = InventoryManager::Resources::GenerateItem(ResourceType::Gold, 3);
  EXPECT_EQ(generated.amount, 3);
  EXPECT_EQ(generated.data.Get(), gold);
  inventory->resourceItems.clear();
  EXPECT_EQ(InventoryManager::Resources::GetSO(ResourceType::Gold), nullptr);
}

// The sorters return a signed number, not a bool, so they need the `< 0` to serve as the strict
// ordering std::sort requires.
TEST_F(Inventory, SortersConversionsAndIdentity) {
  std::vector<Item<ItemSO>> list{{1, y}, {1, gold}, {1, meat}};
  std::sort(list.begin(), list.end(), [](auto& a, auto& b) { return Item<ItemSO>::Sorter::ByTier_Descending(a, b) < 0; });
  EXPECT_EQ(list.front().data.Get(), meat);  // Gray first, despite the name
  std::sort(list.begin(), list.end(), [](auto& a, auto& b) { return Item<ItemSO>::Sorter::ByTier_Ascending(a, b) < 0; });
  EXPECT_EQ(list.front().data.Get(), gold);  // Yellow first

  Item<ResourceItemSO> coins(4, gold);
  // Converting to the base item type keeps the amount and the same asset pointer. The typed getter
  // can therefore recover the resource item, and gives null for a type the asset does not have.
  Item<ItemSO> asItem = coins;
  EXPECT_EQ(asItem.amount, 4);
  EXPECT_EQ(asItem.GetDataAs<ResourceItemSO>(), gold);
  EXPECT_EQ(asItem.GetDataAs<GroupItemSO>(), nullptr);
  // Identity goes by the asset alone: 4 and 9 of gold are the same item, while 4 gold and 4 meat
  // are not.
  EXPECT_TRUE(Item<ItemSO>::IsSame(asItem, Item<ResourceItemSO>(9, gold)));
  EXPECT_FALSE(Item<ItemSO>::IsSame(asItem, Item<ItemSO>(4, meat)));
  EXPECT_EQ(Item<ItemSO>(1, x).GetDisplayInfo().name, "X");
}

}  // namespace

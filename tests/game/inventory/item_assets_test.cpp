/*
 * Checks that content mistakes in items, groups and upgrades are caught when the asset is loaded,
 * with an error that names the file and the faulty part. One parameterised test runs the table of
 * bad files: it writes them, loads any assets that must succeed first, then expects the last load
 * to throw. A separate test covers how long an item name stays taken.
 */
#include <gtest/gtest.h>

#include <vector>

#include "game/inventory/group_item_so.h"
#include "game/inventory/upgrade_so.h"
#include "inventory_test_support.h"

namespace {

// One row of the table. Every entry in `message` has to occur somewhere in the error text, in any
// order, and `loads` needs at least one path because its last one is the load under test.
struct AssetCase {
  const char* name;
  std::vector<std::pair<std::string, std::string>> files;  // content files
  std::vector<std::string> loads;                           // loaded in order; the last one must fail
  std::vector<std::string> message;                         // texts of the error
};

// The inventory fixture already brings in the test base class, so only the parameter interface is
// added here.
class AssetValidation : public testsupport::InventoryTest, public ::testing::WithParamInterface<AssetCase> {};

// The files are all written before the first load, so an asset can refer to any other whatever
// their order in the table.
TEST_P(AssetValidation, RejectsTheFileWithAMessageNamingIt) {
  const AssetCase& c = GetParam();
  for (auto& [path, text] : c.files) WriteContent(path, text);
  // These loads stand outside the try block, so an error in one of them fails the test instead of
  // passing for the expected one.
  for (size_t i = 0; i + 1 < c.loads.size(); ++i) (void)engine::Content::LoadAsset(c.loads[i]);
  try {
    (void)engine::Content::LoadAsset(c.loads.back());
    // Reached only if the load returned normally. An exception of another type is not caught below
    // and fails the test as well.
    FAIL() << "loaded " << c.loads.back();
  } catch (const engine::ContentError& e) {
    // Checking each text separately leaves the wording between them free to change.
    for (const std::string& text : c.message) EXPECT_NE(std::string(e.what()).find(text), std::string::npos) << e.what();
  }
}

// The smallest valid item, for cases where the item itself does not matter and only its name or
// its place in another asset does.
const char* kItem = R"({"type": "ItemSO"})";

// Positions in the messages count from 0: the inner group is the second member and is reported as
// grouppedItems[1]. The outer group is the only one loaded in that case, so the inner one is
// reached through the reference. The duplicate case needs two loads, because the first takes the
// name "meat" and the second clashes with it from another folder. An item called "initialized" is
// refused because the inventory keeps its first-run mark under that key among the item counts. The
// last function turns each row's name into the test's name, so names must be unique and free of
// spaces.
INSTANTIATE_TEST_SUITE_P(
    Cases, AssetValidation,
    ::testing::Values(
        AssetCase{"GroupWithoutMembers",
                  {{"assets/items/g.asset.json", R"({"type": "GroupItemSO", "grouppedItems": []})"}},
                  {"items/g"},
                  {"assets/items/g.asset.json", "at least one member"}},
        AssetCase{"GroupInsideGroup",
                  {{"assets/items/a.asset.json", kItem},
                   {"assets/items/inner.asset.json", R"({"type": "GroupItemSO", "grouppedItems": [{"asset": "items/a"}]})"},
                   {"assets/items/outer.asset.json",
                    R"({"type": "GroupItemSO", "grouppedItems": [{"asset": "items/a"}, {"asset": "items/inner"}]})"}},
                  {"items/outer"},
                  {"assets/items/outer.asset.json", "grouppedItems[1]", "groups cannot hold groups"}},
        AssetCase{"GroupWithMissingMember",
                  {{"assets/items/g.asset.json", R"({"type": "GroupItemSO", "grouppedItems": [null]})"}},
                  {"items/g"},
                  {"assets/items/g.asset.json", "missing"}},
        AssetCase{"DuplicateItemName",
                  {{"assets/items/meat.asset.json", kItem}, {"assets/drops/meat.asset.json", kItem}},
                  {"items/meat", "drops/meat"},
                  {"assets/drops/meat.asset.json", "assets/items/meat.asset.json", "unique"}},
        AssetCase{"ItemNamedLikeTheFirstRunKey",
                  {{"assets/items/initialized.asset.json", kItem}},
                  {"items/initialized"},
                  {"assets/items/initialized.asset.json", "first-run key"}},
        AssetCase{"UpgradeWithoutLevels",
                  {{"assets/upgrades/u.asset.json", R"({"type": "UpgradeSO", "statType": "Speed", "requirements": []})"}},
                  {"upgrades/u"},
                  {"assets/upgrades/u.asset.json", "at least one level"}},
        AssetCase{"UpgradeWithNegativeGold",
                  {{"assets/upgrades/u.asset.json",
                    R"({"type": "UpgradeSO", "requirements": [{"goldAmount": 5}, {"goldAmount": -1}]})"}},
                  {"upgrades/u"},
                  {"assets/upgrades/u.asset.json", "requirements[1].goldAmount"}},
        AssetCase{"UpgradeAskingForAGroup",
                  {{"assets/items/a.asset.json", kItem},
                   {"assets/items/g.asset.json", R"({"type": "GroupItemSO", "grouppedItems": [{"asset": "items/a"}]})"},
                   {"assets/upgrades/u.asset.json",
                    R"({"type": "UpgradeSO", "requirements": [{"goldAmount": 5, "items": [{"amount": 1, "data": {"asset": "items/g"}}]}]})"}},
                  {"upgrades/u"},
                  {"assets/upgrades/u.asset.json", "requirements[0].items[0]", "group"}},
        AssetCase{"UpgradeAskingForNothing",
                  {{"assets/items/a.asset.json", kItem},
                   {"assets/upgrades/u.asset.json",
                    R"({"type": "UpgradeSO", "requirements": [{"goldAmount": 5, "items": [{"amount": 0, "data": {"asset": "items/a"}}]}]})"}},
                  {"upgrades/u"},
                  {"assets/upgrades/u.asset.json", "amount must be positive"}}),
    [](const auto& info) { return std::string(info.param.name); });

using Assets = testsupport::InventoryTest;

// A name belongs to the loaded asset, not to the file on disk. Both files exist throughout, and
// the second can be loaded only because the first asset was destroyed before it. Without that step
// this would be the duplicate name case from the table.
TEST_F(Assets, AnItemNameIsFreeAgainOnceItsAssetIsGone) {
  WriteContent("assets/items/meat.asset.json", kItem);
  WriteContent("assets/drops/meat.asset.json", kItem);
  auto* first = engine::Content::LoadAsset<game::ItemSO>("items/meat");
  // A repeated load returns the object already in memory, so the uniqueness check has to tell the
  // same file from another file of the same name.
  EXPECT_EQ(engine::Content::LoadAsset<game::ItemSO>("items/meat"), first) << "loading the same file again is no clash";
  engine::Content::DestroyAsset(first);
  EXPECT_NO_THROW((void)engine::Content::LoadAsset("drops/meat"));
}

}  // namespace

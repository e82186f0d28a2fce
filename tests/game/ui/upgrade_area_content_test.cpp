// The base's upgrade area as the project's content builds it, driven as a player would.
#include <gtest/gtest.h>

#include "engine/core/content.h"

#include <climits>
#include <string>
#include <tuple>

#include "game/ui/popups/toast_message_popup.h"
#include "game/ui/resource_gain/resource_gain_animator.h"
#include "game/ui/upgrades/exchange_controller.h"
#include "game/ui/upgrades/stat_upgrade_view.h"
#include "game/ui/views/trigger_canvas.h"
#include "game_content_test.h"

using namespace engine;
using game::StatManager;
using uicontent::GameContent;

namespace {

// Ends in a slash so that card names can be appended directly.
const std::string kCards = "Base/UpgradeArea/UpgradeCanvas/Cards/Content/";
const Color kRed(1, 0, 0, 1);
const Color kGreen(0, 1, 0, 1);

class UpgradeArea : public GameContent {
 protected:
  void EnterArea() {
    ASSERT_FALSE(UiDriver::IsVisible(kCards + "Card_light_lifetime")) << "closed until the player comes";
    Walk({300, 0}, 1.2);  // full stick to the right: 6 m, into the area
    ASSERT_TRUE(UiDriver::Find("Base/UpgradeArea")->GetComponent<game::TriggerCanvas>()->isVisible);
    StepSeconds(0.5);  // the fade
  }
  // Reads the label whether or not the toast is up, so it gives the latest message even after the
  // toast has gone.
  static std::string Toast() { return game::ToastMessagePopup::instance->messageLabel->text; }
};

// The player starts with 50 gold. The lifetime card costs 25 and is bought, leaving 25; the armour
// card costs 60, so only its ad can be used.
TEST_F(UpgradeArea, AnAffordableCardBuysTheLevelAndAGoldShortCardOffersTheAdInstead) {
  EnterArea();
  const std::string lifetime = kCards + "Card_light_lifetime/";
  // The card shows the stat's level plus one: level 0 reads "Level 1", and after the purchase
  // level 1 reads "Level 2".
  EXPECT_EQ(UiDriver::TextOf(lifetime + "Level"), "Level 1");
  EXPECT_EQ(UiDriver::TextOf(lifetime + "OldValue"), "120");
  EXPECT_EQ(UiDriver::TextOf(lifetime + "NewValue"), "150");
  EXPECT_EQ(UiDriver::TextOf(lifetime + "GoldCost/Count"), "25 x");
  EXPECT_EQ(UiDriver::ColorOf(lifetime + "GoldCost/Count"), kGreen);
  const std::string armor = kCards + "Card_armor/";
  EXPECT_EQ(UiDriver::TextOf(armor + "OldValue"), "+%0");
  EXPECT_EQ(UiDriver::TextOf(armor + "NewValue"), "+%4");
  EXPECT_EQ(UiDriver::ColorOf(armor + "GoldCost/Count"), kRed) << "60 gold asked, 50 held";
  EXPECT_FALSE(UiDriver::IsVisible(armor + "UpgradeButton")) << "only gold is short: the ad stands in";
  ASSERT_TRUE(UiDriver::IsVisible(armor + "AdButton"));

  ASSERT_TRUE(UiDriver::Click(lifetime + "UpgradeButton"));
  // The level and the toast change within the click, while the card's texts wait for the
  // inventory.
  EXPECT_EQ(Level(StatManager::StatType::LightLifetime), 1);
  EXPECT_EQ(Toast(), "Upgraded Torch Fuel!");
  EXPECT_EQ(UiDriver::TextOf(lifetime + "Level"), "Level 1") << "no refresh before the inventory reports the removal";
  StepSeconds(0.5);  // the inventory's save, then the cards refresh
  EXPECT_EQ(Gold(), 25);
  EXPECT_EQ(UiDriver::TextOf(lifetime + "Level"), "Level 2");
  EXPECT_EQ(UiDriver::TextOf(lifetime + "OldValue"), "150");

  // The card has to be scrolled into the view before its button can be clicked.
  ScrollTo(kCards + "Card_armor");
  ASSERT_TRUE(UiDriver::Click(armor + "AdButton"));  // no ads layer: the ad succeeds at once
  StepSeconds(0.5);
  EXPECT_EQ(Level(StatManager::StatType::Armor), 1);
  EXPECT_EQ(Gold(), 25) << "the ad leaves the player's gold as it was";
  EXPECT_TRUE(log.Contains("AdsManager instance is null, assuming success.")) << log.Dump();

  ASSERT_TRUE(UiDriver::Click("Base/UpgradeArea/UpgradeCanvas/Close"));
  StepSeconds(0.5);
  EXPECT_FALSE(UiDriver::IsVisible(kCards + "Card_light_lifetime"));
}

// The gain is 10 meat x 5 gold x the stat's 1 = 50, which takes the gold from 50 to 100. The
// second click finds no meat left and answers with a toast.
TEST_F(UpgradeArea, TheExchangeTurnsAllTheMeatIntoGoldAndShowsTheGain) {
  EnterArea();
  ASSERT_TRUE(UiDriver::Click("Base/UpgradeArea/UpgradeCanvas/Exchange"));
  // The banner gets its slot in a frame step, not within the click.
  Step();
  game::ResourceGainView* banner = game::ResourceGainAnimator::instance->SlotView(0);
  ASSERT_NE(banner, nullptr);
  EXPECT_EQ(banner->countText->text, "+50") << "10 meat at 5 gold each, MeatGold 1";
  EXPECT_EQ(banner->nameText->text, "Gold");
  StepSeconds(0.5);
  EXPECT_EQ(Gold(), 100);

  ASSERT_TRUE(UiDriver::Click("Base/UpgradeArea/UpgradeCanvas/Exchange"));
  EXPECT_EQ(Toast(), "You need more Meat!");
}

}  // namespace

namespace {

class UpgradeCards : public UpgradeArea {
 protected:
  static game::StatUpgradeView* Card(const std::string& name) {
    return UiDriver::Find(kCards + "Card_" + name)->GetComponent<game::StatUpgradeView>();
  }
  static void RaiseLevel(StatManager::StatType type, int levels) {
    // Raises the stat directly, without paying. The cards do not follow by themselves, so a test
    // calls TouchInventory() or changes the inventory afterwards.
    for (int i = 0; i < levels; ++i) StatManager::instance->GetStat(type)->IncreaseLevel();
  }
  // Any inventory change refreshes the cards once it is saved.
  void TouchInventory() {
    // An amount of zero raises the change without altering the balance: the tests still count 50
    // gold afterwards.
    game::InventoryManager::instance->AddToInventory(
        game::Item<game::ItemSO>(0, game::InventoryManager::Resources::GetSO(game::ResourceType::Gold)));
    StepSeconds(0.5);
  }
};

// The ad can only replace gold. With 50 of 120 gold and none of 3 bone, watching it would not
// complete the purchase, so the normal button stays, and pressing it lists both shortages in one
// message.
TEST_F(UpgradeCards, GoldAndAnItemShortKeepTheUpgradeButtonAndNameWhatIsMissing) {
  RaiseLevel(StatManager::StatType::Armor, 1);  // next: 120 gold and 3 bone
  TouchInventory();
  EnterArea();
  const std::string armor = kCards + "Card_armor/";
  EXPECT_EQ(UiDriver::TextOf(armor + "Level"), "Level 2");
  EXPECT_TRUE(UiDriver::IsVisible(armor + "UpgradeButton")) << "an item is short too: no ad";
  EXPECT_FALSE(UiDriver::IsVisible(armor + "AdButton"));
  // The entry is a copy made for the cost, hence the "(Clone)" in its path.
  EXPECT_EQ(UiDriver::TextOf(armor + "ItemCosts/ItemEntry(Clone)/Count"), "3 x");
  EXPECT_EQ(UiDriver::ColorOf(armor + "ItemCosts/ItemEntry(Clone)/Count"), kRed);
  ScrollTo(kCards + "Card_armor");
  ASSERT_TRUE(UiDriver::Click(armor + "UpgradeButton"));
  EXPECT_EQ(Toast(), "You need more Gold, Bone!");
  EXPECT_EQ(Level(StatManager::StatType::Armor), 1);
  EXPECT_EQ(Gold(), 50) << "nothing is taken";
}

// Guards the comparison at its edge: 50 + 10 = 60 meets a price of 60, so the cost is green, the
// button replaces the ad and the purchase leaves exactly 0.
TEST_F(UpgradeCards, GoldExactlyAtThePriceIsEnoughForTheButtonWithoutTheAd) {
  game::InventoryManager::instance->AddToInventory(uicontent::Stack(10, "gold"));  // 60, armour's price
  StepSeconds(0.5);
  EnterArea();
  ScrollTo(kCards + "Card_armor");
  const std::string armor = kCards + "Card_armor/";
  EXPECT_EQ(UiDriver::ColorOf(armor + "GoldCost/Count"), kGreen);
  EXPECT_TRUE(UiDriver::IsVisible(armor + "UpgradeButton"));
  EXPECT_FALSE(UiDriver::IsVisible(armor + "AdButton"));
  ASSERT_TRUE(UiDriver::Click(armor + "UpgradeButton"));
  EXPECT_EQ(Level(StatManager::StatType::Armor), 1);
  EXPECT_EQ(Gold(), 0);
}

TEST_F(UpgradeCards, AWatchedAdStandsInForTheGoldButTakesTheItems) {
  RaiseLevel(StatManager::StatType::Armor, 1);  // next: 120 gold and 3 bone
  // Five bones cover the cost of three, so gold is the only shortage and the ad is offered.
  game::InventoryManager::instance->AddToInventory(uicontent::Stack(5, "bone"));
  StepSeconds(0.5);
  EnterArea();
  ScrollTo(kCards + "Card_armor");
  const std::string armor = kCards + "Card_armor/";
  ASSERT_TRUE(UiDriver::Click(armor + "AdButton"));  // no ads layer: the ad succeeds at once
  StepSeconds(0.5);
  EXPECT_EQ(Level(StatManager::StatType::Armor), 2);
  // The 50 gold are untouched although 120 were asked, while the bones go from 5 to 2.
  EXPECT_EQ(Gold(), 50);
  EXPECT_EQ(game::InventoryManager::instance->GetItem(uicontent::Asset("bone")).amount, 2);
}

TEST_F(UpgradeCards, OnAMapAnInventoryChangeLeavesTheCardsUntilTheBase) {
  const game::StatUpgradeView* armor = Card("armor");
  // The label is read directly because this test does not enter the area, so its canvas is closed.
  // For the same reason the ad button is checked by its own active flag and not by visibility.
  const Text* goldCount = armor->goldDisplayer->countLabel.Get();
  ASSERT_EQ(goldCount->color, kRed) << "60 gold asked, 50 held";
  game::MapManager::instance->LoadMap(0);
  StepSeconds(0.5);
  // Brings the gold to 60, enough for the card. The stale red colour then shows that the refresh
  // was skipped, not that the price is still out of reach.
  game::InventoryManager::instance->AddToInventory(uicontent::Stack(10, "gold"));
  StepSeconds(0.5);
  EXPECT_EQ(goldCount->color, kRed) << "not refreshed on a map";
  EXPECT_TRUE(armor->adsButton->gameObject()->activeSelf());
  game::MapManager::instance->LoadBase();  // the bag's deposit changes the inventory
  StepSeconds(0.5);
  EXPECT_EQ(goldCount->color, kGreen);
  EXPECT_FALSE(armor->adsButton->gameObject()->activeSelf());
}

// Armour gains 4 points per level, so ten levels give 40. At the top there is no next value, and
// the field for it carries the current one while the old value and the arrow are hidden.
TEST_F(UpgradeCards, TheTopLevelShowsMaxAndTheCurrentValueOnly) {
  RaiseLevel(StatManager::StatType::Armor, 10);
  TouchInventory();
  EnterArea();
  const std::string armor = kCards + "Card_armor/";
  EXPECT_EQ(UiDriver::TextOf(armor + "Level"), "MAX");
  EXPECT_EQ(UiDriver::TextOf(armor + "NewValue"), "+%40");
  for (const char* hidden : {"OldValue", "Arrow", "GoldCost", "AdButton"})
    EXPECT_FALSE(UiDriver::IsVisible(armor + hidden)) << hidden;
  EXPECT_FALSE(UiDriver::Find(armor + "UpgradeButton")->GetComponent<Button>()->interactable)
      << "it cannot be pressed (and stays hidden, as the ad offer at level 0 left it)";
  EXPECT_EQ(Level(StatManager::StatType::Armor), 10);
}

TEST_F(UpgradeCards, ValuesShowAtMostTwoDecimalsWithThePercentSignsBefore) {
  game::StatUpgradeView* percent = Card("armor");
  game::StatUpgradeView* plain = Card("speed");
  // 0.125 is exact in binary, so it shows the rounding of a true half: it goes up to 0.13, where
  // half-to-even would give 0.12. Trailing zeros are dropped, as in 3 and 12.5.
  const std::tuple<float, const char*, const char*> cases[] = {
      {12.5f, "+%12.5", "12.5"}, {3.0f, "+%3", "3"}, {0.125f, "+%0.13", "0.13"}, {5.25f, "+%5.25", "5.25"}};
  for (auto [value, asPercent, asPlain] : cases) {
    EXPECT_EQ(percent->FormatIfPercent(value), asPercent);
    EXPECT_EQ(plain->FormatIfPercent(value), asPlain);
  }
}

TEST_F(UpgradeCards, ACardWithoutAStatIsRefusedByName) {
  // Removes the stat behind the light_lifetime card. That card has already looked its stat up, so
  // a fresh copy is made to repeat the lookup against the shorter list.
  game::StatManager::instance->stats.erase(game::StatManager::instance->stats.begin());  // LightLifetime
  auto* card = Instantiate(Card("light_lifetime")->gameObject(), UiDriver::Find(kCards)->transform());
  // Renamed before the Step, because the lookup runs in the copy's start step and reports the name
  // it finds then.
  card->SetName("Orphan");
  Step();
  EXPECT_TRUE(log.Contains("StatUpgradeView on 'Orphan': the StatManager has no stat LightLifetime")) << log.Dump();
}

struct ExchangeCase {
  float stat, rate;
  int count, gained;
};

// Halves go to the even neighbour: 5 x 0.5 = 2.5 gives 2, while 7 x 0.5 = 3.5 gives 4. The large
// rows reach 1e21 in size, which a float can hold but an int cannot. Converting such a value is
// undefined in C++, so it has to be limited to the int range before the conversion.
TEST(ExchangeAmount, TwoSinglePrecisionProductsThenHalfToEvenHeldToTheIntRange) {
  const ExchangeCase cases[] = {{1.0f, 0.5f, 5, 2},   {1.0f, 0.5f, 7, 4},         {1.2f, 0.5f, 10, 6}, {1.0f, 0.5f, 0, 0},
                                {1.0f, 0.1f, 4, 0},   {1e9f, 1e9f, 1000, INT_MAX}, {1.0f, -1e9f, 1000, INT_MIN}};
  for (const auto& c : cases)
    EXPECT_EQ(game::ExchangeController::ExchangedAmount(c.stat, c.rate, c.count), c.gained) << c.stat << " x " << c.rate << " x " << c.count;
}

}  // namespace

// The tutorial's stored state and its upgrade step on the project's game scene.
#include <gtest/gtest.h>

#include "engine/ui/scroll_rect.h"
#include "game/inventory/inventory_manager.h"
#include "tutorial_test.h"

using namespace engine;
using game::StatManager;
using game::TutorialManager;
using tutorialtest::kCards;
using tutorialtest::TutorialTest;

namespace {

using UpgradeStep = TutorialTest;

TEST_F(UpgradeStep, OnlyTheFuelCardWorksUntilBoughtThenEveryCardButOneAtItsTopLevel) {
  // No state is stored, so the run starts at the upgrade step. The full speed card is there for
  // the end of the test, where it must stay off while the others come back.
  Begin(std::nullopt, {{"Speed", 8}});  // the speed card is at its top level
  EXPECT_EQ(Stored(), -100) << "nothing stored before a step ends";
  EXPECT_TRUE(manager->upgradeTrigger->enabled());
  EXPECT_EQ(Markers(), 1);
  EXPECT_TRUE(RingShown());
  EXPECT_FALSE(HandShown());
  EXPECT_FALSE(UiDriver::Find("Base/UpgradeArea/UpgradeCanvas/Close")->activeSelf());

  WalkIntoTheUpgradeArea();
  EXPECT_FALSE(JoystickOn());
  EXPECT_FALSE(RingShown());
  EXPECT_EQ(Markers(), 0) << "faded and gone";
  EXPECT_FALSE(manager->scrollRect->enabled()) << "the card list is frozen";
  ASSERT_TRUE(HandShown());
  ExpectHandAt(kCards + "Card_light_lifetime/UpgradeButton", 0);
  // The list holds the cards of the whole upgrade area, so this checks both that the fuel card
  // works and that the rest are switched off.
  for (game::StatUpgradeView* card : Cards())
    EXPECT_EQ(card->upgradeButton->interactable, card->upgradeSO->statType == StatManager::StatType::LightLifetime)
        << card->name();
  // Click returns false because the button takes no taps during the step.
  EXPECT_FALSE(UiDriver::Click(kCards + "Card_light_max_range/UpgradeButton"));

  ASSERT_TRUE(UiDriver::Click(kCards + "Card_light_lifetime/UpgradeButton"));
  EXPECT_EQ(Level(StatManager::StatType::LightLifetime), 1);
  Step();
  EXPECT_FALSE(HandShown());
  EXPECT_TRUE(JoystickOn());
  EXPECT_TRUE(manager->scrollRect->enabled());
  EXPECT_TRUE(UiDriver::Find("Base/UpgradeArea/UpgradeCanvas/Close")->activeSelf());
  // The controls return in the first frame after the purchase; the stored value is checked after a
  // second one.
  Step();
  EXPECT_EQ(Stored(), 1);
  // Ending the step must not switch on each button blindly: the speed card has no level left to
  // buy and stays off.
  for (game::StatUpgradeView* card : Cards())
    EXPECT_EQ(card->upgradeButton->interactable, card->upgradeSO->statType != StatManager::StatType::Speed)
        << card->name() << ": switched on again through a refresh";
  StepSeconds(0.5);
  EXPECT_FALSE(UiDriver::IsVisible(kCards + "Card_light_lifetime")) << "the canvas closes";
}

TEST_F(UpgradeStep, ATopLevelCardIgnoresBothOfItsTapPaths) {
  // With 3 stored the tutorial is done, so a button that is off here is off because of its level
  // and not because of the step.
  Begin(3, {{"Speed", 8}});
  game::StatUpgradeView* speed = tutorialtest::TutorialTest::Card("speed");
  // Asking for the button to be enabled must lose against the top level.
  speed->SetUpgradeButtonEnabled(true);
  EXPECT_FALSE(speed->upgradeButton->interactable);
  const int gold = game::InventoryManager::Resources::GetAvailable(game::ResourceType::Gold).amount;
  // Both handlers are called directly, past the disabled button, so they have to check the level
  // themselves. Otherwise gold would be spent or an ad requested for a ninth level.
  speed->OnTapUpgrade();
  speed->AdsButtonOnTap();
  // Gives a delayed purchase or ad reward time to show up before level, gold and log are compared.
  StepSeconds(0.5);
  EXPECT_EQ(Level(StatManager::StatType::Speed), 8);
  EXPECT_EQ(game::InventoryManager::Resources::GetAvailable(game::ResourceType::Gold).amount, gold);
  EXPECT_FALSE(log.Contains("AdsManager")) << "no ad asked for: " << log.Dump();
}

TEST_F(UpgradeStep, AnOwnedFuelLevelPassesTheStepOnceTheCanvasOpens) {
  // The level is already owned, so there is nothing to buy. The step must pass by itself, or the
  // player would be held waiting for a purchase.
  Begin(std::nullopt, {{"LightLifetime", 1}});
  WalkIntoTheUpgradeArea();
  EXPECT_EQ(Stored(), 1);
  EXPECT_FALSE(HandShown());
  EXPECT_TRUE(JoystickOn());
  for (game::StatUpgradeView* card : Cards()) EXPECT_TRUE(card->upgradeButton->interactable) << card->name();
  EXPECT_EQ(Level(StatManager::StatType::LightLifetime), 1) << "nothing bought";
}

TEST_F(UpgradeStep, DoneTouchesNothing) {
  Begin(3);
  Step(3);
  EXPECT_TRUE(manager->upgradeTrigger->enabled());
  EXPECT_EQ(Markers(), 0);
  EXPECT_FALSE(RingShown());
  EXPECT_FALSE(HandShown());
  EXPECT_TRUE(UiDriver::Find("Base/UpgradeArea/UpgradeCanvas/Close")->activeSelf());
  WalkIntoTheUpgradeArea();
  // The same walk that locks the stick during the upgrade step leaves it free here.
  EXPECT_TRUE(JoystickOn());
  EXPECT_FALSE(HandShown());
  for (game::StatUpgradeView* card : Cards()) EXPECT_TRUE(card->upgradeButton->interactable) << card->name();
  EXPECT_EQ(Stored(), 3);
}

// A value no step writes: above the last step reads as done, below the first as the first.
class StoredOutOfRange : public TutorialTest, public ::testing::WithParamInterface<std::pair<int, bool>> {};

// A stored 4 lies above the last step's 3 and gives Done, with no marker or ring; -1 gives
// PerformUpgrade, with one marker and the ring shown. The number in the database stays as it was
// in both cases.
TEST_P(StoredOutOfRange, ReadsAsDoneAboveAndAsTheFirstStepBelow) {
  const auto [stored, done] = GetParam();
  Begin(stored);
  Step(2);
  EXPECT_EQ(TutorialManager::ReadState(), done ? TutorialManager::TutorialState::Done
                                               : TutorialManager::TutorialState::PerformUpgrade);
  EXPECT_EQ(Markers(), done ? 0 : 1);
  EXPECT_EQ(RingShown(), !done);
  EXPECT_EQ(Stored(), stored) << "reading rewrites nothing";
}

// The lowest int is written as -2147483647 - 1 because 2147483648 does not fit an int: the plain
// literal would have a wider type, and the pair would no longer be a pair of int and bool.
INSTANTIATE_TEST_SUITE_P(Values, StoredOutOfRange,
                         ::testing::Values(std::pair{4, true}, std::pair{2147483647, true}, std::pair{-1, false},
                                           std::pair{-2147483647 - 1, false}));

}  // namespace

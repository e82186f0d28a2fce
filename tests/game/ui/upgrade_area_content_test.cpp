// The base's upgrade area as the project's content builds it, driven as a player would.
#include <gtest/gtest.h>

#include <string>

#include "game/ui/popups/toast_message_popup.h"
#include "game/ui/resource_gain/resource_gain_animator.h"
#include "game/ui/views/trigger_canvas.h"
#include "game_content_test.h"

using namespace engine;
using game::StatManager;
using uicontent::GameContent;

namespace {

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
  static std::string Toast() { return game::ToastMessagePopup::instance->messageLabel->text; }
};

TEST_F(UpgradeArea, AnAffordableCardBuysTheLevelAndAGoldShortCardOffersTheAdInstead) {
  EnterArea();
  const std::string lifetime = kCards + "Card_light_lifetime/";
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
  EXPECT_EQ(Level(StatManager::StatType::LightLifetime), 1);
  EXPECT_EQ(Toast(), "Upgraded Torch Fuel!");
  StepSeconds(0.5);  // the inventory's save, then the cards refresh
  EXPECT_EQ(Gold(), 25);
  EXPECT_EQ(UiDriver::TextOf(lifetime + "Level"), "Level 2");
  EXPECT_EQ(UiDriver::TextOf(lifetime + "OldValue"), "150");

  ASSERT_TRUE(UiDriver::Click(armor + "AdButton"));  // no ads layer: the ad succeeds at once
  StepSeconds(0.5);
  EXPECT_EQ(Level(StatManager::StatType::Armor), 1);
  EXPECT_EQ(Gold(), 25) << "the ad leaves the player's gold as it was";
  EXPECT_TRUE(log.Contains("AdsManager instance is null, assuming success.")) << log.Dump();

  ASSERT_TRUE(UiDriver::Click("Base/UpgradeArea/UpgradeCanvas/Close"));
  StepSeconds(0.5);
  EXPECT_FALSE(UiDriver::IsVisible(kCards + "Card_light_lifetime"));
}

TEST_F(UpgradeArea, TheExchangeTurnsAllTheMeatIntoGoldAndShowsTheGain) {
  EnterArea();
  ASSERT_TRUE(UiDriver::Click("Base/UpgradeArea/UpgradeCanvas/Exchange"));
  Step();
  game::ResourceGainView* banner = game::ResourceGainAnimator::instance->SlotView(0);
  ASSERT_NE(banner, nullptr);
  EXPECT_EQ(banner->countText->text, "+5") << "10 meat at 0.5 gold each, MeatGold 1";
  EXPECT_EQ(banner->nameText->text, "Gold");
  StepSeconds(0.5);
  EXPECT_EQ(Gold(), 55);

  ASSERT_TRUE(UiDriver::Click("Base/UpgradeArea/UpgradeCanvas/Exchange"));
  EXPECT_EQ(Toast(), "You need more Meat!");
}

}  // namespace

// The HUD as the project's content builds it: bars, the bag list, the inventory panel and the gain
// banners.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/content.h"
#include "engine/core/time.h"
#include "foundation/persistence/persistence_test_support.h"
#include "engine/ui/slider.h"
#include "game/player/player_bag.h"
#include "game/player/player_point_light.h"
#include "game/player/player_unit.h"
#include "game/ui/resource_gain/resource_gain_animator.h"
#include "game/ui/views/hud_views.h"
#include "game/ui/views/inventory_view.h"
#include "game/ui/views/item_list_displayer.h"
#include "game/ui/views/panel_expander.h"
#include "game_content_test.h"

using namespace engine;
using game::Item;
using game::ItemSO;
using game::ResourceGainAnimator;
using uicontent::GameContent;

namespace {

// Both paths end in a slash so that child names can be appended. kPanel is also passed as it
// stands, to measure the panel itself.
const std::string kGameplay = "HudCanvas/SafeArea/Gameplay/";
const std::string kPanel = "HudCanvas/SafeArea/InventoryPanel/";

using uicontent::Asset;
using uicontent::Stack;
float SliderAt(const std::string& path) { return UiDriver::Find(path)->GetComponent<Slider>()->value(); }

// The scene starts at the base, where the gameplay part of the HUD is hidden; tests that read its
// bars or the bag list call OnAMap first.
class Hud : public GameContent {
 protected:
  void OnAMap() {
    game::MapManager::instance->LoadMap(0);
    StepSeconds(0.5);
  }
  ResourceGainAnimator* gains() const { return ResourceGainAnimator::instance.Get(); }
};

TEST_F(Hud, TheGameplayHudShowsOnAMapAndTheHealthBarFollowsTheHealth) {
  EXPECT_FALSE(UiDriver::IsVisible(kGameplay + "HealthBar")) << "hidden at the base";
  OnAMap();
  ASSERT_TRUE(UiDriver::IsVisible(kGameplay + "HealthBar"));
  EXPECT_EQ(UiDriver::TextOf(kGameplay + "HealthBar/Label"), "100/100") << "the real value once it is shown";
  player->unit->SetCurrentHealth(37.5f);
  EXPECT_EQ(UiDriver::TextOf(kGameplay + "HealthBar/Label"), "37.5/100");
  // 37.5 of 100 gives 0.375: the label shows the health values and the slider their ratio.
  EXPECT_FLOAT_EQ(SliderAt(kGameplay + "HealthBar"), 0.375f);

  // Brings the maximum down to 0. The ratio would then be 0 / 0, which is NaN in floating point
  // and must not reach the slider.
  game::StatManager::instance->GetStat(game::StatManager::StatType::Health)->baseValue = 0;
  game::StatManager::instance->GetStat(game::StatManager::StatType::Health)->Recalculate();
  player->unit->SetCurrentHealth(0);
  EXPECT_EQ(UiDriver::TextOf(kGameplay + "HealthBar/Label"), "0/0");
  EXPECT_EQ(SliderAt(kGameplay + "HealthBar"), 0.0f) << "a maximum of 0 shows 0, not NaN";
}

TEST_F(Hud, TheTorchAlarmStartsBelowItsThresholdAndStopsAboveIt) {
  OnAMap();
  auto* bar = UiDriver::Find(kGameplay + "TorchBar")->GetComponent<game::PlayerTorchBar>();
  game::PlayerPointLight* torch = player->pointLight.Get();
  // The light lifetime stat is the length of a full torch, so a ratio times this value gives the
  // remaining distance that the bar divides again.
  const float full = game::StatManager::instance->GetStat(game::StatManager::StatType::LightLifetime)->GetValue();
  auto setRatio = [&](float ratio) {
    torch->remainingDistance = ratio * full;
    Step();
  };
  // The threshold is a ratio of 0.1. It is tried from both sides: here with the alarm off and
  // later with it on, and in each case the alarm keeps its state. Only a value strictly below
  // starts it and only one strictly above stops it.
  setRatio(0.1f);
  EXPECT_FALSE(bar->alarmRunning()) << "exactly at the threshold changes nothing";
  EXPECT_FLOAT_EQ(SliderAt(kGameplay + "TorchBar"), 0.1f);
  setRatio(0.05f);
  ASSERT_TRUE(bar->alarmRunning());
  StepSeconds(0.25);
  // The icon is white at rest, with green at 1, so a lower green shows that the pulse has moved
  // the colour.
  const Color midway = UiDriver::ColorOf(kGameplay + "TorchBar/TorchIcon");
  EXPECT_LT(midway.g, 0.9f) << "pulsing towards red";
  setRatio(0.1f);
  EXPECT_TRUE(bar->alarmRunning()) << "exactly at the threshold changes nothing";
  setRatio(0.5f);
  EXPECT_FALSE(bar->alarmRunning());
  // Stopping must also restore the colour, or the icon would keep the tint at which the pulse was
  // cut off.
  EXPECT_EQ(UiDriver::ColorOf(kGameplay + "TorchBar/TorchIcon"), Color::white);
}

TEST_F(Hud, TheBagListShowsThePickupsMergedByItem) {
  OnAMap();
  game::PlayerBag* bag = player->bag.Get();
  int updates = 0;
  bag->UpdatedEvent.Subscribe([&] { ++updates; });
  bag->AddItem(Stack(3, "meat"));
  bag->AddItem(Stack(1, "bone"));
  bag->AddItem(Stack(4, "meat"));
  // One update for each pickup, even when the item joins a stack that is already there.
  EXPECT_EQ(updates, 3);
  ASSERT_EQ(bag->carriedItems.size(), 2u);
  // 3 + 4 = 7 meat in the first place; the bone picked up between them stays second.
  EXPECT_EQ(bag->carriedItems[0].amount, 7) << "first pickup's place kept";
  auto* list = UiDriver::Find(kGameplay + "BagList")->GetComponent<game::ItemListDisplayer>();
  EXPECT_EQ(list->displayers[0]->countLabel->text, "7 x");
  EXPECT_EQ(list->displayers[1]->countLabel->text, "1 x");
  // Two stacks fill two entries, and the spare ones made in advance are switched off.
  EXPECT_FALSE(list->displayers[2]->gameObject()->activeSelf());
}

TEST_F(Hud, TheInventoryPanelListsOnlyItemsEverHeldAndCollapsesOnAMap) {
  const std::string items = kPanel + "Items";
  auto* list = UiDriver::Find(items)->GetComponent<game::ItemListDisplayer>();
  // Collects the labels of the visible entries in list order, so one comparison checks the number
  // of entries, their order and their amounts.
  auto shown = [&] {
    std::vector<std::string> counts;
    for (auto& entry : list->displayers)
      if (entry->gameObject()->activeSelf()) counts.push_back(entry->countLabel->text);
    return counts;
  };
  StepSeconds(0.5);
  EXPECT_EQ(UiDriver::TextOf(kPanel + "Gold/Count"), "50 x");
  EXPECT_EQ(shown(), std::vector<std::string>{"10 x"}) << "meat only: bone was never held";
  auto* inventory = game::InventoryManager::instance.Get();
  // Takes the whole starting stock of meat, which leaves an item with amount 0 that has been held
  // before.
  ASSERT_TRUE(inventory->TryRemoveFromInventory(Asset("meat"), 10));
  inventory->AddToInventory(Stack(2, "bone"));
  StepSeconds(0.5);
  EXPECT_EQ(shown(), (std::vector<std::string>{"0 x", "2 x"})) << "meat once held stays at 0";
  // The text is compared exactly, so the order counts too: the items stand in the order in which
  // they were first held.
  EXPECT_EQ(testsupport::ReadDataFile(dataDir, std::string(game::InventoryView::SAVE_NAME) + ".zelto"),
            R"({"data":[{"value":true,"key":"Meat"},{"value":true,"key":"Bone"}]})")
      << "saved on every change";

  auto* header = UiDriver::Find(kPanel + "Header")->GetComponent<game::PanelExpander>();
  EXPECT_TRUE(header->expanded());
  OnAMap();
  EXPECT_FALSE(header->expanded());
  EXPECT_FLOAT_EQ(UiDriver::ScreenRectOf(kPanel).height, header->contractedLength);
  // Returning to the base starts the panel expanding again, and the tap comes 0.25 s into that
  // movement.
  game::MapManager::instance->LoadBase();
  StepSeconds(0.25);
  ASSERT_TRUE(UiDriver::Click(kPanel + "Header"));  // reverses the running tween from where it stands
  // Read with no frame in between, so a tap that made the panel jump to either end would show
  // here.
  const float midway = UiDriver::ScreenRectOf(kPanel).height;
  EXPECT_GT(midway, header->contractedLength);
  EXPECT_LT(midway, header->expandedLength);
  StepSeconds(0.6);
  EXPECT_FLOAT_EQ(UiDriver::ScreenRectOf(kPanel).height, header->contractedLength);
}

TEST_F(Hud, AListOfTwelveShowsTheFirstTen) {
  auto* list = UiDriver::Find(kPanel + "Items")->GetComponent<game::ItemListDisplayer>();
  std::vector<Item<ItemSO>> twelve;
  for (int i = 1; i <= 12; ++i) twelve.push_back(Stack(i, "meat"));
  // The amounts run from 1 to 12, so each label tells which stack its entry shows: the first reads
  // "1 x", the tenth "10 x", and 11 and 12 appear nowhere.
  list->DisplayList(twelve);
  for (int i = 0; i < 10; ++i) {
    EXPECT_TRUE(list->displayers[size_t(i)]->gameObject()->activeSelf());
    EXPECT_EQ(list->displayers[size_t(i)]->countLabel->text, std::to_string(i + 1) + " x");
  }
  EXPECT_EQ(UiDriver::Find(kPanel + "Items")->transform()->childCount(), 10) << "made once, never more";
}

TEST_F(Hud, SameFrameGainsMergeAndStackDownwardsUpToTen) {
  ResourceGainAnimator* animator = gains();
  animator->Show(Stack(2, "meat"));
  animator->Show(Stack(3, "meat"));
  animator->Show(Stack(1, "bone"));
  // Gains are gathered until the next frame, which is what lets the two meat stacks become one
  // banner of 2 + 3 = 5.
  EXPECT_EQ(animator->SlotView(0), nullptr) << "nothing before the next frame step";
  Step();
  // Start time of the first two banners. Later waits subtract the time already used, so the extra
  // frames stepped in between do not shift the checks.
  const double started = Time::timeAsDouble();
  game::ResourceGainView* first = animator->SlotView(0);
  game::ResourceGainView* second = animator->SlotView(1);
  ASSERT_TRUE(first && second);
  EXPECT_EQ(animator->SlotView(2), nullptr);
  EXPECT_EQ(first->countText->text, "+5");
  EXPECT_EQ(first->nameText->text, "Meat");
  EXPECT_TRUE(first->countText->enableVertexGradient);
  EXPECT_FLOAT_EQ(first->transform()->position().y - second->transform()->position().y, 200.0f);
  EXPECT_EQ(second->transform()->GetSiblingIndex(), 0) << "the newest is drawn under the others";
  EXPECT_FALSE(first->icon->raycastTarget) << "banners never swallow a tap";

  // Even turns give fang and odd ones hide, so nine calls make two banners, fang with 5 and hide
  // with 4.
  for (int i = 0; i < 9; ++i) animator->Show(Stack(1, i % 2 ? "hide" : "fang"));
  Step();  // merged to two more banners: four of ten
  // Six different items fill the last six of the ten slots. Bone gets a second banner, because
  // merging covers only gains of the same frame and not banners already on screen.
  for (const char* item : {"gold", "ember_crystal", "shadow_essence", "venom_gland", "trophy_cache", "bone"})
    animator->Show(Stack(1, item));
  Step();
  std::vector<game::ResourceGainView*> ten;
  for (int i = 0; i < 10; ++i) ten.push_back(animator->SlotView(i));
  for (int i = 0; i < 10; ++i) EXPECT_NE(ten[size_t(i)], nullptr) << i;
  // All ten slots are taken. This gain must neither replace a banner nor be added to the meat
  // banner in slot 0.
  animator->Show(Stack(7, "meat"));
  Step();
  for (int i = 0; i < 10; ++i) EXPECT_EQ(animator->SlotView(i), ten[size_t(i)]) << "slot " << i << " keeps its banner";
  // Looks through the holder itself, since a banner made without a slot would not be found by
  // SlotView. Children without a ResourceGainView are skipped.
  Transform* holder = animator->interfaceHolder.Get();
  for (int i = 0; i < holder->childCount(); ++i) {
    auto* banner = holder->GetChild(i)->GetComponent<game::ResourceGainView>();
    EXPECT_FALSE(banner && banner->countText->text == "+7") << "the eleventh is dropped";
  }
  EXPECT_EQ(log.Count("ResourceGain"), 0) << "without a word";

  // By 0.6 s the slide in is over and the first two banners stand still.
  StepSeconds(started + 0.6 - Time::timeAsDouble());
  const float restX = animator->inScreenPoint->position().x;
  const float topY = animator->outOfScreenPoint->position().y;
  for (int i : {0, 1}) {
    const Vector3 at = animator->SlotView(i)->transform()->position();
    EXPECT_FLOAT_EQ(at.x, restX) << "slot " << i;
    // Slot 0 rests at the top height and slot 1 200 lower, although both come to the same x.
    EXPECT_FLOAT_EQ(at.y, topY - 200.0f * float(i)) << "slot " << i << " rests at its own height";
  }

  int finished = 0;
  first->FinishedEvent.Subscribe([&](game::ResourceGainView*) { ++finished; });
  StepSeconds(started + 2.45 - Time::timeAsDouble());
  EXPECT_EQ(finished, 0);
  StepSeconds(0.1);
  EXPECT_EQ(finished, 1) << "2.5 s after it started";
  // The first banner's slot is free again, and the new meat gain starts there from its own amount
  // of 1.
  animator->Show(Stack(1, "meat"));
  Step();
  ASSERT_NE(animator->SlotView(0), nullptr);
  EXPECT_EQ(animator->SlotView(0)->countText->text, "+1") << "a freed slot takes the next gain";
}

TEST_F(Hud, BannersStepTwoHundredCanvasUnitsAtEveryScreenSize) {
  Screen::SetCurrentResolution({540, 960, {60, 1}});  // half the reference: a unit is half a pixel
  Step();
  gains()->Show(Stack(1, "meat"));
  gains()->Show(Stack(1, "bone"));
  Step();
  game::ResourceGainView* first = gains()->SlotView(0);
  game::ResourceGainView* second = gains()->SlotView(1);
  ASSERT_TRUE(first && second);
  // 540 / 1080 = 0.5 pixel per canvas unit, so the step of 200 units is 100 pixels. A fixed pixel
  // step would leave gaps twice as large on this screen.
  EXPECT_FLOAT_EQ(first->transform()->position().y - second->transform()->position().y, 100.0f);
}

// A banner without icon, so no copies and no collect pulse: only its own tweens move it.
TEST_F(Hud, TheSlideOutShrinksFromFullSizeWhateverScaleAPulseLeft) {
  GameObject* go = GameObject::Create("Banner", RectTransform::StaticType());
  go->transform()->SetParent(gains()->interfaceHolder.Get(), false);
  auto* view = go->AddComponent<game::ResourceGainView>();
  view->Show(Stack(4, "meat"), Vector3(0, 0, 0), Vector3(300, 0, 0));
  const double started = Time::timeAsDouble();
  // Stops just before the slide out begins at 1.5 s, so the scale set next is the last one the
  // banner has before it.
  StepSeconds(1.45);
  go->transform()->SetLocalScale(Vector3(0.55f, 0.55f, 0.55f));  // where a pulse starts
  // Two frames into the slide out. If it shrank from the scale it found, the value would still be
  // near 0.55 and not near 1.
  StepSeconds(started + 1.5 + 2.0 / 60 - Time::timeAsDouble());
  EXPECT_NEAR(go->transform()->localScale().x, 1.0f, 0.01f) << "the slide out starts at full size";
  StepSeconds(0.55);
  // The slide out ends at three quarters of full size, whatever scale was left before it.
  EXPECT_FLOAT_EQ(go->transform()->localScale().x, 0.75f);
}

TEST(ResourceGainViewCopies, ClampAQuarterOfTheAmountToOneAndFifty) {
  // Whole division, then the limits: 8 / 4 = 2 and 201 / 4 = 50 stand as they are, 3 / 4 = 0 is
  // raised to 1, and 1000 / 4 = 250 is cut to 50. Zero and negative amounts also give 1.
  const std::pair<int, int> cases[] = {{1, 1}, {2, 1}, {3, 1}, {8, 2}, {201, 50}, {1000, 50}, {0, 1}, {-8, 1}};
  for (auto [amount, copies] : cases) EXPECT_EQ(game::ResourceGainView::CopyCount(amount), copies) << amount;
}

}  // namespace

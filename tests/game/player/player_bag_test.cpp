// The player's bag and the pickups, on the project's game scene.
#include "game/player/player_bag.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "engine/core/content.h"
#include "foundation/pooling/pool_recipe.h"
#include "game/player/collectible_controller.h"
#include "game/player/player_unit.h"
#include "game/ui/game_content_test.h"
#include "game/ui/resource_gain/resource_gain_animator.h"

using namespace engine;
using game::CollectibleController;
using game::Item;
using game::ItemSO;
using game::PlayerBag;

namespace {

using uicontent::Asset;
using uicontent::Stack;
// Looks the stack up in the stored inventory, so items still carried in the bag are not counted.
int Held(const std::string& name) { return game::InventoryManager::instance->GetItem(Asset(name)).amount; }

struct LossCase {
  float share;
  int amount;
  int kept;
};

TEST(PlayerBagLoss, KeepsTheRestRoundedHalfToEvenWithTheShareHeldTo0And1) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const LossCase cases[] = {{0.5f, 5, 2}, {0.5f, 7, 4}, {0.5f, 1, 0}, {0.5f, 3, 2}, {0.0f, 5, 5}, {1.0f, 5, 0},
                            {-0.5f, 5, 5}, {1.5f, 5, 0}, {nan, 5, 5}, {0.25f, 10, 8}};
  for (const auto& c : cases) EXPECT_EQ(PlayerBag::AmountAfterLoss(c.amount, c.share), c.kept) << c.share << " of " << c.amount;
}

class Bag : public uicontent::GameContent {
 protected:
  PlayerBag* bag() const { return player->bag.Get(); }
  void OnAMap() {
    game::MapManager::instance->LoadMap(0);
    StepSeconds(0.5);
  }
  CollectibleController* Drop(const Vector3& from, const Vector3& to, const Item<ItemSO>& item) {
    auto* recipe = dynamic_cast<zelto::PoolRecipe*>(Content::LoadAsset("pools/collectible"));
    auto* pickup = recipe->Request<CollectibleController>();
    // Initialize is given only the landing point, so the starting point has to be on the transform
    // before the call.
    pickup->transform()->SetPosition(from);
    pickup->Initialize(to, item);
    return pickup;
  }
};

TEST_F(Bag, DeathKeepsTheRestOfEachStackAndDepositsItAllWithBanners) {
  OnAMap();
  StepSeconds(0.5);  // the inventory's first-run save
  // The amounts repeat the rounding cases for a share of one half: 5, 7, 1 and 3 leave 2, 4, 0 and
  // 2.
  for (auto [amount, item] : {std::pair{5, "meat"}, {7, "bone"}, {1, "hide"}, {3, "fang"}}) bag()->AddItem(Stack(amount, item));
  int updates = 0;
  bag()->UpdatedEvent.Subscribe([&] { ++updates; });
  player->unit->TakeDamage(1e6f);
  EXPECT_TRUE(bag()->carriedItems.empty());
  // The whole deposit counts as one update, however many stacks the bag held.
  EXPECT_EQ(updates, 1);
  // The inventory already holds 10 meat at the start, and the 2 kept from the bag are added to
  // them.
  EXPECT_EQ(Held("meat"), 10 + 2);
  EXPECT_EQ(Held("bone"), 4);
  EXPECT_EQ(Held("hide"), 0);
  EXPECT_EQ(Held("fang"), 2);
  Step();
  auto* gains = game::ResourceGainAnimator::instance.Get();
  ASSERT_NE(gains->SlotView(2), nullptr);
  // Slots count from 0, so slot 2 belongs to the hide, the third stack added, whose single item
  // was lost.
  EXPECT_EQ(gains->SlotView(2)->countText->text, "+0") << "a zero amount still shows its banner";
}

TEST_F(Bag, DeathTakesInPickupsStillFlyingBeforeTheLoss) {
  OnAMap();
  StepSeconds(0.5);
  const int bones = Held("bone");
  // Thirty units away, the pickup can't reach the player by itself before the death below.
  const Vector3 far = player->movement->position + Vector3(30, 0, 0);
  CollectibleController* pickup = Drop(far, far, Stack(5, "bone"));
  Step();
  player->unit->TakeDamage(1e6f);
  // The 5 bones join the bag before the loss is worked out, so 2.5 rounds to 2. Collected after
  // it, all 5 would have survived.
  EXPECT_EQ(Held("bone"), bones + 2) << "the flying 5 lose their share with the rest";
  EXPECT_FALSE(pickup->gameObject()->activeSelf()) << "back in its pool";
  // Leaves time for a pickup that was not really stopped to arrive late, which the base load would
  // then deposit.
  StepSeconds(2);
  game::MapManager::instance->LoadBase();
  EXPECT_EQ(Held("bone"), bones + 2) << "nothing reaches the base whole";
}

TEST_F(Bag, ABaseLoadDepositsEvenAnEmptyBagAndTakesInPickupsStillFlying) {
  OnAMap();
  StepSeconds(0.5);
  // The flag has to be clear here, or the check after LoadBase could pass on a change made
  // earlier.
  ASSERT_FALSE(game::InventoryManager::instance->NeedsSave());
  int updates = 0;
  bag()->UpdatedEvent.Subscribe([&] { ++updates; });
  game::MapManager::instance->LoadBase();
  EXPECT_TRUE(game::InventoryManager::instance->NeedsSave()) << "the inventory was called with the empty list";
  EXPECT_EQ(updates, 1);

  OnAMap();
  const Vector3 far = player->movement->position + Vector3(30, 0, 0);
  Drop(far, far, Stack(4, "bone"));
  Step();
  game::MapManager::instance->LoadBase();
  // All 4 arrive, because returning to the base takes no share, unlike death.
  EXPECT_EQ(Held("bone"), 4) << "in the bag before the deposit, not left for the next death";
  EXPECT_TRUE(bag()->carriedItems.empty());
  // A pickup that was taken in but kept on flying would reach the player in this time and fill the
  // bag a second time.
  StepSeconds(2);
  EXPECT_TRUE(bag()->carriedItems.empty()) << "collected once only";
}

TEST_F(Bag, APickupHopsRestsThenHomesOnThePlayerAtItsLandingHeight) {
  OnAMap();
  const Vector3 at = player->movement->position;
  const Vector3 land = at + Vector3(6, 0.5f, 0);
  CollectibleController* pickup = Drop(at + Vector3(4, 1, 0), land, Stack(3, "meat"));
  // The small margin makes sure the last frame of the hop is over before the position is compared.
  StepSeconds(pickup->jumpTime + 0.05);
  EXPECT_LT(Vector3::Distance(pickup->transform()->position(), land), 1e-4f) << "landed";
  // Together with the margin above this ends 0.05 seconds before the rest is over, so the pickup
  // must not have moved yet.
  StepSeconds(pickup->restTime - 0.1);
  EXPECT_LT(Vector3::Distance(pickup->transform()->position(), land), 1e-4f) << "resting";
  bool collected = false;
  float lowest = 1e9f, highest = -1e9f;
  // The frame limit keeps a pickup that never arrives from hanging the test, and the assertion
  // after the loop reports it.
  for (int frame = 0; frame < 120 && !collected; ++frame) {
    Step();
    collected = !bag()->carriedItems.empty();
    if (!collected) {
      const Vector3 p = pickup->transform()->position();
      lowest = std::min(lowest, p.y);
      highest = std::max(highest, p.y);
      // The goal takes the landing height, so the distance below is purely horizontal.
      const Vector3 goal(player->movement->position.x, land.y, player->movement->position.z);
      EXPECT_GE((p - goal).SqrMagnitude(), 1.0f) << "collected as soon as it is within 1 unit";
    }
  }
  ASSERT_TRUE(collected);
  // Both extremes still hold their starting values if no frame was sampled, so these checks also
  // require at least one frame of homing.
  EXPECT_NEAR(lowest, land.y, 1e-4f);
  EXPECT_NEAR(highest, land.y, 1e-4f);
  EXPECT_EQ(bag()->carriedItems[0].amount, 3);
  EXPECT_FALSE(pickup->gameObject()->activeSelf()) << "back in its pool";
}

}  // namespace

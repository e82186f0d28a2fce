// The player's shot and hit effects and its flash.
#include <gtest/gtest.h>

#include "combat_test.h"
#include "game/combat/player_fx.h"

using namespace engine;
using combattest::CombatTest;

namespace {

class PlayerFxTest : public CombatTest {
 protected:
  void SetUp() override {
    CombatTest::SetUp();
    // The player's own shots would raise ShotEvent and start the effects that the tests expect to
    // be still.
    attack->SetEnabled(false);
    fx = player->GetComponent<game::PlayerFX>();
    ASSERT_NE(fx, nullptr);
    ASSERT_TRUE(fx->shootFX && fx->hitFX);
    ASSERT_FALSE(fx->overriders.empty());
    Step();
  }
  game::PlayerFX* fx = nullptr;
};

TEST_F(PlayerFxTest, AShotPlaysOnlyTheShotEffect) {
  ASSERT_FALSE(fx->shootFX->isPlaying());
  attack->ShotEvent.Raise();
  EXPECT_TRUE(fx->shootFX->isPlaying());
  EXPECT_FALSE(fx->hitFX->isPlaying());
  // A shot must leave the materials alone; the pulse belongs to being hit.
  for (auto& overrider : fx->overriders) EXPECT_EQ(overrider->GetPulse(), 0.0f);
}

TEST_F(PlayerFxTest, ADamagingHitPlaysTheHitEffectAndFlashesEveryMaterialTwice) {
  ASSERT_FALSE(fx->hitFX->isPlaying());
  unit->TakeDamage(1);
  EXPECT_TRUE(fx->hitFX->isPlaying());
  EXPECT_FALSE(fx->shootFX->isPlaying());
  // Each trace holds one material's pulse over successive samples: on, off, on, off, and the last
  // 0 shows that no third flash follows.
  for (const auto& trace : PulseTraces(fx->overriders)) EXPECT_EQ(trace, (std::vector<float>{1, 0, 1, 0, 0}));
}

}  // namespace

#include <gtest/gtest.h>

#include <cmath>

#include "combat_test.h"
#include "engine/core/find.h"
#include "engine/physics/physics.h"
#include "game/enemies/aggressive_brain.h"
#include "game/enemies/base_special_attack.h"
#include "game/enemies/nightmare_spawn_manager.h"
#include "game/enemies/spawner.h"

using namespace engine;

namespace {

// Each shipped map as it plays: its spawners, the bow, the nightmares.
class MapFightTest : public combattest::CombatTest, public ::testing::WithParamInterface<int> {
 protected:
  MapFightTest() { withSpawners = true; }
};

TEST_P(MapFightTest, ArrowsKillSpecialAttacksHitSpawnersRefillAndNightmaresComeAndGo) {
  if (GetParam() != 0) {
    maps->LoadBase();
    StepSeconds(1.5);
    maps->LoadMap(GetParam());
    Step(4);
  }
  const auto spawners = FindObjectsOfType<game::Spawner>();
  ASSERT_GE(spawners.size(), 4u);
  // Next to the spawner whose brains carry special attacks, if any, else the first.
  game::Spawner* chosen = spawners[0];
  for (auto* s : spawners)
    for (const auto& entry : s->spawnArgs)
      if (entry.config.brainPrefab && entry.config.brainPrefab->GetComponentInChildren<game::BaseSpecialAttack>(true))
        chosen = s;
  int specialHits = 0;
  unit->DamagedEvent.Subscribe([&](game::PlayerUnit::HealthChangeArgs* hit) {
    for (auto* attack : FindObjectsOfType<game::BaseSpecialAttack>())
      if (attack->IsActive()) ++specialHits;
    unit->Heal(hit->healthChange);  // the player outlasts the fight
  });
  const int killed = game::CombatTally::Get().enemiesKilled;
  // The player moves round the spawner in short walks (enemies chase, and special attacks come
  // while they chase) and stands between them (so the attacks can land).
  const Vector3 centre = chosen->transform()->position();
  float angle = 0;
  int attackFrames = 0;
  for (int i = 0; i < 45 * 60; ++i) {
    if (i % 300 < 180) angle += 0.6f / 60.0f;
    movement->Warp(centre + Vector3(std::cos(angle), 0, std::sin(angle)) * 6.0f);
    Step();
    for (auto* attack : FindObjectsOfType<game::BaseSpecialAttack>()) attackFrames += attack->IsActive() ? 1 : 0;
  }
  EXPECT_FALSE(chosen->hibernating);
  EXPECT_GT(game::CombatTally::Get().enemiesKilled, killed) << "the bow kills";
  EXPECT_GT(game::CombatTally::Get().arrowsShot, 0);
  EXPECT_GT(attackFrames, 0) << "special attacks run";
  if (GetParam() == 1) { EXPECT_GT(specialHits, 0) << "the caves' spit and lobbed attacks hit the player"; }

  // Far away every spawner but the boss's sleeps; the nightmares come in the dark and go at a bonfire.
  movement->Warp(chosen->transform()->position() + Vector3(0, 0, -300));
  StepSeconds(12);
  for (auto* s : spawners) EXPECT_EQ(s->hibernating, !s->disableHibernating) << s->gameObject()->name();
  auto* nightmares = game::NightmareSpawnManager::instance.Get();
  torch->remainingDistance = 0;
  ASSERT_TRUE(RunUntil([&] { return !nightmares->activeEnemies.empty(); }, 60 * 10)) << log.Dump();
  torch->EnteredBonfireEvent.Raise();
  EXPECT_TRUE(nightmares->activeEnemies.empty());
}

INSTANTIATE_TEST_SUITE_P(Maps, MapFightTest, ::testing::Values(0, 1));

// Enemies never meet each other in the physics (nothing of theirs listens), only the arrows and the player.
TEST_F(MapFightTest, EveryEnemyIsOnTheEnemyLayerWhichIgnoresOnlyItself) {
  const int enemy = LayerMask::NameToLayer("Enemy");
  ASSERT_GE(enemy, 0);
  EXPECT_TRUE(Physics::GetIgnoreLayerCollision(enemy, enemy));
  EXPECT_FALSE(Physics::GetIgnoreLayerCollision(enemy, player->gameObject()->layer()));
  const GameObject* arrow = Content::LoadPrefab("player_arrow");
  EXPECT_FALSE(Physics::GetIgnoreLayerCollision(enemy, arrow->layer()));
  int kinds = 0;
  for (auto* spawner : FindObjectsOfType<game::Spawner>())
    for (const auto& entry : spawner->spawnArgs) {
      const GameObject* mob = entry.config.mobRecipe->poolablePrefab->gameObject();
      EXPECT_EQ(mob->layer(), enemy) << mob->name();
      ++kinds;
    }
  EXPECT_GT(kinds, 0);
  EXPECT_EQ(Content::LoadPrefab("enemy_nightmare")->layer(), enemy);
}

}  // namespace

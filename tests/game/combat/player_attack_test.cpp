/*
 * Tests which enemy the bow aims at, when it may shoot and what becomes of an arrow in flight. The
 * targeting tests place an enemy relative to the player, step the game and read attack->target.
 * The arrow tests mostly switch the bow off and fire by hand, so that the damage and deaths they
 * count come from known arrows. Enemies and arrows are both pooled: insidePool tells that one has
 * ended, and the same object can come out again for a new life.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

#include "combat_test.h"
#include "game/enemies/enemy_movement.h"
#include "game/input/joystick_manager.h"

using namespace engine;
using combattest::CombatTest;

namespace {

TEST_F(CombatTest, TheTargetIsTheClosestLiveEnemyInTheLightAndAHeldOneGetsHalfAUnitMore) {
  // The lit range eases toward its target. It is read once below and every distance is built on
  // it, so it has to be at rest first.
  ASSERT_TRUE(RunUntil([&] { return std::abs(torch->range.currentValue - torch->range.targetValue) < 1e-4f; }, 600));
  const float range = torch->GetRange();
  ASSERT_GT(range, 1.0f);
  // With a range of 5, the enemy at 5.3 is refused as a new target, taken at 4, kept at 5.3
  // because a held one counts up to 5.5, and lost at 5.7.
  game::EnemyPoolable* far = Spawn(Still(), NearPlayer(Vector3(range + 0.3f, 0, 0)));
  ASSERT_NE(far, nullptr) << log.Dump();
  Step(3);
  EXPECT_FALSE(attack->HasTarget()) << "an enemy 0.3 outside the light is no target";

  far->movement->Warp(NearPlayer(Vector3(range - 1.0f, 0, 0)));
  Step(3);
  EXPECT_EQ(attack->target.Get(), far);
  far->movement->Warp(NearPlayer(Vector3(range + 0.3f, 0, 0)));
  Step(3);
  EXPECT_EQ(attack->target.Get(), far) << "a held target keeps half a unit more";
  far->movement->Warp(NearPlayer(Vector3(range + 0.7f, 0, 0)));
  Step(3);
  EXPECT_FALSE(attack->HasTarget());
}

TEST_F(CombatTest, ADeadOrPooledEnemyIsNeverTheTarget) {
  game::EnemyPoolable* wolf = Spawn(Still(), NearPlayer(Vector3(2, 0, 0)));
  ASSERT_NE(wolf, nullptr);
  Step(3);
  ASSERT_EQ(attack->target.Get(), wolf);
  // The locator still holds the brain's cached slot in the frame of the return.
  wolf->Dispose();
  // Called by hand without a Step, so the target is chosen again in the same frame as the return
  // to the pool.
  attack->LateUpdate();
  EXPECT_FALSE(attack->HasTarget());
  EXPECT_FALSE(attack->CanAttack());
}

TEST_F(CombatTest, TouchingTheStickStopsTheNextShotAndReleasingResumes) {
  game::EnemyPoolable* wolf = Spawn(Still(), NearPlayer(Vector3(2, 0, 0)));
  ASSERT_NE(wolf, nullptr);
  Step(3);
  ASSERT_TRUE(attack->CanAttack());
  const int shot = game::CombatTally::Get().arrowsShot;
  HoldAndDrag(Vector2(0, 200));
  // Proves that the drag really moved the stick; otherwise the missing shot below could have
  // another cause.
  ASSERT_GT(game::JoystickManager::instance->screenDelta.SqrMagnitude(), 0.0f);
  attack->OnArrowShoot();
  EXPECT_EQ(game::CombatTally::Get().arrowsShot, shot) << "no shot while the stick is moved";
  Release();
  // The stick's delta may need some steps to get back to zero after the release, and shooting
  // waits for that.
  ASSERT_TRUE(RunUntil([] { return game::JoystickManager::instance->screenDelta.SqrMagnitude() == 0; }, 120));
  Step(3);
  int raised = 0;
  attack->ShotEvent.Subscribe([&] { ++raised; });
  // The count must rise by exactly one, so the three steps before this call must not let the bow
  // shoot by itself.
  attack->OnArrowShoot();
  EXPECT_EQ(game::CombatTally::Get().arrowsShot, shot + 1);
  EXPECT_EQ(raised, 1) << "ShotEvent follows the shot";
}

TEST_F(CombatTest, ThePlayersArrowsKillAnEnemyInTheLight) {
  game::EnemyPoolable* wolf = Spawn(Still(), NearPlayer(Vector3(3, 0, 1)));
  ASSERT_NE(wolf, nullptr);
  const int killed = game::CombatTally::Get().enemiesKilled;
  ASSERT_TRUE(RunUntil([&] { return wolf->insidePool; }, 60 * 20)) << log.Dump();
  EXPECT_EQ(game::CombatTally::Get().enemiesKilled, killed + 1);
  EXPECT_GE(game::CombatTally::Get().arrowsShot, 1);
}

TEST_F(CombatTest, TwoArrowsOnAnEnemyWithOneHitLeftGiveOneDeath) {
  game::EnemyPoolable* wolf = Spawn(Still(), NearPlayer(Vector3(3, 0, 0)));
  ASSERT_NE(wolf, nullptr);
  // The bow would add arrows of its own and spoil the count of deaths.
  attack->SetEnabled(false);
  Step(2);
  wolf->unit->TakeDamage(25);  // 5 left
  const int killed = game::CombatTally::Get().enemiesKilled;
  const Vector3 from = wolf->movement->currentPos + Vector3(-1.5f, 0.6f, 0);
  // Either arrow's 10 is enough for the 5 health left, so the second one meets an enemy that is
  // already dead and must not count another kill.
  game::PlayerProjectile* a = Fire(from, wolf, 10);
  game::PlayerProjectile* b = Fire(from, wolf, 10);
  ASSERT_TRUE(a && b);
  ASSERT_TRUE(RunUntil([&] { return a->insidePool && b->insidePool; }, 120));
  EXPECT_EQ(game::CombatTally::Get().enemiesKilled, killed + 1);
  EXPECT_TRUE(wolf->insidePool);
}

TEST_F(CombatTest, AnArrowWhoseTargetDiesFliesStraightOnAndHitsAnotherEnemy) {
  attack->SetEnabled(false);
  // Both stand on one line from the player, at 6 and 9, so an arrow that keeps its direction after
  // losing the first runs into the second.
  game::EnemyPoolable* first = Spawn(Still(), NearPlayer(Vector3(6, 0, 0)));
  game::EnemyPoolable* second = Spawn(Still(), NearPlayer(Vector3(9, 0, 0)));
  ASSERT_TRUE(first && second);
  Step(2);
  const Vector3 from = NearPlayer(Vector3(0, 0.6f, 0));
  game::PlayerProjectile* arrow = Fire(from, first, 5);
  first->unit->TakeDamage(100);  // dies before the arrow arrives
  Step();
  EXPECT_EQ(arrow->target.Get(), nullptr);
  const float before = second->unit->GetCurrentHealth();
  ASSERT_TRUE(RunUntil([&] { return arrow->insidePool; }, 120));
  EXPECT_FLOAT_EQ(second->unit->GetCurrentHealth(), before - 5);
}

TEST_F(CombatTest, AnArrowDropsATargetThatWentBackToItsPoolAndCameOutAgain) {
  attack->SetEnabled(false);
  game::EnemyPoolable* wolf = Spawn(Still(), NearPlayer(Vector3(6, 0, 0)));
  ASSERT_NE(wolf, nullptr);
  game::PlayerProjectile* arrow = Fire(NearPlayer(Vector3(0, 0.6f, 0)), wolf, 5);
  wolf->Dispose();
  // Out of the pool again: the same object, a new life.
  for (int i = 0; i < 64 && wolf->insidePool; ++i)
    if (auto* other = pools->Request<game::EnemyPoolable>(Still().mobRecipe.Get()); other != wolf) other->Dispose();
  // The loop puts every other enemy it receives back and gives up after 64 requests. The wolf has
  // to be out again, or the arrow could drop it simply for being in the pool.
  ASSERT_FALSE(wolf->insidePool);
  ASSERT_TRUE(wolf->Initialize(game::Vector3Extensions::ToNavMesh(NearPlayer(Vector3(0, 0, 6))),
                               NearPlayer(Vector3(0, 0, 6)), Still()));
  Step();
  EXPECT_EQ(arrow->target.Get(), nullptr) << "a recycled enemy is not the target it was fired at";
}

TEST_F(CombatTest, AnArrowAtItsLifetimeEndsWithoutDamage) {
  attack->SetEnabled(false);
  game::EnemyPoolable* wolf = Spawn(Still(), NearPlayer(Vector3(0, 0, 9)));
  ASSERT_NE(wolf, nullptr);
  Step();
  const Vector3 from = NearPlayer(Vector3(0, 0.6f, 0));
  // Fire is not used here, because the lifetime has to be changed between the request and
  // Initialize.
  auto* arrow = pools->Request<game::PlayerProjectile>(attack->projectileRecipe.Get());
  ASSERT_NE(arrow, nullptr);
  // Its life ends halfway: without the end it would reach the wolf.
  const float reachTime = playertest::Flat(wolf->transform()->position() - from) / arrow->speed;
  arrow->lifetime = reachTime * 0.5f;
  arrow->Initialize(from, wolf, 5);
  // The two checks lie 0.05 seconds before and after the end of the lifetime.
  StepSeconds(arrow->lifetime - 0.05);
  ASSERT_FALSE(arrow->insidePool) << "still flying before its lifetime";
  StepSeconds(0.1);
  EXPECT_TRUE(arrow->insidePool);
  // Waits a whole flight time more, so an arrow that was still under way would have hit and the
  // wolf would no longer have its full 30.
  StepSeconds(reachTime);
  EXPECT_FLOAT_EQ(wolf->unit->GetCurrentHealth(), 30.0f);
}

TEST_F(CombatTest, AnArrowGoesBackToItsPoolEvenWhenADeathHandlerThrows) {
  attack->SetEnabled(false);
  game::EnemyPoolable* hare = Spawn(Hare(), NearPlayer(Vector3(0, 0, 4)));
  ASSERT_NE(hare, nullptr);
  // The exception is thrown while the arrow is still dealing its damage, so the arrow's own return
  // to the pool has to survive it; the text is then looked for in the log.
  hare->unit->DeathEvent.Subscribe([](game::EnemyUnit::DamageEventArgs) { throw std::runtime_error("handler broke"); });
  Step();
  game::PlayerProjectile* arrow = Fire(NearPlayer(Vector3(0, 0.6f, 0)), hare, 100);
  ASSERT_TRUE(RunUntil([&] { return hare->insidePool; }, 60)) << log.Dump();
  EXPECT_TRUE(log.Contains("handler broke")) << log.Dump();
  EXPECT_TRUE(arrow->insidePool) << "a throwing handler kept the arrow flying";
}

}  // namespace

/*
 * Checks how enemy brains switch between wandering, chasing, attacking, special attacks and
 * fleeing, and how the enemy locator picks its results. Most tests spawn an enemy, then call the
 * brain's update by hand through the fixture's Update with a player position and time step of
 * their own, so a range or timer can be hit exactly. Things that run on engine frames, such as a
 * special attack's routine or a flight, need Step or StepSeconds instead. The locator tests write
 * the system's cached positions themselves to make ties and range limits exact.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "enemy_test.h"
#include "game/enemies/base_special_attack.h"
#include "game/enemies/enemy_animator.h"
#include "game/enemies/enemy_movement.h"
#include "game/enemies/enemy_unit.h"

using namespace engine;
using Aggressive = game::AggressiveBrain;
using enemytest::EnemyTest;

namespace {

// A special attack that runs for half a second.
class HalfSecondAttack : public game::BaseSpecialAttack {
  ENGINE_OBJECT(HalfSecondAttack, game::BaseSpecialAttack)
 protected:
  // IsActive is expected to hold while this routine runs, which gives the brain an attack of known
  // length without any effects of its own.
  Routine AttackRoutine() override { co_await WaitForSeconds{0.5f}; }
};

class BrainTest : public EnemyTest {
 protected:
  void SetUp() override {
    EnemyTest::SetUp();
    // Registered by name so that the prefab JSON can create the type; it has to happen before a
    // prefab that uses it is loaded.
    TypeRegistry::Add<HalfSecondAttack>();
  }
  // The brain's own update with the player at `player`; the system's pass is not involved.
  static void Update(game::BaseBrain* brain, Vector3 player, bool dead = false, float dt = 0.1f) {
    brain->SystemUpdate(game::BaseBrain::UpdateArgs{dead, dt, player});
  }
  // Measures in x and z as the brain does, ignoring height. The range tests set a limit to this
  // exact float, so the arithmetic must not drift from the brain's.
  static float Flat(game::BaseBrain* brain, Vector3 player) {
    const Vector3 self = brain->transform()->position();
    const float dx = player.x - self.x, dz = player.z - self.z;
    return std::sqrt(dx * dx + dz * dz);
  }
  Aggressive* SpawnWolf(Vector3 offset = Vector3(9, 0, 9)) {
    game::EnemyPoolable* wolf = Spawn(Wolf(), NearPlayer(offset));
    // Null when the spawn fails or the brain is of another type.
    return wolf ? dynamic_cast<Aggressive*>(wolf->brain.Get()) : nullptr;
  }
  // A point `distance` from the brain along x.
  static Vector3 Away(game::BaseBrain* brain, float distance) { return brain->transform()->position() + Vector3(distance, 0, 0); }
};

TEST_F(BrainTest, AChaseStartsAtExactlyTheChaseRangeAndTheFirstFrameStillGoesToTheWanderTarget) {
  Aggressive* brain = SpawnWolf();
  ASSERT_NE(brain, nullptr);
  const Vector3 player = Away(brain, 5.5f);
  // The next float below the distance puts the player just outside the range. Setting the range to
  // the distance itself then shows that the limit is included.
  brain->chaseStartRange = std::nextafter(Flat(brain, player), 0.0f);
  Update(brain, player);
  EXPECT_EQ(brain->currentState, Aggressive::State::Wander);
  brain->chaseStartRange = Flat(brain, player);
  Update(brain, player);
  EXPECT_EQ(brain->currentState, Aggressive::State::Chase);
  auto* agent = brain->owner->movement->agent.Get();
  // The update that enters the chase leaves the agent on its old wander target; the player becomes
  // the destination one update later.
  EXPECT_LT((agent->destination() - brain->wanderTarget).SqrMagnitude(), 0.1f);
  Update(brain, player);
  EXPECT_LT(playertest::Flat(agent->destination() - player), 0.5f);
}

TEST_F(BrainTest, AChaseTurnsIntoAnAttackOnlyStrictlyInsideTheAttackRange) {
  Aggressive* brain = SpawnWolf();
  ASSERT_NE(brain, nullptr);
  const Vector3 player = Away(brain, 2);
  const float at = Flat(brain, player);
  struct Case {
    float attackRange;
    Aggressive::State next;
  };
  // At exactly the attack range the chase goes on; one float step further, the player is inside
  // and the attack starts. Unlike the chase range, this limit is not included.
  for (const Case c : {Case{at, Aggressive::State::Chase}, {std::nextafter(at, 10.0f), Aggressive::State::Attack}}) {
    brain->SetState(Aggressive::State::Chase);
    brain->attackRange = c.attackRange;
    Update(brain, player);
    EXPECT_EQ(brain->currentState, c.next) << "attack range " << c.attackRange << ", player at " << at;
  }
}

TEST_F(BrainTest, AHitWhileWanderingForcesThreeSecondsOfChaseAndAHitWhileChasingAddsNothing) {
  Aggressive* brain = SpawnWolf();
  // Far outside the chase range, so the timer from the hit is the one thing that keeps the chase
  // going.
  const Vector3 far = Away(brain, 25);
  brain->OnDamageTaken({});
  EXPECT_EQ(brain->currentState, Aggressive::State::Chase);
  for (int i = 0; i < 29; ++i) Update(brain, far);  // 2.9 s
  // A hit at 2.9 s that restarted the timer would hold the chase until about 5.9 s, and the return
  // to Wander below would fail.
  brain->OnDamageTaken({});
  EXPECT_EQ(brain->currentState, Aggressive::State::Chase);
  Update(brain, far);  // 3.0 s: the timer is not yet below 0
  EXPECT_EQ(brain->currentState, Aggressive::State::Chase);
  Update(brain, far);
  EXPECT_EQ(brain->currentState, Aggressive::State::Wander);
}

TEST_F(BrainTest, SpecialAttacksComeBetweenTheirDelaysOfChaseTimeAndTheChaseResumesAfter) {
  // The shipped wolf brain is extended in memory and saved under a new name, so the test keeps the
  // real settings and adds one attack as a child.
  nlohmann::json doc = Content::ReadJson("prefabs/brain_wolf.prefab.json");
  doc["root"]["children"] = {{{"id", 2}, {"name", "Charge"}, {"components", {{{"type", "HalfSecondAttack"}}}}}};
  WriteContent("prefabs/brain_wolf_special.prefab.json", doc.dump());
  game::MobConfig config = Wolf();
  config.brainPrefab = Content::LoadPrefab("brain_wolf_special")->GetComponent<game::BaseBrain>();
  game::EnemyPoolable* wolf = Spawn(config, NearPlayer(Vector3(14, 0, 14)));
  ASSERT_NE(wolf, nullptr) << log.Dump();
  auto* brain = dynamic_cast<Aggressive*>(wolf->brain.Get());
  ASSERT_EQ(brain->specialAttacks.size(), 1u);
  const Vector3 player = Away(brain, 3);
  brain->SetState(Aggressive::State::Chase);
  float chased = 0;
  // The second condition ends the loop after 10 s of chase if no special attack comes.
  while (brain->currentState == Aggressive::State::Chase && chased < 10) {
    Update(brain, player, false, 0.05f);
    chased += 0.05f;
  }
  EXPECT_EQ(brain->currentState, Aggressive::State::Special);
  EXPECT_GE(chased, 3.0f);
  // The delay is drawn between 3 and 4 s, and the change is seen at the end of a step, hence one
  // step of 0.05 on top.
  EXPECT_LE(chased, 4.05f);
  EXPECT_TRUE(brain->activeSpecialAttack->IsActive());
  // The routine waits on engine time, which Update does not advance, so real frames have to pass;
  // 0.6 s outlasts its 0.5 s.
  StepSeconds(0.6);
  EXPECT_FALSE(brain->activeSpecialAttack->IsActive());
  Update(brain, player);
  EXPECT_EQ(brain->currentState, Aggressive::State::Chase);
  // Back in the chase, the timer starts from zero and a delay within the same limits applies to
  // the next attack.
  EXPECT_FLOAT_EQ(brain->specialAttackTimer, 0.0f);
  EXPECT_GE(brain->actualSpecialAttackDelay, 3.0f);
  EXPECT_LE(brain->actualSpecialAttackDelay, 4.0f);
}

TEST_F(BrainTest, APlayerDeathSendsChasersAndAttackersBackToWanderingAndEndsTheAttackLoop) {
  for (Aggressive::State from : {Aggressive::State::Chase, Aggressive::State::Attack}) {
    Aggressive* brain = SpawnWolf();
    Step(2);
    brain->SetState(from);
    Animator* animator = brain->owner->animator->animator.Get();
    // Clears what the spawn may have left set, so the check below sees just what this update
    // triggers.
    animator->ResetTrigger("Move");
    // At a distance of 1 a living player would hold the enemy's interest, so the return to
    // wandering comes from the dead flag.
    Update(brain, Away(brain, 1), true);
    EXPECT_EQ(brain->currentState, Aggressive::State::Wander);
    // Coming from Attack, the animator has to be told to leave its attack loop; coming from Chase,
    // no trigger is expected.
    EXPECT_EQ(animator->GetBool("Move"), from == Aggressive::State::Attack);
    brain->owner->Dispose();
  }
}

TEST_F(BrainTest, AnAttackTurnsBackToAChaseBeyondDamageRangeAndFacesThePlayer) {
  Aggressive* brain = SpawnWolf();
  brain->SetState(Aggressive::State::Attack);
  // Once attacking, the brain compares with damageRange and not with attackRange: half of it keeps
  // the attack, and 0.5 beyond it goes back to the chase.
  Update(brain, Away(brain, brain->damageRange * 0.5f));
  EXPECT_EQ(brain->currentState, Aggressive::State::Attack);
  EXPECT_GT(brain->owner->transform()->forward().x, 0.99f);
  // A player right on the enemy leaves its facing alone.
  const Vector3 before = brain->owner->transform()->forward();
  // The direction to the player is zero here, and turning towards it would give a meaningless
  // facing.
  Update(brain, brain->transform()->position());
  EXPECT_LT((brain->owner->transform()->forward() - before).SqrMagnitude(), 1e-6f);
  Update(brain, Away(brain, brain->damageRange + 0.5f));
  EXPECT_EQ(brain->currentState, Aggressive::State::Chase);
}

TEST_F(BrainTest, ACowardFleesWhenHitKeepsItsFirstFleePointAndWandersOnlyAfterItsFlight) {
  game::EnemyPoolable* hare = Spawn(Hare(), NearPlayer(Vector3(6, 0, 0)));
  ASSERT_NE(hare, nullptr);
  auto* brain = dynamic_cast<game::CowardBrain*>(hare->brain.Get());
  Step(3);
  // The hit goes through the unit, so this also covers the path from damage to the brain.
  hare->unit->TakeDamage(1);
  EXPECT_EQ(brain->currentState, game::CowardBrain::State::Flee);
  const Vector3 first = brain->fleeTarget;
  hare->unit->TakeDamage(1);
  // Compared exactly: a second hit during the flight must not choose a new point.
  EXPECT_EQ(brain->fleeTarget, first);
  EXPECT_FLOAT_EQ(hare->movement->GetSpeedMultiplier(), brain->fleeSpeedMultiplier);
  StepSeconds(brain->fleeDuration * 0.5);
  EXPECT_EQ(brain->currentState, game::CowardBrain::State::Flee);
  // Up to 1200 frames, about 20 s, since the flight may outlast its minimum duration.
  ASSERT_TRUE(RunUntil([&] { return brain->currentState == game::CowardBrain::State::Wander; }, 1200));
  EXPECT_GT(brain->fleeTime, brain->fleeDuration);
}

TEST_F(BrainTest, TheFleePointLeavesFromTheAnchorAwayFromThePlayer) {
  // The player is on the -x side, so the flight goes to +x. Its length is the given 2, measured
  // from the anchor; the player's distance of 3 gives just the direction.
  const Vector3 anchor(0, 0, 0), player(-3, 0, 0);
  EXPECT_LT((game::CowardBrain::FleePoint(anchor, player, 0, 2) - Vector3(2, 0, 0)).SqrMagnitude(), 1e-8f);
  // Turned a quarter about the vertical axis (y up, left-handed: +x turns to -z).
  EXPECT_LT((game::CowardBrain::FleePoint(anchor, player, -90, 2) - Vector3(0, 0, 2)).SqrMagnitude(), 1e-6f);
  // A player on the anchor gives no direction: the flight stays at the anchor.
  EXPECT_EQ(game::CowardBrain::FleePoint(anchor, anchor, 45, 5), anchor);
}

TEST_F(BrainTest, TheLocatorFindsTheNearestOnTheFlatStrictlyInRangeAndKeepsTheLowerSlotOnTies) {
  game::EnemyPoolable* a = Spawn(Still(), NearPlayer(Vector3(6, 0, 6)));
  game::EnemyPoolable* b = Spawn(Still(), NearPlayer(Vector3(-6, 0, 6)));
  ASSERT_TRUE(a && b);
  Step(3);
  ASSERT_EQ(system->count(), 2);
  // Cached positions the test sets, so the two are exactly as far from `mid`, at other heights.
  const Vector3 pa(10, 0.3f, 4), pb(6, -0.2f, 4), mid(8, 40, 4);
  system->positions[size_t(a->brain->GetSystemIndex())] = pa;
  system->positions[size_t(b->brain->GetSystemIndex())] = pb;
  const auto& loc = system->locator;
  // A range of 0 finds nothing, while -1 means no limit.
  EXPECT_EQ(loc.LocateClosestEnemy(mid, 0), nullptr);
  game::EnemyPoolable* lower = a->brain->GetSystemIndex() < b->brain->GetSystemIndex() ? a : b;
  EXPECT_EQ(loc.LocateClosestEnemy(mid, -1), lower);
  // Half a unit from a and 4.5 from b on the flat; the 30 units of height must not count.
  const Vector3 nearA = pa + Vector3(0.5f, 30, 0);
  EXPECT_EQ(loc.LocateClosestEnemy(nearA, -1), a);
  EXPECT_EQ(loc.LocateClosestEnemy(nearA, 0.5f), nullptr);  // exactly at the range: not inside it
  EXPECT_EQ(loc.LocateClosestEnemy(nearA, 0.51f), a);
  // Called with true, the result is expected with the nearest enemy first. The call with false
  // below is checked for its size alone.
  const auto both = loc.LocateClosestEnemiesInRange(nearA, -1, true);
  ASSERT_EQ(both.size(), 2u);
  EXPECT_EQ(both[0], a);
  EXPECT_EQ(loc.GetAllEnemies().size(), 2u);
  // A torn-down brain is skipped until its slot goes at the next rebuild.
  a->Dispose();
  EXPECT_EQ(loc.LocateClosestEnemy(nearA, -1), b);
  EXPECT_EQ(loc.LocateClosestEnemiesInRange(nearA, -1, false).size(), 1u);
}

TEST_F(BrainTest, TheLocatorAnswersNothingWithoutAPlayer) {
  game::EnemyPoolable* a = Spawn(Still(), NearPlayer(Vector3(6, 0, 6)));
  ASSERT_NE(a, nullptr);
  Step(3);
  // Shows that the enemy can be found beforehand, so the empty answers below come from the missing
  // player and not from an empty system.
  ASSERT_NE(system->locator.LocateClosestEnemy(Vector3::zero, -1), nullptr);
  // Removed at once and without a Step, so the enemy is still registered when the locator is asked
  // again.
  Object::DestroyImmediate(player->gameObject());
  EXPECT_EQ(system->locator.LocateClosestEnemy(Vector3::zero, -1), nullptr);
  EXPECT_TRUE(system->locator.GetAllEnemies().empty());
}

}  // namespace

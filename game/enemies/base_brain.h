#pragma once
// The behaviour of one live enemy: a small state machine driven once per frame by the
// EnemyUpdateSystem (never by a frame step of its own). The enemy instantiates its brain template
// as a child when it leaves its pool, calls SetUp, and calls TearDown when it returns.
#include "engine/core/component.h"
#include "engine/math/vector3.h"
#include "foundation/systems/system_behaviour.h"
#include "game/enemies/mob_config.h"

namespace game {

class EnemyPoolable;

struct BrainUpdateArgs {
  bool playerIsDead = false;
  float dt = 0;                // the frame's scaled time step
  engine::Vector3 playerPos;   // the player's tracked position
};

class BaseBrain : public zelto::SystemBehaviour<BrainUpdateArgs> {
  ENGINE_OBJECT(BaseBrain, zelto::SystemBehaviour<BrainUpdateArgs>)
 public:
  using UpdateArgs = BrainUpdateArgs;

  engine::Ref<EnemyPoolable> owner;  // none after tear-down
  MobConfig config;

  // Whether the enemy's spawner may put it to sleep.
  [[nodiscard]] virtual bool CanHibernate() const = 0;
  // Stores the owner and the configuration and joins the update system at its next rebuild.
  virtual void SetUp(EnemyPoolable* newOwner, const MobConfig& spawnConfig);
  // Forgets the owner, destroys the brain's object and leaves the update system.
  virtual void TearDown();

 protected:
  BaseBrain() = default;
  // A random point of the wander disc around the owner's anchor, on the navigation mesh.
  [[nodiscard]] engine::Vector3 NewWanderPoint(float wanderDistance) const;
  // The agent has reached its destination (within its stopping distance and 0.1).
  [[nodiscard]] bool IsAtDestination() const;
  void SetDestination(const engine::Vector3& point) const;
  void SetSpeedMultiplier(float multiplier) const;
};

}  // namespace game

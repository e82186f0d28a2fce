/*
 * Ties a brain to its enemy and to the update system, and gives derived brains steering helpers
 * that go through the owner's movement. With no owner, destination and speed calls do nothing and
 * arrival reads as true.
 */
#include "game/enemies/base_brain.h"

#include "engine/core/game_object.h"
#include "engine/math/random.h"
#include "foundation/utilities/zelto_agent_extensions.h"
#include "game/enemies/enemy_movement.h"
#include "game/enemies/enemy_poolable.h"
#include "game/enemies/enemy_update_system.h"
#include "game/world/vector3_extensions.h"

namespace game {

void BaseBrain::SetUp(EnemyPoolable* newOwner, const MobConfig& spawnConfig) {
  owner = newOwner;
  config = spawnConfig;
  if (EnemyUpdateSystem* system = EnemyUpdateSystem::instance.Get()) system->AddBehaviour(this);
}

void BaseBrain::TearDown() {
  owner = nullptr;
  engine::Object::Destroy(gameObject());
  if (EnemyUpdateSystem* system = EnemyUpdateSystem::instance.Get()) system->RemoveBehaviour(this);
}

engine::Vector3 BaseBrain::NewWanderPoint(float wanderDistance) const {
  // The unit-disc point is laid on the ground plane and scaled: (0.5, -0.5) with a wanderDistance
  // of 4 gives an offset of (2, 0, -2) from the anchor.
  const engine::Vector2 c = engine::Random::insideUnitCircle();
  const engine::Vector3 anchor = owner ? owner->anchor : transform()->position();
  return Vector3Extensions::ToNavMesh(anchor + engine::Vector3(c.x, 0, c.y) * wanderDistance);
}

bool BaseBrain::IsAtDestination() const {
  const engine::NavMeshAgent* agent = owner ? owner->movement->agent.Get() : nullptr;
  if (!agent) return true;
  // Squared for the call below: a stopping distance of 0.5 gives a reach of 0.6, passed as 0.36.
  const float reach = agent->stoppingDistance() + 0.1f;
  return zelto::ZeltoAgentExtensions::IsAtDestination(agent, reach * reach);
}

void BaseBrain::SetDestination(const engine::Vector3& point) const {
  if (owner) owner->movement->SetDestination(point);
}

void BaseBrain::SetSpeedMultiplier(float multiplier) const {
  if (owner) owner->movement->SetSpeedMultiplier(multiplier);
}

}  // namespace game

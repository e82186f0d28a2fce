/*
 * Passes speed and destination on to the navigation agent and measures real motion separately.
 * Both speed setters go through ApplySpeed, so neither factor overwrites the other. LateUpdate
 * compares the transform with the position stored a frame earlier, which is why warping and
 * leaving the pool must reset the stored positions.
 */
#include "game/enemies/enemy_movement.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "game/world/vector3_extensions.h"

namespace game {

void EnemyMovement::Awake() {
  agent = GetComponent<engine::NavMeshAgent>();
  if (auto* poolable = GetComponent<zelto::StandardPoolable>())
    poolable->PoolLeaveEvent.Subscribe(this, &EnemyMovement::OnLeftPool);
}

void EnemyMovement::OnLeftPool(zelto::StandardPoolable*) {
  // A slow or boost from the last life ends here, while the base speed stays until it is set
  // again.
  speedMultiplier = 1;
  ApplySpeed();
  currentSpeed = 0;
  currentPos = lastPos = transform()->position();
  displacement = engine::Vector3::zero;
  // A life cut short mid-attack may have left the agent turned off or pushed.
  if (engine::NavMeshAgent* a = agent.Get()) {
    a->SetUpdateRotation(true);
    a->SetVelocity(engine::Vector3::zero);
  }
}

void EnemyMovement::SetSpeedMultiplier(float multiplier) {
  speedMultiplier = multiplier;
  ApplySpeed();
}

void EnemyMovement::SetBaseSpeed(float speed) {
  baseSpeed = speed;
  ApplySpeed();
}

void EnemyMovement::ApplySpeed() {
  if (engine::NavMeshAgent* a = agent.Get()) a->SetSpeed(baseSpeed * speedMultiplier);
}

// Reports what the agent really holds; the product is used only when there is no agent.
float EnemyMovement::GetEffectiveSpeed() const { return agent ? agent->speed() : baseSpeed * speedMultiplier; }

void EnemyMovement::SetDestination(const engine::Vector3& destination) {
  if (engine::NavMeshAgent* a = agent.Get()) a->SetDestination(destination);
}

void EnemyMovement::Warp(const engine::Vector3& pos) {
  const engine::Vector3 p = Vector3Extensions::ToNavMesh(pos);
  if (engine::NavMeshAgent* a = agent.Get())
    a->Warp(p);
  else
    transform()->SetPosition(p);
  // Without this reset the jump would count as movement: 50 units in a 0.02 s frame would read as
  // 2500 units per second.
  currentSpeed = 0;
  currentPos = lastPos = p;
  displacement = engine::Vector3::zero;
  // Raised last, so handlers already see the new position and zero speed.
  WarpedEvent.Raise(p);
}

void EnemyMovement::LateUpdate() {
  lastPos = currentPos;
  currentPos = transform()->position();
  displacement = currentPos - lastPos;
  // 0.1 units in 0.02 s gives 5. The floor of 0.001 s avoids dividing by zero when no time has
  // passed.
  currentSpeed = displacement.Magnitude() / std::max(engine::Time::deltaTime(), 0.001f);
}

}  // namespace game

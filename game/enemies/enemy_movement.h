#pragma once
// An enemy's legs: a navigation agent whose speed is always base speed × multiplier, and the
// speed actually made, measured from the transform in the late step.
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/math/vector3.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "foundation/pooling/standard_poolable.h"

namespace game {

class EnemyMovement : public engine::Behaviour {
  ENGINE_OBJECT(EnemyMovement, engine::Behaviour)
 public:
  engine::Event<engine::Vector3> WarpedEvent;  // the position after a warp

  float speedMultiplier = 1;
  float baseSpeed = 0;
  engine::Ref<engine::NavMeshAgent> agent;
  float currentSpeed = 0;  // units per second, measured in the late step
  engine::Vector3 currentPos;
  engine::Vector3 lastPos;
  engine::Vector3 displacement;

  void SetSpeedMultiplier(float multiplier);
  [[nodiscard]] float GetSpeedMultiplier() const { return speedMultiplier; }
  void SetBaseSpeed(float speed);
  [[nodiscard]] float GetEffectiveSpeed() const;
  void SetDestination(const engine::Vector3& destination);
  // Puts the enemy on the navigation mesh point nearest `pos`, with no measured motion.
  void Warp(const engine::Vector3& pos);

  void Awake() override;
  void LateUpdate() override;

 private:
  void ApplySpeed();
  void OnLeftPool(zelto::StandardPoolable* self);
};

}  // namespace game

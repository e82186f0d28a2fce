#pragma once
// An agent walking the navigation meshes, steered with the others by one crowd (avoidance and
// separation included).
//
// Agents move in the engine's frame work (engine/core/engine.h, phase 10: after Update, before
// LateUpdate) by the scaled frame time, then write their transform's position (updatePosition) and
// turn it toward their motion at angularSpeed (updateRotation). Moving the transform by code puts
// the agent there and keeps its destination; Warp puts it there and drops its path.
//
// An agent is on a mesh once one lies under it: when it is enabled, when a mesh is built under it,
// or when it is warped onto one. A mesh removed under it detaches it; it attaches again the same ways.
#include <cstdint>

#include "engine/core/component.h"
#include "engine/math/vector3.h"
#include "engine/navigation/nav_mesh.h"

namespace engine {

namespace nav {
class NavigationWorld;
}

class NavMeshAgent final : public Behaviour {
  ENGINE_OBJECT(NavMeshAgent, Behaviour)
 public:
  NavMeshAgent() = default;
  ~NavMeshAgent() override;

  // Asks for a path to the mesh point nearest `target` (searched within NavMesh::kPointSearchExtents).
  // False when the agent is not on a mesh (logged once until it is) or no mesh point is near `target`.
  bool SetDestination(const Vector3& target);
  // The destination as it will be reached: the end of the path once found (on a partial path the
  // reachable point nearest the target), the requested point on the mesh while the path is pending,
  // the agent's own position without a destination.
  [[nodiscard]] Vector3 destination() const;
  void ResetPath();

  [[nodiscard]] bool hasPath() const;
  [[nodiscard]] bool pathPending() const;
  // Distance along the path to its end; 0 without a path, infinity while the path is pending.
  [[nodiscard]] float remainingDistance() const;
  [[nodiscard]] bool isOnNavMesh() const;
  // The simulated position (the transform's too, unless updatePosition is false).
  [[nodiscard]] Vector3 nextPosition() const;

  // The current velocity. Setting it moves the agent with that velocity in the next frame work,
  // whatever its speed (0 included) or path; the path is kept.
  [[nodiscard]] Vector3 velocity() const;
  void SetVelocity(const Vector3& velocity);

  // Puts the agent on the mesh point nearest `position` and drops its path. When no mesh is under
  // `position` the transform still moves there, the agent is off the mesh and the result is false.
  bool Warp(const Vector3& position);

  [[nodiscard]] bool isStopped() const { return isStopped_; }
  void SetIsStopped(bool stopped) { isStopped_ = stopped; }  // keeps the path, brakes to a halt

  [[nodiscard]] float speed() const { return speed_; }
  void SetSpeed(float speed);
  [[nodiscard]] float acceleration() const { return acceleration_; }
  void SetAcceleration(float acceleration);
  [[nodiscard]] float angularSpeed() const { return angularSpeed_; }  // degrees per second
  void SetAngularSpeed(float degreesPerSecond);
  // Stops this far from the end of its path (within 5 cm of the end at 0); with autoBraking it
  // slows down at its acceleration to arrive there.
  [[nodiscard]] float stoppingDistance() const { return stoppingDistance_; }
  void SetStoppingDistance(float distance);
  [[nodiscard]] bool autoBraking() const { return autoBraking_; }
  void SetAutoBraking(bool braking) { autoBraking_ = braking; }
  [[nodiscard]] float radius() const { return radius_; }
  void SetRadius(float radius);
  [[nodiscard]] float height() const { return height_; }
  void SetHeight(float height);
  [[nodiscard]] int areaMask() const { return areaMask_; }
  void SetAreaMask(int mask) { areaMask_ = mask; }
  [[nodiscard]] bool updatePosition() const { return updatePosition_; }
  void SetUpdatePosition(bool update) { updatePosition_ = update; }
  [[nodiscard]] bool updateRotation() const { return updateRotation_; }
  void SetUpdateRotation(bool update) { updateRotation_ = update; }

  void Reflect(Visitor& visitor) override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class nav::NavigationWorld;
  float speed_ = 3.5f;
  float acceleration_ = 8.0f;
  float angularSpeed_ = 120.0f;
  float stoppingDistance_ = 0.0f;
  bool autoBraking_ = true;
  float radius_ = 0.5f;
  float height_ = 2.0f;
  int areaMask_ = NavMesh::AllAreas;
  bool updatePosition_ = true;
  bool updateRotation_ = true;
  bool isStopped_ = false;
  uint32_t slot_ = 0;  // the navigation world's record; 0 while disabled
  uint32_t generation_ = 0;
};

}  // namespace engine

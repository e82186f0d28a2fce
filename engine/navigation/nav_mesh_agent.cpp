/*
 * Passes movement calls on to the one NavigationWorld, which holds the agent's record and its
 * place in the Detour crowd; the component itself keeps its settings. OnEnable registers it there,
 * OnDisable or the destructor takes it out. The getters read the crowd agent directly and fall
 * back when CrowdAgent returns null, as it does for an agent that is disabled or off the mesh.
 * Changed settings reach the crowd in the next frame work.
 */
#include "engine/navigation/nav_mesh_agent.h"

#include <DetourCrowd.h>

#include <algorithm>
#include <limits>

#include "engine/core/game_object.h"
#include "engine/core/reflect.h"
#include "engine/navigation/navigation_world.h"

namespace engine {
namespace {

nav::NavigationWorld& W() { return nav::NavigationWorld::Get(); }

// A failed request has a state of its own, so it counts neither as pending nor as a path.
bool Pending(unsigned char state) {
  return state == DT_CROWDAGENT_TARGET_REQUESTING || state == DT_CROWDAGENT_TARGET_WAITING_FOR_QUEUE ||
         state == DT_CROWDAGENT_TARGET_WAITING_FOR_PATH;
}

}  // namespace

NavMeshAgent::~NavMeshAgent() {
  // RemoveAgent sets slot_ to 0, so an agent disabled before its destruction is not removed twice.
  if (slot_) W().RemoveAgent(this);
}

void NavMeshAgent::OnEnable() { W().AddAgent(this); }
void NavMeshAgent::OnDisable() { W().RemoveAgent(this); }

void NavMeshAgent::Reflect(Visitor& v) {
  Super::Reflect(v);
  v.Field("speed", speed_);
  v.Field("acceleration", acceleration_);
  v.Field("angularSpeed", angularSpeed_);
  v.Field("stoppingDistance", stoppingDistance_);
  v.Field("autoBraking", autoBraking_);
  v.Field("radius", radius_);
  v.Field("height", height_);
  v.Field("areaMask", areaMask_);
  v.Field("updatePosition", updatePosition_);
  v.Field("updateRotation", updateRotation_);
}

bool NavMeshAgent::SetDestination(const Vector3& target) { return W().SetDestination(this, target); }

Vector3 NavMeshAgent::destination() const {
  const nav::AgentRec* r = W().Record(this);
  const dtCrowdAgent* ag = W().CrowdAgent(this);
  if (!r || !ag || !r->hasDestination) return nextPosition();
  // On a partial path the corridor's target is the reachable end, which can differ from the
  // requested point in the record.
  if (ag->targetState == DT_CROWDAGENT_TARGET_VALID) {
    const float* t = ag->corridor.getTarget();
    return Vector3(t[0], t[1], t[2]);
  }
  return r->destination;
}

void NavMeshAgent::ResetPath() { W().ResetPath(this); }

bool NavMeshAgent::hasPath() const {
  const dtCrowdAgent* ag = W().CrowdAgent(this);
  return ag && ag->targetState == DT_CROWDAGENT_TARGET_VALID;
}

bool NavMeshAgent::pathPending() const {
  const dtCrowdAgent* ag = W().CrowdAgent(this);
  return ag && Pending(ag->targetState);
}

float NavMeshAgent::remainingDistance() const { return W().RemainingDistance(this); }

bool NavMeshAgent::isOnNavMesh() const {
  const dtCrowdAgent* ag = W().CrowdAgent(this);
  // The crowd can hold an agent it has no polygon for; that one is not on the mesh either.
  return ag && ag->state != DT_CROWDAGENT_STATE_INVALID;
}

Vector3 NavMeshAgent::nextPosition() const {
  if (const dtCrowdAgent* ag = W().CrowdAgent(this)) return Vector3(ag->npos[0], ag->npos[1], ag->npos[2]);
  return transform()->position();
}

Vector3 NavMeshAgent::velocity() const {
  if (const dtCrowdAgent* ag = W().CrowdAgent(this)) return Vector3(ag->vel[0], ag->vel[1], ag->vel[2]);
  return Vector3::zero;
}

void NavMeshAgent::SetVelocity(const Vector3& velocity) { W().OverrideVelocity(this, velocity); }

bool NavMeshAgent::Warp(const Vector3& position) { return W().Warp(this, position); }

// With 0 as the first argument std::max also turns a NaN into 0, since 0 < NaN is false.
void NavMeshAgent::SetSpeed(float speed) { speed_ = std::max(0.0f, speed); }
void NavMeshAgent::SetAcceleration(float acceleration) { acceleration_ = std::max(0.0f, acceleration); }
void NavMeshAgent::SetAngularSpeed(float degreesPerSecond) { angularSpeed_ = std::max(0.0f, degreesPerSecond); }
void NavMeshAgent::SetStoppingDistance(float distance) { stoppingDistance_ = std::max(0.0f, distance); }
void NavMeshAgent::SetRadius(float radius) { radius_ = std::max(0.01f, radius); }
void NavMeshAgent::SetHeight(float height) { height_ = std::max(0.01f, height); }

}  // namespace engine

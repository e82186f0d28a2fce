#pragma once
// Arrival tests for navigation agents.
#include "engine/core/routine.h"
#include "engine/navigation/nav_mesh_agent.h"

namespace zelto {

struct ZeltoAgentExtensions {
  // The squared distance (height included) between the agent's destination and its object's
  // position is below `sqrMinimumDistance`.
  static bool IsAtDestination(const engine::NavMeshAgent* agent, float sqrMinimumDistance);
  // A routine wait, tested once per frame, that ends once IsAtDestination holds. If the agent is
  // destroyed meanwhile the wait fails, which logs and ends the routine.
  static engine::WaitUntil WaitUntilDestination(const engine::NavMeshAgent* agent, float sqrMinimumDistance);
};

}  // namespace zelto

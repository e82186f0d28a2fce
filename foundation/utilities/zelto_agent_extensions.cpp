/*
 * Tests arrival by comparing squared lengths, which needs no square root, and wraps the same test
 * in a wait for routines.
 */
#include "foundation/utilities/zelto_agent_extensions.h"

#include <stdexcept>

#include "engine/core/transform.h"

namespace zelto {

bool ZeltoAgentExtensions::IsAtDestination(const engine::NavMeshAgent* agent, float sqrMinimumDistance) {
  // The limit is squared too: to accept 0.5 units, pass 0.25. A limit of 0 never passes.
  return (agent->destination() - agent->transform()->position()).SqrMagnitude() < sqrMinimumDistance;
}

engine::WaitUntil ZeltoAgentExtensions::WaitUntilDestination(const engine::NavMeshAgent* agent,
                                                             float sqrMinimumDistance) {
  // The lambda outlives this call, so it holds a Ref, which reads none after destruction, and not
  // the raw pointer.
  engine::Ref<engine::NavMeshAgent> ref(agent);
  return engine::WaitUntil{[ref, sqrMinimumDistance] {
    const engine::NavMeshAgent* a = ref.Get();
    if (!a) throw std::runtime_error("WaitUntilDestination: the agent was destroyed");
    return IsAtDestination(a, sqrMinimumDistance);
  }};
}

}  // namespace zelto

#pragma once

namespace engine {
// Registers the navigation module's content types (NavMeshAgent, NavMeshSurface) and its engine
// module. Called by RegisterEngineTypes; repeat calls are harmless.
void RegisterNavigationTypes();
}  // namespace engine

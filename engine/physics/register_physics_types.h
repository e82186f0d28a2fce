#pragma once

namespace engine {
// Registers the physics module's content types (Rigidbody, the colliders) and its engine module.
// Called by RegisterEngineTypes; repeat calls are harmless.
void RegisterPhysicsTypes();
}  // namespace engine

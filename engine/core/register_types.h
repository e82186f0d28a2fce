#pragma once

namespace engine {
// Registers the engine's own content types (Transform, ...). Call once at start-up; repeat calls are harmless.
void RegisterEngineTypes();
}  // namespace engine

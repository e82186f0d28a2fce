#pragma once

namespace engine {
// Registers the core's own content types (Transform). RegisterEngineTypes() calls it.
void RegisterCoreTypes();
}  // namespace engine

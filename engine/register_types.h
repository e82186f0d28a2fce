#pragma once

namespace engine {
// Registers the content types of the core and of every engine module, and adds the modules' frame
// work. Call once at start-up; repeat calls are harmless.
void RegisterEngineTypes();
}  // namespace engine

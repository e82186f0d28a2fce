#pragma once

namespace game {
// Registers the developer console and the frame-rate display.
void RegisterDebugTypes();
}  // namespace game

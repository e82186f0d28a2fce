#pragma once

namespace game {
// Registers the developer console, the frame-rate display and the developer test behaviours.
void RegisterDebugTypes();
}  // namespace game

#pragma once

namespace game {
// Registers the touch input and joystick types.
void RegisterInputTypes();
}  // namespace game

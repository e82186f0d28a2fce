#pragma once
// Registers the screen fader, the fail popup and its buttons with the type registry.
namespace game {
void RegisterDeathTypes();
}

#pragma once

namespace game {
// Registers the tutorial and the guidance arrows.
void RegisterTutorialTypes();
}  // namespace game

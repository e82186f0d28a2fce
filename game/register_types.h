#pragma once
namespace game {
// Registers the game's content types. Call once at start-up.
void RegisterGameTypes();
}  // namespace game

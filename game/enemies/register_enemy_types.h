#pragma once
namespace game {
// Registers the enemies module's content types.
void RegisterEnemyTypes();
}  // namespace game

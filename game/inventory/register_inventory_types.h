#pragma once
namespace game {
// Registers the inventory module's content types: items, upgrades and the two managers.
void RegisterInventoryTypes();
}  // namespace game

#pragma once
namespace game {
// Registers "Zelto/Toon", "Zelto/Cavity" and "Zelto/PointLight" with the engine's shader library.
void RegisterZeltoShaders();
}  // namespace game

#pragma once
namespace game {
// Registers the game's render features, light components and shaders.
void RegisterRenderTypes();
}  // namespace game

#pragma once
namespace engine {
// Registers the render module's content types (materials, meshes, textures, renderers).
void RegisterRenderTypes();
}  // namespace engine

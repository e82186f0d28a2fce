#pragma once
// Engine-internal: turns triangles into Detour tile data with Recast.
#include <span>
#include <string>

#include "engine/math/vector3.h"
#include "engine/navigation/nav_mesh.h"

namespace engine::nav {

struct TileData {
  unsigned char* data = nullptr;  // Detour's allocation; the navigation mesh frees it once added
  int size = 0;
  int polygons = 0;
};

// Builds the tile for layer `layer` of tile cell (0, 0). On failure returns false with `error` set
// and nothing allocated.
bool BuildTile(const NavMeshBuildSettings& settings, std::span<const Vector3> vertices, std::span<const int> indices,
               int layer, TileData& out, std::string& error);

}  // namespace engine::nav

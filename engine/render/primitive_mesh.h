#pragma once
// The geometry of the built-in shapes (mesh.h names them). Front faces wind so that
// cross(b - a, c - a) points outward.
#include "engine/render/mesh.h"

namespace engine {
// Replaces the mesh's arrays with the shape's vertices, normals, uv and triangles.
void BuildPrimitive(PrimitiveType type, Mesh& into);
}  // namespace engine

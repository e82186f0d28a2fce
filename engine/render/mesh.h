#pragma once
// Triangle meshes: vertex positions, normals and texture coordinates, and triangles as index
// triples into them.
#include <vector>

#include "engine/core/content.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"

namespace engine {

struct Bounds {
  Vector3 center;
  Vector3 extents;  // half the size
  [[nodiscard]] Vector3 min() const { return center - extents; }
  [[nodiscard]] Vector3 max() const { return center + extents; }
};

class Mesh : public Asset {
  ENGINE_OBJECT(Mesh, Asset)
 public:
  Mesh() = default;
  static Mesh* Create();  // an empty mesh owned by Content until destroyed

  std::vector<Vector3> vertices;
  std::vector<Vector3> normals;  // empty or one per vertex
  std::vector<Vector2> uv;       // empty or one per vertex
  std::vector<int> triangles;    // a multiple of 3, each below the vertex count

  // The box around the vertices (zero for an empty mesh).
  [[nodiscard]] Bounds bounds() const;
  // Throws ContentError when the arrays do not fit together.
  void Validate() override;
  void Reflect(Visitor& v) override;
};

}  // namespace engine

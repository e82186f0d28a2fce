#include "engine/render/mesh.h"

#include <string>

namespace engine {

Mesh* Mesh::Create() { return Content::CreateAsset<Mesh>(); }

Bounds Mesh::bounds() const {
  if (vertices.empty()) return {};
  Vector3 lo = vertices[0], hi = vertices[0];
  for (const Vector3& p : vertices) {
    lo = Vector3::Min(lo, p);
    hi = Vector3::Max(hi, p);
  }
  return {(lo + hi) * 0.5f, (hi - lo) * 0.5f};
}

void Mesh::Validate() {
  const size_t n = vertices.size();
  if (!normals.empty() && normals.size() != n)
    throw ContentError(std::to_string(normals.size()) + " normals for " + std::to_string(n) + " vertices");
  if (!uv.empty() && uv.size() != n)
    throw ContentError(std::to_string(uv.size()) + " uv for " + std::to_string(n) + " vertices");
  if (triangles.size() % 3 != 0) throw ContentError("triangle index count is not a multiple of 3");
  for (int i : triangles)
    if (i < 0 || size_t(i) >= n) throw ContentError("triangle index " + std::to_string(i) + " outside the vertices");
}

void Mesh::Reflect(Visitor& v) {
  Super::Reflect(v);
  v.Field("vertices", vertices);
  v.Field("normals", normals);
  v.Field("uv", uv);
  v.Field("triangles", triangles);
}

}  // namespace engine

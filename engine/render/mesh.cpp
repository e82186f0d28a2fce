/*
 * Builds meshes, checks them and hands their arrays to drawing. While a mesh is readable, bounds
 * and drawData work from the public arrays; after UploadMeshData(true) they use the uploaded
 * copies.
 */
#include "engine/render/mesh.h"

#include <string>

#include "engine/render/primitive_mesh.h"

namespace engine {

Mesh* Mesh::Create() { return Content::CreateAsset<Mesh>(); }

Mesh* Mesh::CreatePrimitive(PrimitiveType type) {
  Mesh* m = Create();
  m->primitive_ = type;
  BuildPrimitive(type, *m);
  return m;
}

// Takes the smallest and largest value per axis: x from -1 to 3 gives centre 1 and extent 2.
Bounds Mesh::bounds() const {
  if (!readable_) return uploadedBounds_;
  if (vertices.empty()) return {};
  Vector3 lo = vertices[0], hi = vertices[0];
  for (const Vector3& p : vertices) {
    lo = Vector3::Min(lo, p);
    hi = Vector3::Max(hi, p);
  }
  return {(lo + hi) * 0.5f, (hi - lo) * 0.5f};
}

void Mesh::UploadMeshData(bool markNoLongerReadable) {
  ++version_;
  if (!markNoLongerReadable || !readable_) return;
  // Must run before the arrays are moved and readable_ changes, as bounds() still needs the
  // vertices.
  uploadedBounds_ = bounds();
  uploadedVertices_ = std::move(vertices);
  uploadedNormals_ = std::move(normals);
  uploadedUv_ = std::move(uv);
  uploadedTriangles_ = std::move(triangles);
  // A moved-from vector has no guaranteed content, so clearing makes the arrays surely empty.
  vertices.clear();
  normals.clear();
  uv.clear();
  triangles.clear();
  readable_ = false;
}

// The spans only view the arrays, so they must not be kept across a change to the mesh.
Mesh::Data Mesh::drawData() const {
  if (readable_) return {vertices, normals, uv, triangles};
  return {uploadedVertices_, uploadedNormals_, uploadedUv_, uploadedTriangles_};
}

void Mesh::Validate() {
  // Given vertices win over the named shape.
  if (primitive_ != PrimitiveType::None && vertices.empty()) BuildPrimitive(primitive_, *this);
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
  v.Field("primitive", primitive_);
  v.Field("vertices", vertices);
  v.Field("normals", normals);
  v.Field("uv", uv);
  v.Field("triangles", triangles);
}

}  // namespace engine

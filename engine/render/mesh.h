#pragma once
// Triangle meshes: vertex positions, normals and texture coordinates, and triangles as index
// triples into them (one sub-mesh, index 0).
//
// A mesh is readable until UploadMeshData(true): then its arrays move to the drawing side and read
// as empty, while bounds() and drawing go on. Call UploadMeshData(false) after changing the arrays
// of a mesh that was drawn already, so the next drawn frame takes the new data.
//
// Content names a built-in shape with "primitive" instead of arrays:
//   {"type": "Mesh", "primitive": "Capsule"}
#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/content.h"
#include "engine/core/reflect.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"

namespace engine {

struct Bounds {
  Vector3 center;
  Vector3 extents;  // half the size
  [[nodiscard]] Vector3 min() const { return center - extents; }
  [[nodiscard]] Vector3 max() const { return center + extents; }
};

// Built-in shapes, each about one unit across and centred on the origin: a cube of side 1, a
// sphere of diameter 1, a capsule 2 high and 1 wide, a plane of 10 x 10 facing up (+y) and a
// quad of 1 x 1 facing -z.
enum class PrimitiveType { None, Cube, Sphere, Capsule, Plane, Quad };

template <>
struct EnumNames<PrimitiveType> {
  static std::span<const char* const> Get() {
    static const char* const names[] = {"None", "Cube", "Sphere", "Capsule", "Plane", "Quad"};
    return names;
  }
};

class Mesh : public Asset {
  ENGINE_OBJECT(Mesh, Asset)
 public:
  Mesh() = default;
  static Mesh* Create();  // an empty mesh owned by Content until destroyed
  // A new mesh of the built-in shape.
  static Mesh* CreatePrimitive(PrimitiveType type);

  std::vector<Vector3> vertices;
  std::vector<Vector3> normals;  // empty or one per vertex
  std::vector<Vector2> uv;       // empty or one per vertex
  std::vector<int> triangles;    // a multiple of 3, each below the vertex count

  // The box around the vertices (zero for an empty mesh); kept when the mesh stops being readable.
  [[nodiscard]] Bounds bounds() const;
  [[nodiscard]] bool isReadable() const { return readable_; }
  [[nodiscard]] PrimitiveType primitive() const { return primitive_; }

  // Hands the arrays to the drawing side; with markNoLongerReadable they leave the mesh.
  void UploadMeshData(bool markNoLongerReadable);

  // What the drawing side draws: the arrays of a readable mesh, else the uploaded ones.
  struct Data {
    std::span<const Vector3> vertices, normals;
    std::span<const Vector2> uv;
    std::span<const int> triangles;
  };
  [[nodiscard]] Data drawData() const;
  // Grows whenever the data to draw may have changed; the drawing side re-uploads on a change.
  [[nodiscard]] uint32_t version() const { return version_; }

  // Throws ContentError when the arrays do not fit together; fills in a named primitive.
  void Validate() override;
  void Reflect(Visitor& v) override;

 private:
  PrimitiveType primitive_ = PrimitiveType::None;
  bool readable_ = true;
  uint32_t version_ = 1;
  Bounds uploadedBounds_;
  std::vector<Vector3> uploadedVertices_, uploadedNormals_;
  std::vector<Vector2> uploadedUv_;
  std::vector<int> uploadedTriangles_;
};

}  // namespace engine

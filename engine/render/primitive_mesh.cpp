#include "engine/render/primitive_mesh.h"

#include <cmath>

#include "engine/math/mathf.h"

namespace engine {
namespace {

// Adds triangle (a, b, c) turned so that it faces along `outward`.
void AddTriangle(Mesh& m, int a, int b, int c, const Vector3& outward) {
  const Vector3 n = Vector3::Cross(m.vertices[size_t(b)] - m.vertices[size_t(a)], m.vertices[size_t(c)] - m.vertices[size_t(a)]);
  if (Vector3::Dot(n, outward) < 0) std::swap(b, c);
  m.triangles.insert(m.triangles.end(), {a, b, c});
}

void Quad(Mesh& m, const Vector3& center, const Vector3& right, const Vector3& up, const Vector3& normal) {
  const int base = int(m.vertices.size());
  const Vector3 corners[] = {center - right - up, center + right - up, center - right + up, center + right + up};
  const Vector2 uvs[] = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
  for (int i = 0; i < 4; ++i) {
    m.vertices.push_back(corners[i]);
    m.normals.push_back(normal);
    m.uv.push_back(uvs[i]);
  }
  AddTriangle(m, base, base + 2, base + 1, normal);
  AddTriangle(m, base + 1, base + 2, base + 3, normal);
}

void Cube(Mesh& m) {
  const Vector3 axes[] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
  for (int a = 0; a < 3; ++a)
    for (float sign : {1.0f, -1.0f}) {
      const Vector3 n = axes[a] * sign;
      const Vector3 u = axes[(a + 1) % 3] * 0.5f, v = axes[(a + 2) % 3] * 0.5f;
      Quad(m, n * 0.5f, u, v, n);
    }
}

// A sphere of `radius` whose upper half is lifted by `lift` and lower half lowered by it: a
// capsule with a cylinder of height 2 * lift between the caps (a sphere for lift 0).
void Capsule(Mesh& m, float radius, float lift) {
  constexpr int kSegments = 24, kRings = 16;  // kRings even, so the equator is a ring
  for (int ring = 0; ring <= kRings; ++ring) {
    const float phi = Mathf::PI * float(ring) / kRings;  // 0 at the top
    const float y = std::cos(phi), r = std::sin(phi);
    // The equator appears twice, once per cap, so the cylinder between them has its own strip.
    for (int copy = 0; copy < (ring == kRings / 2 && lift > 0 ? 2 : 1); ++copy) {
      const float shift = ring < kRings / 2 || (ring == kRings / 2 && copy == 0) ? lift : -lift;
      for (int s = 0; s <= kSegments; ++s) {
        const float theta = 2 * Mathf::PI * float(s) / kSegments;
        const Vector3 n(r * std::sin(theta), y, r * std::cos(theta));
        m.vertices.push_back(n * radius + Vector3(0, shift, 0));
        m.normals.push_back(n);
        m.uv.emplace_back(float(s) / kSegments, 1.0f - float(ring) / kRings);
      }
    }
  }
  const int rows = int(m.vertices.size()) / (kSegments + 1);
  for (int row = 0; row + 1 < rows; ++row)
    for (int s = 0; s < kSegments; ++s) {
      const int a = row * (kSegments + 1) + s, b = a + 1, c = a + kSegments + 1, d = c + 1;
      const Vector3 out = m.normals[size_t(a)] + m.normals[size_t(d)];
      const Vector3 mid = (m.vertices[size_t(a)] + m.vertices[size_t(d)]) * 0.5f;
      const Vector3 outward = out.SqrMagnitude() > 1e-6f ? out : Vector3(mid.x, 0, mid.z);
      if ((m.vertices[size_t(a)] - m.vertices[size_t(b)]).SqrMagnitude() > 1e-12f)
        AddTriangle(m, a, b, c, outward);
      if ((m.vertices[size_t(c)] - m.vertices[size_t(d)]).SqrMagnitude() > 1e-12f)
        AddTriangle(m, b, d, c, outward);
    }
}

}  // namespace

void BuildPrimitive(PrimitiveType type, Mesh& m) {
  m.vertices.clear();
  m.normals.clear();
  m.uv.clear();
  m.triangles.clear();
  switch (type) {
    case PrimitiveType::None: break;
    case PrimitiveType::Cube: Cube(m); break;
    case PrimitiveType::Sphere: Capsule(m, 0.5f, 0.0f); break;
    case PrimitiveType::Capsule: Capsule(m, 0.5f, 0.5f); break;
    case PrimitiveType::Plane: Quad(m, {}, {5, 0, 0}, {0, 0, 5}, {0, 1, 0}); break;
    case PrimitiveType::Quad: Quad(m, {}, {0.5f, 0, 0}, {0, 0.5f, 0}, {0, 0, -1}); break;
  }
  m.UploadMeshData(false);
}

}  // namespace engine

/*
 * Forwards the static navigation calls to the one NavigationWorld, which holds the loaded meshes,
 * and turns collider shapes into the triangles a mesh is built from. For a root object,
 * CollectGeometry gathers the colliders first, then appends each box or mesh in world space to a
 * shared vertex and index list, which goes to the world in one AddMesh call. Triangle winding is
 * kept consistent throughout, including under mirroring transforms.
 */
#include "engine/navigation/nav_mesh.h"

#include "engine/core/game_object.h"
#include "engine/navigation/navigation_world.h"
#include "engine/physics/collider.h"

namespace engine {
namespace {

nav::NavigationWorld& W() { return nav::NavigationWorld::Get(); }

// Appends a triangle of world points, turning it so it faces as it did in the object's frame.
void AddTriangle(std::vector<int>& indices, int a, int b, int c, bool mirrored) {
  // Swapping the last two corners reverses the winding: mirrored (a, b, c) is stored as (a, c, b).
  indices.insert(indices.end(), {a, mirrored ? c : b, mirrored ? b : c});
}

// An odd number of negative scale axes flips winding: (-1, 1, 1) gives true, while (-1, -1, 1)
// amounts to a rotation and gives false.
bool Mirrored(const Transform* t) {
  const Vector3 s = t->lossyScale();
  return s.x * s.y * s.z < 0.0f;
}

void AddBox(const BoxCollider& box, std::vector<Vector3>& vertices, std::vector<int>& indices) {
  const Transform* t = box.transform();
  // Indices are offset by the vertices already present, so several shapes can share one list.
  const int base = int(vertices.size());
  // Corner i has the + side on axis k when bit k of i is set.
  Vector3 local[8];
  for (int i = 0; i < 8; ++i) {
    const Vector3 sign((i & 1) ? 0.5f : -0.5f, (i & 2) ? 0.5f : -0.5f, (i & 4) ? 0.5f : -0.5f);
    local[i] = box.center() + Vector3::Scale(box.size(), sign);
    vertices.push_back(t->TransformPoint(local[i]));
  }
  const bool mirrored = Mirrored(t);
  for (int axis = 0; axis < 3; ++axis) {
    // u and v are the corner bits of the two axes spanning the face. For axis 0 and side 1, u = 2,
    // v = 4 and the corners run 1, 3, 7, 5 around the quad.
    const int u = 1 << ((axis + 1) % 3), v = 1 << ((axis + 2) % 3);
    for (int side = 0; side < 2; ++side) {
      const int c0 = side << axis;
      int q[4] = {c0, c0 | u, c0 | u | v, c0 | v};
      Vector3 outward;
      outward[axis] = side ? 1.0f : -1.0f;
      // Wind both triangles so their normal points out of the box.
      const Vector3 n = Vector3::Cross(local[q[1]] - local[q[0]], local[q[2]] - local[q[0]]);
      // The test uses local corners, so mirroring is left to AddTriangle. On side 0 of axis 0,
      // corners 0, 2, 6, 4 face +x and become 0, 4, 6, 2.
      if (Vector3::Dot(n, outward) < 0.0f) std::swap(q[1], q[3]);
      AddTriangle(indices, base + q[0], base + q[1], base + q[2], mirrored);
      AddTriangle(indices, base + q[0], base + q[2], base + q[3], mirrored);
    }
  }
}

void AddMesh(const MeshCollider& mesh, std::vector<Vector3>& vertices, std::vector<int>& indices) {
  const Transform* t = mesh.transform();
  const int base = int(vertices.size());
  for (const Vector3& v : mesh.vertices()) vertices.push_back(t->TransformPoint(v));
  const auto& src = mesh.indices();
  const bool mirrored = Mirrored(t);
  // Takes whole triangles only: with 7 indices it adds two and leaves the last one.
  for (size_t i = 0; i + 2 < src.size(); i += 3) AddTriangle(indices, base + src[i], base + src[i + 1], base + src[i + 2], mirrored);
  // A trailing partial triangle is passed on as is, so the build reports the bad mesh.
  for (size_t i = src.size() - src.size() % 3; i < src.size(); ++i) indices.push_back(base + src[i]);
}

}  // namespace

NavMeshDataHandle NavMesh::BuildData(const NavMeshBuildSettings& settings, std::span<const Vector3> vertices,
                                     std::span<const int> indices) {
  return W().AddMesh(settings, vertices, indices);
}

NavMeshDataHandle NavMesh::BuildData(const NavMeshBuildSettings& settings, const GameObject* root) {
  std::vector<Vector3> vertices;
  std::vector<int> indices;
  CollectGeometry(root, vertices, indices);
  return W().AddMesh(settings, vertices, indices);
}

void NavMesh::CollectGeometry(const GameObject* root, std::vector<Vector3>& vertices, std::vector<int>& indices) {
  // A null root adds nothing; existing contents of both lists are kept.
  if (!root) return;
  std::vector<Collider*> colliders;
  root->ForEachInHierarchy([&](GameObject* go) { go->GetComponents<Collider>(colliders); }, false);
  for (const Collider* c : colliders) {
    // Other collider types contribute no triangles.
    if (auto* box = dynamic_cast<const BoxCollider*>(c))
      AddBox(*box, vertices, indices);
    else if (auto* mesh = dynamic_cast<const MeshCollider*>(c))
      AddMesh(*mesh, vertices, indices);
  }
}

void NavMesh::RemoveData(NavMeshDataHandle handle) { W().RemoveMesh(handle); }
bool NavMesh::IsLoaded(NavMeshDataHandle handle) { return W().IsLoaded(handle); }
int NavMesh::loadedCount() { return W().loadedCount(); }

bool NavMesh::SamplePosition(const Vector3& sourcePosition, NavMeshHit& hit, float maxDistance, int areaMask) {
  return W().Sample(sourcePosition, hit, maxDistance, areaMask);
}

bool NavMesh::CalculatePath(const Vector3& sourcePosition, const Vector3& targetPosition, int areaMask,
                            NavMeshPath& path) {
  return W().Path(sourcePosition, targetPosition, areaMask, path);
}

}  // namespace engine

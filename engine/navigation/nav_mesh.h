#pragma once
// Navigation meshes, built at run time from walkable geometry and queried for nearest points and
// paths. Several meshes can be loaded at once (at most kMaxLoadedMeshes); queries and agents see
// all of them, but no path leads from one mesh to another.
//
// Removing a mesh detaches the agents standing on it (NavMeshAgent::isOnNavMesh turns false) and
// invalidates everything that referred to it, so a mesh built right after in the same place never
// answers with the old one's polygons.
//
// Areas: every polygon of a mesh gets its build settings' area (0..15); an area mask has bit n for
// area n (AllAreas: every area).
#include <cstdint>
#include <span>
#include <vector>

#include "engine/math/vector3.h"

namespace engine {

class GameObject;

struct NavMeshBuildSettings {
  float agentRadius = 0.5f;    // walkable surface is kept this far from walls and edges
  float agentHeight = 2.0f;    // the clearance an agent needs above the floor
  float agentClimb = 0.4f;     // the highest step an agent walks up or down
  float agentSlope = 45.0f;    // the steepest walkable slope, in degrees (0..89)
  float cellSize = 1.0f / 6;   // horizontal voxel size; cell height is half of it
  int area = 0;                // the area of every polygon (0..15)
};

// Names one built mesh. A default handle names none; a handle of a removed mesh stays stale.
struct NavMeshDataHandle {
  uint32_t slot = 0;
  uint32_t generation = 0;
  [[nodiscard]] bool valid() const { return slot != 0; }
  friend bool operator==(const NavMeshDataHandle&, const NavMeshDataHandle&) = default;
};

struct NavMeshHit {
  Vector3 position;       // the point on the mesh
  float distance = 0.0f;  // from the queried point
  int mask = 0;           // the area bit of the polygon found
  bool hit = false;
};

enum class NavMeshPathStatus { PathComplete, PathPartial, PathInvalid };

struct NavMeshPath {
  std::vector<Vector3> corners;  // from the start to the end (the reachable end of a partial path)
  NavMeshPathStatus status = NavMeshPathStatus::PathInvalid;
};

class NavMesh {
 public:
  static constexpr int AllAreas = -1;
  static constexpr int kMaxLoadedMeshes = 32;
  static constexpr int kMaxPolygonsPerMesh = 1 << 16;

  // Builds a mesh from world-space triangles (three indices each, wound as MeshCollider's) and
  // loads it. On failure (no walkable surface, bad indices, too large, too many meshes loaded) the
  // error is logged and the handle is not valid.
  [[nodiscard]] static NavMeshDataHandle BuildData(const NavMeshBuildSettings& settings,
                                                   std::span<const Vector3> vertices, std::span<const int> indices);
  // Same, from the MeshCollider and BoxCollider shapes of `root` and its active descendants
  // (disabled colliders included: a shape may exist only for navigation).
  [[nodiscard]] static NavMeshDataHandle BuildData(const NavMeshBuildSettings& settings, const GameObject* root);
  // The triangles BuildData(settings, root) builds from, appended in world space.
  static void CollectGeometry(const GameObject* root, std::vector<Vector3>& vertices, std::vector<int>& indices);
  // Unloads the mesh; a stale or default handle is ignored.
  static void RemoveData(NavMeshDataHandle handle);
  [[nodiscard]] static bool IsLoaded(NavMeshDataHandle handle);
  [[nodiscard]] static int loadedCount();

  // The nearest point of any loaded mesh within maxDistance of sourcePosition (on polygons whose
  // area is in areaMask). False, with hit.hit false, when there is none.
  static bool SamplePosition(const Vector3& sourcePosition, NavMeshHit& hit, float maxDistance, int areaMask);
  // A path between the mesh points nearest to source and target (each searched within
  // kPointSearchExtents). False when either has no mesh point near it; a target on another island
  // gives a partial path to the reachable point nearest to it.
  static bool CalculatePath(const Vector3& sourcePosition, const Vector3& targetPosition, int areaMask,
                            NavMeshPath& path);
  static constexpr float kPointSearchExtents[3] = {2.0f, 4.0f, 2.0f};  // half sizes of the search box
};

}  // namespace engine

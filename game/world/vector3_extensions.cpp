/*
 * Moves a point onto the navigation mesh; the result does not tell whether a mesh point was found.
 */
#include "game/world/vector3_extensions.h"

#include "engine/navigation/nav_mesh.h"

namespace game {

engine::Vector3 Vector3Extensions::ToNavMesh(const engine::Vector3& pos) {
  engine::NavMeshHit hit;
  if (engine::NavMesh::SamplePosition(pos, hit, kSnapDistance, engine::NavMesh::AllAreas)) return hit.position;
  return pos;
}

}  // namespace game

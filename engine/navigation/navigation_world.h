#pragma once
// Engine-internal: the loaded navigation meshes (tiles of one Detour mesh, all in tile cell (0, 0)
// on layers of their own), the query object and the crowd that moves the agents. Detour's types are
// only named here. Game code uses nav_mesh.h, NavMeshAgent and NavMeshSurface.
//
// Meshes and agents own slots named by {slot, generation}; Detour salts its polygon references, so
// references into a removed tile fail even when a new tile takes its place.
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/math/vector3.h"
#include "engine/navigation/nav_mesh.h"

class dtCrowd;
class dtNavMesh;
class dtNavMeshQuery;
class dtQueryFilter;
struct dtCrowdAgent;
struct dtCrowdAgentParams;

namespace engine {

class NavMeshAgent;

namespace nav {

struct MeshRec {
  uint32_t generation = 1;
  bool live = false;
  uint64_t tile = 0;  // Detour tile reference
  int layer = -1;
};

// A nearest-polygon answer kept for its question: the same target bits, filter and mesh give it again.
struct NearestPoint {
  Vector3 target;
  int filterIndex = -1;  // -1: nothing kept
  uint64_t meshVersion = 0;
  uint64_t ref = 0;
  Vector3 point;
};

struct AgentRec {
  NavMeshAgent* agent = nullptr;  // none: the slot is free
  uint32_t generation = 1;
  int crowdIndex = -1;            // -1: not on a mesh
  bool hasDestination = false;
  Vector3 destination;            // the requested point, on the mesh
  bool overrideVelocity = false;
  Vector3 velocity;               // the override for the next frame work
  Vector3 written;                // position last written to the transform
  bool warnedOffMesh = false;
  NearestPoint lastNearest;       // this agent's last destination lookup (a standing agent repeats it)
};

class NavigationWorld final : public EngineModule {
 public:
  // Created on first use and registered as an engine module; never destroyed.
  static NavigationWorld& Get();

  // Meshes.
  NavMeshDataHandle AddMesh(const NavMeshBuildSettings& settings, std::span<const Vector3> vertices,
                            std::span<const int> indices);
  void RemoveMesh(NavMeshDataHandle handle);
  [[nodiscard]] bool IsLoaded(NavMeshDataHandle handle) const;
  [[nodiscard]] int loadedCount() const;
  bool Sample(const Vector3& source, NavMeshHit& hit, float maxDistance, int areaMask) const;
  bool Path(const Vector3& source, const Vector3& target, int areaMask, NavMeshPath& path) const;

  // Agents.
  void AddAgent(NavMeshAgent* agent);
  void RemoveAgent(NavMeshAgent* agent);
  bool SetDestination(NavMeshAgent* agent, const Vector3& target);
  void ResetPath(NavMeshAgent* agent);
  bool Warp(NavMeshAgent* agent, const Vector3& position);
  void OverrideVelocity(NavMeshAgent* agent, const Vector3& velocity);
  [[nodiscard]] const dtCrowdAgent* CrowdAgent(const NavMeshAgent* agent) const;  // none while off the mesh
  [[nodiscard]] const AgentRec* Record(const NavMeshAgent* agent) const;
  [[nodiscard]] float RemainingDistance(const NavMeshAgent* agent) const;

  void OnFrame() override;
  void OnReset() override;

 private:
  NavigationWorld();
  void Create();
  void Destroy();
  [[nodiscard]] uint32_t SlotOf(const NavMeshAgent* agent) const;
  [[nodiscard]] int FilterFor(int areaMask);
  void FillParams(const AgentRec& rec, const dtCrowdAgent* current, dtCrowdAgentParams& params);
  // Puts the agent on the mesh near `position` (or takes it off when none is near); false when off.
  bool Place(uint32_t slot, const Vector3& position);
  void Detach(uint32_t slot);
  void EnsureCrowd(int agents, float radius);
  void WriteTransform(uint32_t slot, float dt);
  float PathLength(const dtCrowdAgent* ag, bool toEndOnly) const;
  // The point nearest `target` on the mesh for a crowd filter (ref 0: none near). Many agents
  // chase one point and a standing agent asks for its own place frame after frame: the agent's
  // last answer and the last answer of any agent are kept until the point, the filter or the
  // meshes change.
  void NearestForCrowd(const Vector3& target, int filterIndex, NearestPoint& agentLast, uint64_t& ref, Vector3& point);

  dtNavMesh* mesh_ = nullptr;
  dtNavMeshQuery* query_ = nullptr;
  dtCrowd* crowd_ = nullptr;
  int crowdCapacity_ = 0;
  int attachedCount_ = 0;
  float crowdRadius_ = 0.0f;
  std::vector<MeshRec> meshes_;  // slot 0 unused
  std::vector<AgentRec> agents_;  // slot 0 unused
  std::vector<uint32_t> freeAgents_;
  std::array<int, 16> filterMasks_{};  // the area mask of each crowd filter; 0: unused
  int filterCount_ = 0;
  uint64_t meshVersion_ = 0;  // counts mesh additions and removals
  NearestPoint nearest_;  // the last lookup of any agent (agents chasing one target share it)
};

}  // namespace nav
}  // namespace engine

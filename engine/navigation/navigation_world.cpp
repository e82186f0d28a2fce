/*
 * Keeps one Detour navigation mesh, a query over it and a crowd, and ties meshes and agents to
 * them through slot records. Slot 0 of both tables is a placeholder, so 0 means no record, and
 * generations make stale handles fail. Loading a mesh attaches waiting agents; removing it
 * detaches those standing on it. OnFrame first re-places agents whose transform was moved, then
 * refreshes crowd parameters, updates the crowd, applies velocity overrides and writes the
 * transforms. The crowd is created at the first placement and replaced when too small, which
 * changes crowd indices but not slots.
 */
#include "engine/navigation/navigation_world.h"

#include <DetourCommon.h>
#include <DetourCrowd.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/navigation/nav_mesh_builder.h"

namespace engine::nav {
namespace {

// Every mesh is a layer of one tile cell that covers the whole world (±100 km).
constexpr float kHalfWorld = 100000.0f;
constexpr int kQueryNodes = 2048;
constexpr int kMaxPathPolys = 256;
// A destination this close to the last one moves the path's end instead of planning a new path.
constexpr float kRetargetDistance = 0.5f;
// Closer than this to the end of its path an agent has arrived (the crowd's own approach is asymptotic).
constexpr float kArrivalTolerance = 0.05f;
constexpr int kFirstCrowdCapacity = 64;
constexpr float kFirstCrowdRadius = 2.0f;

// References are kept as uint64_t in the remembered nearest points, so they must fit whichever
// width Detour was built with.
static_assert(sizeof(dtPolyRef) <= sizeof(uint64_t));

// The pointer reaches into v itself and relies on x, y and z lying packed; it is valid only as
// long as v is.
const float* F(const Vector3& v) { return &v.x; }
Vector3 V(const float* f) { return Vector3(f[0], f[1], f[2]); }

// Bit n of an area mask matches the flag BuildTile gives polygons of area n, so the low 16 bits
// serve directly as include flags: -1 becomes 0xffff, and a mask of 1 << 3 becomes 8.
unsigned short FlagsOf(int areaMask) { return (unsigned short)(uint32_t(areaMask) & 0xffffu); }

bool Pending(unsigned char state) {
  return state == DT_CROWDAGENT_TARGET_REQUESTING || state == DT_CROWDAGENT_TARGET_WAITING_FOR_QUEUE ||
         state == DT_CROWDAGENT_TARGET_WAITING_FOR_PATH;
}

// An agent whose desired speed this frame is 0 has a zero desired velocity, and the avoidance
// sampling around it can only answer zero: skipping it changes nothing and saves the most costly
// part of the crowd update. Without a target the crowd keeps the last desired speed and velocity.
bool StandsStill(const dtCrowdAgent* ag, const dtCrowdAgentParams& next) {
  if (ag->targetState != DT_CROWDAGENT_TARGET_NONE) return next.maxSpeed == 0.0f;
  return ag->desiredSpeed == 0.0f && ag->dvel[0] == 0.0f && ag->dvel[2] == 0.0f;
}

}  // namespace

NavigationWorld& NavigationWorld::Get() {
  // The static's initializer runs once, so the module is registered once however often Get is
  // called.
  static NavigationWorld* world = [] {
    auto* w = new NavigationWorld();
    Engine::AddModule(w);
    return w;
  }();
  return *world;
}

NavigationWorld::NavigationWorld() { Create(); }

void NavigationWorld::Create() {
  meshes_.assign(1, MeshRec{});
  agents_.assign(1, AgentRec{});
  freeAgents_.clear();
  filterMasks_.fill(0);
  // Filter 0 admits every area and is never overwritten, since new masks start at index 1.
  // FilterFor relies on that when it falls back to 0.
  filterMasks_[0] = 0xffff;
  filterCount_ = 1;
  attachedCount_ = 0;
  // Counts on across a reset instead of starting over, so nearest points remembered from the old
  // mesh no longer match.
  ++meshVersion_;
  mesh_ = dtAllocNavMesh();
  dtNavMeshParams params{};
  // The one tile starts at -kHalfWorld and is twice as wide, so cell (0, 0) spans -100000 to
  // 100000 on x and z.
  params.orig[0] = -kHalfWorld;
  params.orig[2] = -kHalfWorld;
  params.tileWidth = params.tileHeight = 2.0f * kHalfWorld;
  params.maxTiles = NavMesh::kMaxLoadedMeshes;
  params.maxPolys = NavMesh::kMaxPolygonsPerMesh;
  if (dtStatusFailed(mesh_->init(&params))) Debug::LogError("NavMesh: the navigation mesh could not be set up");
  query_ = dtAllocNavMeshQuery();
  if (dtStatusFailed(query_->init(mesh_, kQueryNodes))) Debug::LogError("NavMesh: the query could not be set up");
}

void NavigationWorld::Destroy() {
  // The crowd and the query both point at mesh_, so they go before it. crowd_ is still null if no
  // agent was ever placed, which dtFreeCrowd accepts.
  dtFreeCrowd(crowd_);
  crowd_ = nullptr;
  crowdCapacity_ = 0;
  crowdRadius_ = 0.0f;
  dtFreeNavMeshQuery(query_);
  query_ = nullptr;
  dtFreeNavMesh(mesh_);  // frees the tiles' data
  mesh_ = nullptr;
}

// Agents still enabled keep their old slot_, but SlotOf rejects it because the new table no longer
// points back at them.
void NavigationWorld::OnReset() {
  Destroy();
  Create();
}

// ---- meshes ----

NavMeshDataHandle NavigationWorld::AddMesh(const NavMeshBuildSettings& settings, std::span<const Vector3> vertices,
                                           std::span<const int> indices) {
  // Layers are handed out apart from slots, lowest free one first: with layers 0 and 2 in use the
  // new mesh gets 1.
  std::array<bool, NavMesh::kMaxLoadedMeshes> used{};
  for (const MeshRec& m : meshes_)
    if (m.live) used[size_t(m.layer)] = true;
  const auto freeLayer = std::find(used.begin(), used.end(), false);
  if (freeLayer == used.end()) {
    Debug::LogError("NavMesh.BuildData failed: " + std::to_string(NavMesh::kMaxLoadedMeshes) +
                    " meshes are loaded already; remove one first");
    return {};
  }
  const int layer = int(freeLayer - used.begin());
  TileData tile;
  std::string error;
  if (!BuildTile(settings, vertices, indices, layer, tile, error)) {
    Debug::LogError("NavMesh.BuildData failed: " + error);
    return {};
  }
  dtTileRef ref = 0;
  // DT_TILE_FREE_DATA hands the data to the mesh only when the tile is added; after a failure it
  // still belongs to this function and is freed here.
  if (dtStatusFailed(mesh_->addTile(tile.data, tile.size, DT_TILE_FREE_DATA, 0, &ref))) {
    dtFree(tile.data);
    Debug::LogError("NavMesh.BuildData failed: the built mesh could not be loaded");
    return {};
  }
  // Takes the first dead slot from 1 up. RemoveMesh has raised its generation, so handles to the
  // mesh that was there before stay invalid.
  uint32_t slot = 1;
  while (slot < meshes_.size() && meshes_[slot].live) ++slot;
  if (slot == meshes_.size()) meshes_.emplace_back();
  MeshRec& m = meshes_[slot];
  ++meshVersion_;
  m.live = true;
  m.tile = ref;
  m.layer = layer;
  // Agents waiting off the mesh step onto it when it lies under them.
  for (uint32_t s = 1; s < agents_.size(); ++s)
    if (agents_[s].agent && agents_[s].crowdIndex < 0) Place(s, agents_[s].agent->transform()->position());
  return {slot, m.generation};
}

void NavigationWorld::RemoveMesh(NavMeshDataHandle handle) {
  if (!IsLoaded(handle)) return;
  MeshRec& m = meshes_[handle.slot];
  const auto tileRef = dtTileRef(m.tile);
  const unsigned int tileIndex = mesh_->decodePolyIdTile(tileRef);
  for (uint32_t s = 1; s < agents_.size(); ++s) {
    const AgentRec& r = agents_[s];
    if (!r.agent || r.crowdIndex < 0) continue;
    // An agent stands on the mesh that owns the first polygon of its corridor. It is detached
    // before the tile goes, or its corridor would keep references to removed polygons.
    const dtPolyRef first = crowd_->getAgent(r.crowdIndex)->corridor.getFirstPoly();
    if (!first || mesh_->decodePolyIdTile(first) == tileIndex) Detach(s);
  }
  // The tile was added with DT_TILE_FREE_DATA, so Detour frees its data here.
  mesh_->removeTile(tileRef, nullptr, nullptr);
  ++meshVersion_;
  m.live = false;
  m.tile = 0;
  m.layer = -1;
  ++m.generation;
}

bool NavigationWorld::IsLoaded(NavMeshDataHandle h) const {
  return h.slot && h.slot < meshes_.size() && meshes_[h.slot].live && meshes_[h.slot].generation == h.generation;
}

int NavigationWorld::loadedCount() const {
  return int(std::count_if(meshes_.begin(), meshes_.end(), [](const MeshRec& m) { return m.live; }));
}

bool NavigationWorld::Sample(const Vector3& source, NavMeshHit& hit, float maxDistance, int areaMask) const {
  hit = NavMeshHit{};
  hit.position = Vector3::positiveInfinity;
  hit.distance = std::numeric_limits<float>::infinity();
  // Written this way round to reject NaN along with negative distances; hit already holds the
  // values for a miss.
  if (!(maxDistance >= 0.0f)) return false;
  dtQueryFilter filter;
  filter.setIncludeFlags(FlagsOf(areaMask));
  const float extents[3] = {maxDistance, maxDistance, maxDistance};
  dtPolyRef ref = 0;
  float nearest[3];
  if (dtStatusFailed(query_->findNearestPoly(F(source), extents, &filter, &ref, nearest)) || !ref) return false;
  const float distance = Vector3::Distance(V(nearest), source);
  // The query searches a box, so a point found in its corner can be too far away: with maxDistance
  // 1, an offset of (1, 1, 1) is about 1.73 away.
  if (distance > maxDistance) return false;
  const dtMeshTile* tile = nullptr;
  const dtPoly* poly = nullptr;
  // The unchecked lookup will do, because ref has just come from the query.
  mesh_->getTileAndPolyByRefUnsafe(ref, &tile, &poly);
  hit.position = V(nearest);
  hit.distance = distance;
  hit.mask = 1 << poly->getArea();
  hit.hit = true;
  return true;
}

bool NavigationWorld::Path(const Vector3& source, const Vector3& target, int areaMask, NavMeshPath& path) const {
  path.corners.clear();
  path.status = NavMeshPathStatus::PathInvalid;
  dtQueryFilter filter;
  filter.setIncludeFlags(FlagsOf(areaMask));
  dtPolyRef startRef = 0, endRef = 0;
  float start[3], end[3];
  query_->findNearestPoly(F(source), NavMesh::kPointSearchExtents, &filter, &startRef, start);
  query_->findNearestPoly(F(target), NavMesh::kPointSearchExtents, &filter, &endRef, end);
  if (!startRef || !endRef) return false;
  dtPolyRef polys[kMaxPathPolys];
  int count = 0;
  const dtStatus found = query_->findPath(startRef, endRef, start, end, &filter, polys, &count, kMaxPathPolys);
  if (dtStatusFailed(found) || count == 0) return false;
  bool partial = dtStatusDetail(found, DT_PARTIAL_RESULT);
  // The polygons stop short when the target cannot be reached or the 256 entries are full. The end
  // then moves to the nearest point of the last polygon, and the path counts as partial even if
  // the status did not say so.
  if (polys[count - 1] != endRef) {
    float closest[3];
    query_->closestPointOnPoly(polys[count - 1], end, closest, nullptr);
    dtVcopy(end, closest);
    partial = true;
  }
  float corners[kMaxPathPolys * 3];
  int cornerCount = 0;
  query_->findStraightPath(start, end, polys, count, corners, nullptr, nullptr, &cornerCount, kMaxPathPolys);
  for (int i = 0; i < cornerCount; ++i) path.corners.push_back(V(&corners[i * 3]));
  path.status = partial ? NavMeshPathStatus::PathPartial : NavMeshPathStatus::PathComplete;
  return true;
}

// ---- agents ----

uint32_t NavigationWorld::SlotOf(const NavMeshAgent* a) const {
  // A slot number alone proves nothing, since slots are reused and the table is rebuilt on reset:
  // the record must also point back at this agent and carry the same generation.
  const uint32_t s = a->slot_;
  return s && s < agents_.size() && agents_[s].agent == a && agents_[s].generation == a->generation_ ? s : 0;
}

const AgentRec* NavigationWorld::Record(const NavMeshAgent* a) const {
  const uint32_t s = SlotOf(a);
  return s ? &agents_[s] : nullptr;
}

// Null for an agent that is not registered or is off the mesh. The pointer dies when EnsureCrowd
// replaces the crowd, so it must not be kept.
const dtCrowdAgent* NavigationWorld::CrowdAgent(const NavMeshAgent* a) const {
  const AgentRec* r = Record(a);
  return r && r->crowdIndex >= 0 ? crowd_->getAgent(r->crowdIndex) : nullptr;
}

// Agents with the same 16 mask bits share one crowd filter, and its index goes into their
// parameters. Entries are not released when agents leave; they last until Create.
int NavigationWorld::FilterFor(int areaMask) {
  const int flags = FlagsOf(areaMask);
  for (int i = 0; i < filterCount_; ++i)
    if (filterMasks_[size_t(i)] == flags) return i;
  if (filterCount_ == int(filterMasks_.size())) {
    Debug::LogError("NavMeshAgent: more than 16 different area masks are in use; the agent walks all areas");
    return 0;
  }
  filterMasks_[size_t(filterCount_)] = flags;
  // Without a crowd the mask is only stored; EnsureCrowd copies the stored masks into the crowd it
  // creates.
  if (crowd_) crowd_->getEditableFilter(filterCount_)->setIncludeFlags((unsigned short)flags);
  return filterCount_++;
}

// Adds up the crowd's own corner list, which holds just the next few turns. With toEndOnly the sum
// counts only if the last corner is the end of the path, otherwise the length is unknown and
// infinity is returned. An agent 3 from its first corner, with the end 4 beyond that, gets 7.
float NavigationWorld::PathLength(const dtCrowdAgent* ag, bool toEndOnly) const {
  if (ag->ncorners == 0) return toEndOnly ? std::numeric_limits<float>::infinity() : 0.0f;
  if (toEndOnly && !(ag->cornerFlags[ag->ncorners - 1] & DT_STRAIGHTPATH_END)) return std::numeric_limits<float>::infinity();
  float d = dtVdist(ag->npos, &ag->cornerVerts[0]);
  for (int i = 1; i < ag->ncorners; ++i) d += dtVdist(&ag->cornerVerts[(i - 1) * 3], &ag->cornerVerts[i * 3]);
  return d;
}

void NavigationWorld::FillParams(const AgentRec& rec, const dtCrowdAgent* current, dtCrowdAgentParams& p) {
  const NavMeshAgent* a = rec.agent;
  p = dtCrowdAgentParams{};
  p.radius = std::max(a->radius_, 0.01f);
  p.height = std::max(a->height_, 0.01f);
  p.maxAcceleration = std::max(a->acceleration_, 0.0f);
  float speed = a->isStopped_ ? 0.0f : std::max(a->speed_, 0.0f);
  // Callers adding an agent to a crowd pass null, as it has no path there yet; OnFrame fills the
  // parameters again with the real state before the crowd moves anyone.
  if (current && current->targetState == DT_CROWDAGENT_TARGET_VALID) {
    // Stop at stoppingDistance from the end; with auto-braking arrive there slowing at the
    // acceleration (v² = 2 a d).
    const float toEnd = PathLength(current, true) - a->stoppingDistance_;
    if (toEnd <= kArrivalTolerance)
      speed = 0.0f;
    else if (a->autoBraking_ && std::isfinite(toEnd))
      speed = std::min(speed, std::sqrt(2.0f * p.maxAcceleration * toEnd));
  }
  p.maxSpeed = speed;
  // Both ranges grow with the agent: radius 0.5 gives 6 and 15.
  p.collisionQueryRange = p.radius * 12.0f;
  p.pathOptimizationRange = p.radius * 30.0f;
  p.separationWeight = 2.0f;
  p.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO |
                  DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_SEPARATION;
  p.obstacleAvoidanceType = 3;
  p.queryFilterType = (unsigned char)FilterFor(a->areaMask_);
}

// A Detour crowd has a fixed capacity and largest radius, so growing means building a new one and
// moving the agents over. Capacity doubles from 64, so a 65th agent leads to 128; neither limit
// ever shrinks. If the new crowd cannot be set up the old one stays in use, and crowd_ is still
// null if there was none, which callers check.
void NavigationWorld::EnsureCrowd(int agents, float radius) {
  if (crowd_ && agents <= crowdCapacity_ && radius <= crowdRadius_) return;
  int capacity = std::max(crowdCapacity_, kFirstCrowdCapacity);
  while (capacity < agents) capacity *= 2;
  const float maxRadius = std::max({crowdRadius_, radius, kFirstCrowdRadius});
  dtCrowd* fresh = dtAllocCrowd();
  if (!fresh || !fresh->init(capacity, maxRadius, mesh_)) {
    dtFreeCrowd(fresh);
    Debug::LogError("NavMeshAgent: the crowd for " + std::to_string(capacity) + " agents could not be set up");
    return;
  }
  // Filters are set before the agents join, because addAgent looks for each agent's polygon
  // through its filter.
  for (int i = 0; i < filterCount_; ++i) fresh->getEditableFilter(i)->setIncludeFlags((unsigned short)filterMasks_[size_t(i)]);
  // Agents move over with their position, velocity and destination; their paths are planned again.
  for (AgentRec& r : agents_) {
    if (!r.agent || r.crowdIndex < 0 || !crowd_) continue;
    const dtCrowdAgent* old = crowd_->getAgent(r.crowdIndex);
    dtCrowdAgentParams params;
    FillParams(r, nullptr, params);
    const int index = fresh->addAgent(old->npos, &params);
    dtVcopy(fresh->getEditableAgent(index)->vel, old->vel);
    if (r.hasDestination && old->targetRef) fresh->requestMoveTarget(index, old->targetRef, old->targetPos);
    r.crowdIndex = index;
  }
  // Freed only now, since the loop reads positions, velocities and targets from it.
  dtFreeCrowd(crowd_);
  crowd_ = fresh;
  crowdCapacity_ = capacity;
  crowdRadius_ = maxRadius;
}

// Puts the agent on the mesh near position, joining the crowd if needed, or detaches it when no
// mesh is there. A successful call leaves hasDestination as it was although the new crowd agent
// has no target, so callers must clear the flag or request the path again.
bool NavigationWorld::Place(uint32_t slot, const Vector3& position) {
  AgentRec& r = agents_[slot];
  NavMeshAgent* a = r.agent;
  // Half sizes of the search box: radius 0.5 and height 2 look 1 to each side and 2 up and down.
  // The minimums keep the search useful for very small agents.
  const float across = std::max(2.0f * a->radius_, 0.5f);
  const float extents[3] = {across, std::max(a->height_, 1.0f), across};
  dtQueryFilter filter;
  filter.setIncludeFlags(FlagsOf(a->areaMask_));
  dtPolyRef ref = 0;
  float point[3];
  query_->findNearestPoly(F(position), extents, &filter, &ref, point);
  if (!ref) {
    Detach(slot);
    return false;
  }
  if (r.crowdIndex < 0) {
    // The agent joining is not in attachedCount_ yet, hence the + 1.
    EnsureCrowd(attachedCount_ + 1, a->radius_);
    if (!crowd_) return false;
  } else {
    // Removing and adding again drops the old corridor, target and velocity along with the
    // position.
    crowd_->removeAgent(r.crowdIndex);
    --attachedCount_;
    r.crowdIndex = -1;
  }
  dtCrowdAgentParams params;
  FillParams(r, nullptr, params);
  r.crowdIndex = crowd_->addAgent(point, &params);
  // addAgent returns -1 when the crowd is full; kept in the record, that value means off the mesh.
  if (r.crowdIndex < 0) return false;
  ++attachedCount_;
  r.warnedOffMesh = false;
  Transform* t = a->transform();
  if (a->updatePosition_) t->SetPosition(V(point));
  // Stored as the transform reports it, even when updatePosition_ is off, because OnFrame compares
  // this value with the same reading to notice moves by other code.
  r.written = t->position();
  return true;
}

void NavigationWorld::Detach(uint32_t slot) {
  AgentRec& r = agents_[slot];
  if (r.crowdIndex >= 0) {
    crowd_->removeAgent(r.crowdIndex);
    --attachedCount_;
  }
  r.crowdIndex = -1;
  r.hasDestination = false;
  r.overrideVelocity = false;
}

void NavigationWorld::AddAgent(NavMeshAgent* a) {
  if (SlotOf(a)) return;
  uint32_t slot;
  if (!freeAgents_.empty()) {
    slot = freeAgents_.back();
    freeAgents_.pop_back();
  } else {
    slot = uint32_t(agents_.size());
    agents_.emplace_back();
  }
  AgentRec& r = agents_[slot];
  r.agent = a;
  a->slot_ = slot;
  a->generation_ = r.generation;
  r.written = a->transform()->position();
  // With no mesh loaded there is nothing to stand on; the agent waits in its slot until AddMesh
  // tries to place it.
  if (loadedCount() > 0) Place(slot, r.written);
}

void NavigationWorld::RemoveAgent(NavMeshAgent* a) {
  const uint32_t slot = SlotOf(a);
  if (!slot) return;
  Detach(slot);
  // Saved and raised before the record is wiped, so the slot's next user differs from this one.
  const uint32_t generation = agents_[slot].generation + 1;
  agents_[slot] = AgentRec{};
  agents_[slot].generation = generation;
  freeAgents_.push_back(slot);
  a->slot_ = 0;
}

bool NavigationWorld::SetDestination(NavMeshAgent* a, const Vector3& target) {
  const uint32_t slot = SlotOf(a);
  if (!slot) return false;
  AgentRec& r = agents_[slot];
  if (r.crowdIndex < 0) {
    if (!r.warnedOffMesh)
      Debug::LogError("NavMeshAgent.SetDestination on '" + a->name() +
                      "': the agent is not on a navigation mesh; build a mesh under it or warp it onto one");
    // Keeps a call repeated every frame from filling the log; Place clears the flag once the agent
    // is on a mesh.
    r.warnedOffMesh = true;
    return false;
  }
  dtCrowdAgent* ag = crowd_->getEditableAgent(r.crowdIndex);
  const dtQueryFilter* filter = crowd_->getFilter(ag->params.queryFilterType);
  uint64_t nearestRef = 0;
  Vector3 nearest;
  NearestForCrowd(target, ag->params.queryFilterType, r.lastNearest, nearestRef, nearest);
  if (!nearestRef) return false;
  const auto ref = dtPolyRef(nearestRef);
  const float* point = F(nearest);
  // Following a moving target: shift the path's end rather than plan anew every frame.
  if (r.hasDestination && Vector3::Distance(V(point), r.destination) <= kRetargetDistance) {
    // A successful shift also moves r.destination, so a target drifting 0.3 per call can be
    // followed for long without a new search. The waiting and partial cases below leave
    // r.destination alone, so there the drift adds up until it passes 0.5 and a new path is
    // requested.
    if (ag->targetState == DT_CROWDAGENT_TARGET_VALID && !ag->partial) {
      ag->corridor.moveTargetPosition(point, query_, filter);
      // moveTargetPosition slides the end along the mesh and may stop at an edge. Only an end
      // within 1 mm of the point is accepted; otherwise a full request follows below.
      if (dtVdist(ag->corridor.getTarget(), point) < 1e-3f) {
        // The crowd agent's own target must follow the corridor, as replanning and EnsureCrowd's
        // transfer start from it.
        dtVcopy(ag->targetPos, ag->corridor.getTarget());
        ag->targetRef = ag->corridor.getLastPoly();
        r.destination = V(point);
        return true;
      }
    } else if (ag->targetState == DT_CROWDAGENT_TARGET_REQUESTING) {
      // The search has not begun in this state, so its target can simply be exchanged.
      ag->targetRef = ref;
      dtVcopy(ag->targetPos, point);
      r.destination = V(point);
      return true;
    } else if (Pending(ag->targetState) || ag->targetState == DT_CROWDAGENT_TARGET_VALID) {
      return true;  // a search under way, or a partial path to about the same place
    }
  }
  if (!crowd_->requestMoveTarget(r.crowdIndex, ref, point)) return false;
  r.destination = V(point);
  r.hasDestination = true;
  return true;
}

// Looks first at the agent's last answer, then at the one shared by all agents, and only then asks
// the query. Many agents sent to the same point thus cost one search. An answer counts only for
// the same filter and mesh version, and finding nothing (ref 0) is remembered too.
void NavigationWorld::NearestForCrowd(const Vector3& target, int filterIndex, NearestPoint& agentLast, uint64_t& ref,
                                      Vector3& point) {
  // The same bits, not Vector3's approximate ==: the answer must be the one the query would give.
  auto answers = [&](const NearestPoint& n) {
    return n.filterIndex == filterIndex && n.meshVersion == meshVersion_ && std::memcmp(&n.target, &target, sizeof target) == 0;
  };
  if (!answers(agentLast)) {
    if (!answers(nearest_)) {
      dtPolyRef found = 0;
      float at[3] = {0, 0, 0};
      query_->findNearestPoly(F(target), NavMesh::kPointSearchExtents, crowd_->getFilter(filterIndex), &found, at);
      nearest_ = {target, filterIndex, meshVersion_, found, V(at)};
    }
    agentLast = nearest_;
  }
  ref = agentLast.ref;
  point = agentLast.point;
}

void NavigationWorld::ResetPath(NavMeshAgent* a) {
  const uint32_t slot = SlotOf(a);
  if (!slot) return;
  AgentRec& r = agents_[slot];
  if (r.crowdIndex >= 0) crowd_->resetMoveTarget(r.crowdIndex);
  r.hasDestination = false;
}

bool NavigationWorld::Warp(NavMeshAgent* a, const Vector3& position) {
  const uint32_t slot = SlotOf(a);
  if (slot) {
    // Cleared before Place, which would otherwise leave the flag set on an agent without a path.
    agents_[slot].hasDestination = false;
    if (Place(slot, position)) return true;
  }
  // Reached when no mesh is near and also for a disabled agent, which has no slot: the transform
  // moves either way.
  a->transform()->SetPosition(position);
  if (slot) agents_[slot].written = a->transform()->position();
  return false;
}

void NavigationWorld::OverrideVelocity(NavMeshAgent* a, const Vector3& velocity) {
  if (const uint32_t slot = SlotOf(a)) {
    // Only noted here; OnFrame applies it in its next run and clears it.
    agents_[slot].overrideVelocity = true;
    agents_[slot].velocity = velocity;
  }
}

float NavigationWorld::RemainingDistance(const NavMeshAgent* a) const {
  const AgentRec* r = Record(a);
  if (!r || r->crowdIndex < 0) return 0.0f;
  dtCrowdAgent* ag = crowd_->getEditableAgent(r->crowdIndex);
  if (Pending(ag->targetState)) return std::numeric_limits<float>::infinity();
  if (ag->targetState != DT_CROWDAGENT_TARGET_VALID) return 0.0f;
  constexpr int kCorners = 32;
  float verts[kCorners * 3];
  unsigned char flags[kCorners];
  dtPolyRef polys[kCorners];
  // Asks the corridor for up to 32 corners, because the crowd's own list is too short for a whole
  // path. findCorners is not const, hence the editable agent.
  const int n = ag->corridor.findCorners(verts, flags, polys, kCorners, query_, crowd_->getFilter(ag->params.queryFilterType));
  if (n == 0) return 0.0f;
  float d = dtVdist(ag->npos, verts);
  for (int i = 1; i < n; ++i) d += dtVdist(&verts[(i - 1) * 3], &verts[i * 3]);
  // Beyond the corners found, at least the straight line to the end remains.
  if (!(flags[n - 1] & DT_STRAIGHTPATH_END)) d += dtVdist(&verts[(n - 1) * 3], ag->corridor.getTarget());
  return d;
}

void NavigationWorld::WriteTransform(uint32_t slot, float dt) {
  AgentRec& r = agents_[slot];
  NavMeshAgent* a = r.agent;
  const dtCrowdAgent* ag = crowd_->getAgent(r.crowdIndex);
  Transform* t = a->transform();
  if (a->updatePosition_) {
    t->SetPosition(V(ag->npos));
    r.written = t->position();
  }
  if (a->updateRotation_) {
    // Height is left out so that the agent turns about the vertical axis only and does not tilt on
    // slopes.
    const Vector3 heading(ag->vel[0], 0.0f, ag->vel[2]);
    // Below a speed of 0.01 the direction means little, so the rotation stays. Otherwise the turn
    // is limited per frame: 120 degrees per second at dt 0.02 allows 2.4 degrees.
    if (heading.SqrMagnitude() > 1e-4f)
      t->SetRotation(Quaternion::RotateTowards(t->rotation(), Quaternion::LookRotation(heading), a->angularSpeed_ * dt));
  }
}

void NavigationWorld::OnFrame() {
  const float dt = Time::deltaTime();
  // A dt of 0, as when time is stopped, ends the work here; the override step below divides by dt.
  if (!crowd_ || attachedCount_ == 0 || dt <= 0.0f) return;
  // Agents whose transform code moved stand where it put them (keeping their destination).
  float largest = 0.0f;
  for (uint32_t s = 1; s < agents_.size(); ++s) {
    AgentRec& r = agents_[s];
    if (!r.agent || r.crowdIndex < 0) continue;
    largest = std::max(largest, r.agent->radius_);
    if (!r.agent->updatePosition_) continue;
    const Vector3 now = r.agent->transform()->position();
    if (now == r.written) continue;
    const bool hadDestination = r.hasDestination;
    const Vector3 destination = r.destination;
    if (Place(s, now) && hadDestination) {
      // The newly placed crowd agent has no target. The flag is cleared first so that it stays off
      // if the new request fails.
      r.hasDestination = false;
      SetDestination(r.agent, destination);
    }
  }
  // Catches radii raised since the agents were placed. It may replace the crowd, so crowd agents
  // are looked up only after it.
  EnsureCrowd(attachedCount_, largest);
  if (!crowd_) return;
  for (uint32_t s = 1; s < agents_.size(); ++s) {
    AgentRec& r = agents_[s];
    if (!r.agent || r.crowdIndex < 0) continue;
    dtCrowdAgentParams params;
    FillParams(r, crowd_->getAgent(r.crowdIndex), params);
    if (r.overrideVelocity) {
      // The crowd leaves it standing; it is moved by its override below.
      params.maxSpeed = 0.0f;
      // Lifts the limit on how much the velocity may change in one step: at acceleration 8 and dt
      // 0.02 that is 0.16, too little to stop a moving agent at once.
      params.maxAcceleration = 1e9f;
    }
    // Comes after the override, whose maximum speed of 0 can make an agent with a path count as
    // standing still.
    if (StandsStill(crowd_->getAgent(r.crowdIndex), params)) params.updateFlags &= ~DT_CROWD_OBSTACLE_AVOIDANCE;
    crowd_->updateAgentParameters(r.crowdIndex, &params);
  }
  crowd_->update(dt, nullptr);
  for (uint32_t s = 1; s < agents_.size(); ++s) {
    AgentRec& r = agents_[s];
    if (!r.agent || r.crowdIndex < 0) continue;
    if (r.overrideVelocity) {
      dtCrowdAgent* ag = crowd_->getEditableAgent(r.crowdIndex);
      const Vector3 from = V(ag->npos);
      const Vector3 target = from + r.velocity * dt;
      // Moves along the mesh surface and stops at its edges, so the override cannot carry the
      // agent off the mesh, and the corridor keeps the path. The position is then read back from
      // the corridor.
      ag->corridor.movePosition(F(target), query_, crowd_->getFilter(ag->params.queryFilterType));
      dtVcopy(ag->npos, ag->corridor.getPos());
      // The velocity it got: less than asked where an edge stopped it.
      const Vector3 moved = (V(ag->npos) - from) / dt;
      dtVcopy(ag->vel, F(moved));
      r.overrideVelocity = false;
    }
    // Runs after the override, so the transform gets the final position and turns toward the
    // velocity really reached.
    WriteTransform(s, dt);
  }
}

}  // namespace engine::nav

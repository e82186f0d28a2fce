// The navigation module against DetourCrowd driven by hand doing the same work: crowds of agents
// walking to and fro between two points of a map's mesh (a floor with pillars), one frame each
// iteration. Each agent turns back on the same fixed schedule on both sides, before it can arrive,
// so the crowd never comes to rest and both sides keep walking the same loops: every frame some
// agents plan a new path and all of them steer. The ratio is the module's overhead (parameters,
// destination handling, transform writes).
#include <benchmark/benchmark.h>

#include <DetourCrowd.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/register_types.h"
#include "engine/core/time.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/navigation/nav_mesh_builder.h"
#include "engine/navigation/navigation_world.h"
#include "raw_crowd.h"
#include "ratio_reporter.h"

using namespace engine;

namespace {

constexpr float kDt = 1.0f / 60.0f;
constexpr float kMapSize = 120.0f;
// An agent turns back every kPeriod frames (two seconds), agent i on the frames where
// frame % kPeriod == i % kPeriod: well before it covers the kLeg metres between its two points.
constexpr int kPeriod = 120;
constexpr float kLeg = 12.0f;

// A square floor with a grid of pillars: the kind of map the game's maps are.
void MapGeometry(std::vector<Vector3>& vertices, std::vector<int>& indices) {
  auto quad = [&](Vector3 a, Vector3 b, Vector3 c, Vector3 d) {
    const int base = int(vertices.size());
    vertices.insert(vertices.end(), {a, b, c, d});
    indices.insert(indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
  };
  const float h = kMapSize / 2;
  quad(Vector3(-h, 0, -h), Vector3(-h, 0, h), Vector3(h, 0, h), Vector3(h, 0, -h));
  for (float x = -h + 10; x < h - 5; x += 12)
    for (float z = -h + 10; z < h - 5; z += 12) {
      // A 2 x 3 x 2 pillar: four walls and a top.
      const Vector3 lo(x - 1, 0, z - 1), hi(x + 1, 3, z + 1);
      quad(Vector3(lo.x, hi.y, lo.z), Vector3(lo.x, hi.y, hi.z), Vector3(hi.x, hi.y, hi.z), Vector3(hi.x, hi.y, lo.z));
      quad(Vector3(lo.x, lo.y, lo.z), Vector3(lo.x, hi.y, lo.z), Vector3(hi.x, hi.y, lo.z), Vector3(hi.x, lo.y, lo.z));
      quad(Vector3(hi.x, lo.y, hi.z), Vector3(hi.x, hi.y, hi.z), Vector3(lo.x, hi.y, hi.z), Vector3(lo.x, lo.y, hi.z));
      quad(Vector3(lo.x, lo.y, hi.z), Vector3(lo.x, hi.y, hi.z), Vector3(lo.x, hi.y, lo.z), Vector3(lo.x, lo.y, lo.z));
      quad(Vector3(hi.x, lo.y, lo.z), Vector3(hi.x, hi.y, lo.z), Vector3(hi.x, hi.y, hi.z), Vector3(hi.x, lo.y, hi.z));
    }
}

// Agents start spread over the map, each walking east and west between its start and a point kLeg
// metres east of it.
Vector3 Start(int i, int count) {
  const int columns = 40;
  const int rows = std::max(1, (count + columns - 1) / columns);
  const float dx = (kMapSize - 20 - kLeg) / float(columns), dz = (kMapSize - 20) / float(rows);
  return Vector3(-kMapSize / 2 + 10 + float(i % columns) * dx, 0, -kMapSize / 2 + 10 + float(i / columns) * dz);
}
Vector3 Target(int i, int count, bool east) { return Start(i, count) + Vector3(east ? kLeg : 0.0f, 0, 0); }

// Which way each agent walks; every agent starts walking east.
struct Headings {
  explicit Headings(int count) : count(count), east(size_t(count), true) {}
  // The next frame: calls walk(i, target) for each agent that turns back in it.
  template <class Walk>
  void Frame(Walk walk) {
    ++frame;
    for (int i = frame % kPeriod; i < count; i += kPeriod) {
      east[size_t(i)] = !east[size_t(i)];
      walk(i, Target(i, count, east[size_t(i)]));
    }
  }
  int count;
  int frame = 0;
  std::vector<bool> east;
};

// ---- through the engine ----

void EngineCrowd(benchmark::State& state) {
  const int count = int(state.range(0));
  Engine::Reset();
  RegisterEngineTypes();
  std::vector<Vector3> vertices;
  std::vector<int> indices;
  MapGeometry(vertices, indices);
  if (!NavMesh::BuildData({}, vertices, indices).valid()) state.SkipWithError("the map's mesh did not build");
  std::vector<NavMeshAgent*> agents;
  for (int i = 0; i < count; ++i) {
    GameObject* go = GameObject::Create("Agent");
    go->transform()->SetPosition(Start(i, count));
    auto* agent = go->AddComponent<NavMeshAgent>();
    agent->SetDestination(Target(i, count, true));
    agents.push_back(agent);
  }
  Headings headings(count);
  auto frame = [&] {
    headings.Frame([&](int i, const Vector3& target) { agents[size_t(i)]->SetDestination(target); });
    Time::BeginFrame(kDt);
    nav::NavigationWorld::Get().OnFrame();
  };
  for (int f = 0; f < kPeriod; ++f) frame();  // every agent has turned back once
  for (auto _ : bench::Loop(state)) frame();
  state.SetItemsProcessed(state.iterations() * count);
  Engine::Reset();
}

// ---- DetourCrowd by hand ----

void DetourCrowd(benchmark::State& state) {
  const int count = int(state.range(0));
  std::vector<Vector3> vertices;
  std::vector<int> indices;
  MapGeometry(vertices, indices);
  nav::TileData tile;
  std::string error;
  if (!nav::BuildTile({}, vertices, indices, 0, tile, error)) state.SkipWithError(error.c_str());
  dtNavMesh* mesh = dtAllocNavMesh();
  mesh->init(tile.data, tile.size, DT_TILE_FREE_DATA);
  dtNavMeshQuery* query = dtAllocNavMeshQuery();
  query->init(mesh, 2048);
  dtCrowd* crowd = dtAllocCrowd();
  crowd->init(count, 2.0f, mesh);
  const dtCrowdAgentParams params = bench::RawAgentParams(0.5f, 2.0f, 8.0f, 3.5f);
  const float extents[3] = {1.0f, 2.0f, 1.0f};
  const float targetExtents[3] = {2.0f, 4.0f, 2.0f};
  dtQueryFilter filter;
  auto walk = [&](int index, const Vector3& target) {
    dtPolyRef ref = 0;
    float point[3];
    query->findNearestPoly(&target.x, targetExtents, &filter, &ref, point);
    crowd->requestMoveTarget(index, ref, point);
  };
  for (int i = 0; i < count; ++i) {
    dtPolyRef ref = 0;
    float point[3];
    const Vector3 s = Start(i, count);
    query->findNearestPoly(&s.x, extents, &filter, &ref, point);
    walk(crowd->addAgent(point, &params), Target(i, count, true));
  }
  // Where the positions go after a frame, as the engine writes them to transforms.
  std::vector<Vector3> positions(static_cast<size_t>(count));
  Headings headings(count);
  auto frame = [&] {
    headings.Frame(walk);
    crowd->update(kDt, nullptr);
    for (int i = 0; i < count; ++i) {
      const float* p = crowd->getAgent(i)->npos;
      positions[size_t(i)] = Vector3(p[0], p[1], p[2]);
    }
    benchmark::DoNotOptimize(positions.data());
  };
  for (int f = 0; f < kPeriod; ++f) frame();
  for (auto _ : bench::Loop(state)) frame();
  state.SetItemsProcessed(state.iterations() * count);
  dtFreeCrowd(crowd);
  dtFreeNavMeshQuery(query);
  dtFreeNavMesh(mesh);
}

}  // namespace

// One whole period under callgrind: every agent turns back once in it.
BENCH_PAIR(EngineCrowd, DetourCrowd, 1.1)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond)->CountedIterations(kPeriod);

BENCH_MAIN();

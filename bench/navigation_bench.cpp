// The navigation module against DetourCrowd driven by hand doing the same work: crowds of agents
// walking across a map's mesh (a floor with pillars), one frame each iteration. Both sides start
// from the same placement and run the same number of frames, so they simulate the same walk; the
// ratio is the module's overhead (parameters, arrival braking, transform writes).
#include <benchmark/benchmark.h>

#include <DetourCrowd.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/navigation/nav_mesh_builder.h"
#include "engine/navigation/navigation_world.h"
#include "engine/register_types.h"
#include "raw_crowd.h"

using namespace engine;

namespace {

constexpr float kDt = 1.0f / 60.0f;
constexpr float kMapSize = 120.0f;
constexpr int kFrames = 600;  // ten seconds of walking, shorter than any agent's walk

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

// Agents start in a band along the west side and walk to the mirrored point on the east side.
Vector3 Start(int i, int count) {
  const int rows = 20;
  const float spacing = (kMapSize - 20) / float(std::max(1, (count + rows - 1) / rows));
  return Vector3(-kMapSize / 2 + 3 + float(i % rows) * 1.2f, 0, -kMapSize / 2 + 10 + float(i / rows) * spacing);
}
Vector3 Goal(int i, int count) {
  const Vector3 s = Start(i, count);
  return Vector3(-s.x, 0, kMapSize / 2 - (s.z + kMapSize / 2));
}

// ---- through the engine ----

void BM_EngineCrowd(benchmark::State& state) {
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
    agent->SetDestination(Goal(i, count));
    agents.push_back(agent);
  }
  for (auto _ : state) {
    Time::BeginFrame(kDt);
    nav::NavigationWorld::Get().OnFrame();
  }
  state.SetItemsProcessed(state.iterations() * count);
  Engine::Reset();
}

// ---- DetourCrowd by hand ----

void BM_DetourCrowd(benchmark::State& state) {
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
  for (int i = 0; i < count; ++i) {
    dtPolyRef ref = 0;
    float point[3];
    const Vector3 s = Start(i, count);
    query->findNearestPoly(&s.x, extents, &filter, &ref, point);
    const int index = crowd->addAgent(point, &params);
    const Vector3 g = Goal(i, count);
    query->findNearestPoly(&g.x, targetExtents, &filter, &ref, point);
    crowd->requestMoveTarget(index, ref, point);
  }
  // Where the positions go after a frame, as the engine writes them to transforms.
  std::vector<Vector3> positions(static_cast<size_t>(count));
  for (auto _ : state) {
    crowd->update(kDt, nullptr);
    for (int i = 0; i < count; ++i) {
      const float* p = crowd->getAgent(i)->npos;
      positions[size_t(i)] = Vector3(p[0], p[1], p[2]);
    }
    benchmark::DoNotOptimize(positions.data());
  }
  state.SetItemsProcessed(state.iterations() * count);
  dtFreeCrowd(crowd);
  dtFreeNavMeshQuery(query);
  dtFreeNavMesh(mesh);
}

}  // namespace

BENCHMARK(BM_EngineCrowd)->Arg(100)->Arg(1000)->Iterations(kFrames)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DetourCrowd)->Arg(100)->Arg(1000)->Iterations(kFrames)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();

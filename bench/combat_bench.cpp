// A whole second of game frames (60 frames, 50 fixed steps) on the forest map with 100, 1,000 and
// 3,000 live enemies chasing the player (the brains, their movement on the crowd, physics,
// animation, the spawners, the bow and its arrows), against the raw libraries doing what a
// hand-written game would for the same scene: DetourCrowd on the forest's navigation mesh, with the
// agents that stand (attacking, arrived) not sampling avoidance, and Bullet with one kinematic
// trigger capsule per enemy stepped at the game's fixed step. The enemies cannot die, so the frames
// stay steady: no spawns, no kills. Also reported: simulated frames per second at 100 enemies, and
// on each side how many agents stand.
#include <benchmark/benchmark.h>

#include <DetourCrowd.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>
#include <btBulletDynamicsCommon.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/application.h"
#include "engine/core/content.h"
#include "engine/core/data_folder.h"
#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/core/find.h"
#include "engine/core/time.h"
#include "engine/math/random.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/navigation/nav_mesh_builder.h"
#include "engine/navigation/nav_mesh_surface.h"
#include "engine/navigation/navigation_world.h"
#include "engine/physics/physics_settings.h"
#include "engine/register_types.h"
#include "foundation/register_types.h"
#include "game/enemies/base_brain.h"
#include "game/enemies/enemy_poolable.h"
#include "game/enemies/spawner.h"
#include "game/flow/game_manager.h"
#include "game/player/player_accessor.h"
#include "game/player/player_movement.h"
#include "game/player/player_unit.h"
#include "game/register_types.h"
#include "game/world/map_manager.h"
#include "ratio_reporter.h"
#include "raw_crowd.h"

namespace {

constexpr float kDt = 1.0f / 60.0f;
constexpr float kFixedDt = 0.02f;      // the game's fixed step
constexpr int kFramesPerIteration = 60;
constexpr float kRingRadius = 10.0f;   // inside the nightmare brain's chase range

engine::Vector3 RingPoint(int i, int n, const engine::Vector3& centre) {
  const float a = float(i) * 6.2831853f / float(n);
  const float r = 3.0f + kRingRadius * float((i * 7919) % 97) / 97.0f;
  return centre + engine::Vector3(std::cos(a) * r, 0, std::sin(a) * r);
}

// The game scene on the forest with n enemies chasing the player; kept while a size is asked for again.
struct Game {
  int enemies = -1;
  engine::Vector3 playerPos;
};

// The forest's walkable geometry and settings, as its navigation surface builds its mesh from them.
struct Forest {
  engine::NavMeshBuildSettings settings;
  std::vector<engine::Vector3> vertices;
  std::vector<int> indices;
  engine::Vector3 playerPos;
};

Game& MakeGame(int n) {
  static Game g;
  if (g.enemies == n) return g;
  g.enemies = n;
  engine::Engine::Reset();
  engine::RegisterEngineTypes();
  zelto::RegisterFoundationTypes();
  game::RegisterGameTypes();
  const auto root = std::filesystem::path(__FILE__).parent_path().parent_path();
  engine::Content::SetRoot(root / "content");
  const auto data = std::filesystem::temp_directory_path() / "zelto-combat-bench";
  std::filesystem::create_directories(data);
  engine::DataFolder::Set(data);
  engine::Random::InitState(7);
  engine::Screen::SetCurrentResolution({1080, 1920, {60, 1}});
  engine::PhysicsSettings::ApplyProjectSettings();
  engine::SceneManager::SetBuildList(engine::Content::LoadBuildList());
  engine::SceneManager::LoadScene(2);
  for (int i = 0; i < 600 && !(game::GameManager::instance && game::GameManager::instance->isLevelActive); ++i)
    engine::Engine::Step();
  game::MapManager::instance->LoadMap(0);
  for (int i = 0; i < 10; ++i) engine::Engine::Step();
  game::PlayerAccessor* player = game::PlayerAccessor::instance.Get();
  player->unit->SetInvincible(true);
  g.playerPos = player->movement->position;
  game::MobConfig config;
  config.mobRecipe = engine::Content::LoadAsset<zelto::PoolRecipe>("pools/enemy_wolf");
  config.brainPrefab = engine::Content::LoadPrefab("brain_nightmare")->GetComponent<game::BaseBrain>();
  config.health = 1e9f;  // never killed: the frame stays steady
  config.damage = 6;
  config.moveSpeed = 3;
  for (int i = 0; i < n; ++i) {
    const engine::Vector3 p = RingPoint(i, n, g.playerPos);
    game::Spawner::SpawnEnemy(p, p, config);
  }
  for (int i = 0; i < 120; ++i) engine::Engine::Step();  // into the chase, pools and buffers grown
  return g;
}

const Forest& ForestScene() {
  static Forest f;
  if (!f.vertices.empty()) return f;
  const Game& g = MakeGame(100);
  for (engine::NavMeshSurface* surface : engine::FindObjectsOfType<engine::NavMeshSurface>()) {
    f.settings = surface->settings;
    engine::NavMesh::CollectGeometry(surface->gameObject(), f.vertices, f.indices);
  }
  f.playerPos = g.playerPos;
  return f;
}

// Agents whose crowd speed is 0 this frame: attacking, arrived or held.
int StandingAgents() {
  int standing = 0;
  for (engine::NavMeshAgent* a : engine::FindObjectsOfType<engine::NavMeshAgent>())
    if (const dtCrowdAgent* ag = engine::nav::NavigationWorld::Get().CrowdAgent(a); ag && ag->params.maxSpeed == 0.0f)
      ++standing;
  return standing;
}

void GameFrame(benchmark::State& state) {
  MakeGame(int(state.range(0)));
  for (auto _ : bench::Loop(state))
    for (int f = 0; f < kFramesPerIteration; ++f) engine::Engine::Step();
  state.counters["standing"] = double(StandingAgents());
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

// The same scene through Bullet and DetourCrowd by hand: the crowd chases the player's point on the
// forest's mesh, an agent within attack range of the player stands (no speed, no avoidance), each
// agent's kinematic trigger capsule follows it, and the world steps at the fixed step.
struct RawFrame {
  static constexpr float kAttackRange = 1.4f;  // the nightmare brain's
  btDefaultCollisionConfiguration config;
  btCollisionDispatcher dispatcher{&config};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
  btCapsuleShape capsule{0.45f, 0.2f};  // the wolf's trigger: 1.1 high
  std::vector<std::unique_ptr<btCollisionObject>> triggers;
  dtNavMesh* mesh = nullptr;
  dtNavMeshQuery* query = nullptr;
  dtCrowd* crowd = nullptr;
  dtCrowdAgentParams moving{}, standing{};
  dtPolyRef targetRef = 0;
  float target[3] = {0, 0, 0};
  double untilStep = 0.0;  // simulated time left before the next fixed step

  explicit RawFrame(int n) {
    const Forest& forest = ForestScene();
    engine::nav::TileData tile;
    std::string error;
    if (!engine::nav::BuildTile(forest.settings, forest.vertices, forest.indices, 0, tile, error))
      std::fprintf(stderr, "combat_bench: the forest's mesh did not build: %s\n", error.c_str());
    mesh = dtAllocNavMesh();
    mesh->init(tile.data, tile.size, DT_TILE_FREE_DATA);
    query = dtAllocNavMeshQuery();
    query->init(mesh, 2048);
    crowd = dtAllocCrowd();
    crowd->init(n, 2.0f, mesh);
    moving = bench::RawAgentParams(0.45f, 1.1f, 16.0f, 3.0f);  // the wolf's agent
    standing = moving;
    standing.maxSpeed = 0.0f;
    standing.updateFlags &= ~DT_CROWD_OBSTACLE_AVOIDANCE;
    const float extents[3] = {2.0f, 4.0f, 2.0f};
    dtQueryFilter filter;
    query->findNearestPoly(&forest.playerPos.x, extents, &filter, &targetRef, target);
    for (int i = 0; i < n; ++i) {
      dtPolyRef ref = 0;
      const engine::Vector3 s = RingPoint(i, n, forest.playerPos);
      float point[3] = {s.x, s.y, s.z};
      query->findNearestPoly(&s.x, extents, &filter, &ref, point);
      const int index = crowd->addAgent(point, &moving);
      crowd->requestMoveTarget(index, targetRef, target);
      auto trigger = std::make_unique<btCollisionObject>();
      trigger->setCollisionShape(&capsule);
      trigger->setCollisionFlags(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_NO_CONTACT_RESPONSE);
      trigger->setActivationState(DISABLE_DEACTIVATION);
      world.addCollisionObject(trigger.get());
      triggers.push_back(std::move(trigger));
    }
    for (int i = 0; i < 120; ++i) Frame();
  }
  ~RawFrame() {
    for (auto& t : triggers) world.removeCollisionObject(t.get());
    dtFreeCrowd(crowd);
    dtFreeNavMeshQuery(query);
    dtFreeNavMesh(mesh);
  }
  void Frame() {
    const float range2 = kAttackRange * kAttackRange;
    for (int i = 0; i < int(triggers.size()); ++i) {
      const float* p = crowd->getAgent(i)->npos;
      const float dx = p[0] - target[0], dz = p[2] - target[2];
      crowd->updateAgentParameters(i, dx * dx + dz * dz <= range2 ? &standing : &moving);
    }
    crowd->update(kDt, nullptr);
    for (int i = 0; i < int(triggers.size()); ++i) {
      const float* p = crowd->getAgent(i)->npos;
      triggers[size_t(i)]->setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(p[0], p[1] + 0.55f, p[2])));
    }
    untilStep -= kDt;
    while (untilStep <= 1e-6) {
      world.stepSimulation(kFixedDt, 0, kFixedDt);
      untilStep += kFixedDt;
    }
  }
  [[nodiscard]] int Standing() const {
    int count = 0;
    for (int i = 0; i < int(triggers.size()); ++i) count += crowd->getAgent(i)->params.maxSpeed == 0.0f;
    return count;
  }
};

void GameFrameBaseline(benchmark::State& state) {
  RawFrame raw(int(state.range(0)));
  for (auto _ : bench::Loop(state)) {
    for (int f = 0; f < kFramesPerIteration; ++f) raw.Frame();
    benchmark::ClobberMemory();
  }
  state.counters["standing"] = double(raw.Standing());
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

// Simulated play at 100 enemies: frames per second of the whole game frame.
void PlayFramesPerSecond(benchmark::State& state) {
  MakeGame(int(state.range(0)));
  for (auto _ : bench::Loop(state)) engine::Engine::Step();
  state.counters["frames_per_second"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}

}  // namespace

BENCH_PAIR(GameFrame, GameFrameBaseline, 1.3)->Arg(100)->Arg(1000)->Arg(3000)->Unit(benchmark::kMillisecond)->CountedIterations(2);
BENCH_SINGLE(PlayFramesPerSecond)->Arg(100)->Unit(benchmark::kMillisecond)->CountedIterations(20);

BENCH_MAIN();

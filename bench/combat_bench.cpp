// A whole game frame on the forest map with 100 and 1,000 live enemies chasing the player (the
// brains, their movement on the crowd, physics, animation, the spawners, the bow and its arrows),
// against the raw libraries doing the frame's physics step (Bullet) and crowd update (DetourCrowd)
// for the same bodies and agents. The enemies cannot die, so the frame stays steady: no spawns, no
// kills. Also reported: simulated frames per second at 100 enemies.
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
#include "engine/core/time.h"
#include "engine/math/random.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/navigation/nav_mesh_builder.h"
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
constexpr float kRingRadius = 10.0f;  // inside the nightmare brain's chase range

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

void GameFrame(benchmark::State& state) {
  MakeGame(int(state.range(0)));
  for (auto _ : bench::Loop(state)) engine::Engine::Step();
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

// The same bodies and agents through Bullet and DetourCrowd by hand: the crowd chases the player's
// point, each agent's kinematic trigger capsule follows it, and the world steps once.
struct RawFrame {
  btDefaultCollisionConfiguration config;
  btCollisionDispatcher dispatcher{&config};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
  btCapsuleShape capsule{0.45f, 0.2f};  // the wolf's trigger: 1.1 high
  std::vector<std::unique_ptr<btRigidBody>> bodies;
  dtNavMesh* mesh = nullptr;
  dtNavMeshQuery* query = nullptr;
  dtCrowd* crowd = nullptr;
  dtPolyRef targetRef = 0;
  float target[3] = {0, 0, 0};

  explicit RawFrame(int n) {
    const float h = 30.0f;  // the forest's walkable square
    std::vector<engine::Vector3> vertices = {{-h, 0, -h}, {-h, 0, h}, {h, 0, h}, {h, 0, -h}};
    std::vector<int> indices = {0, 1, 2, 0, 2, 3};
    engine::nav::TileData tile;
    std::string error;
    engine::nav::BuildTile({}, vertices, indices, 0, tile, error);
    mesh = dtAllocNavMesh();
    mesh->init(tile.data, tile.size, DT_TILE_FREE_DATA);
    query = dtAllocNavMeshQuery();
    query->init(mesh, 2048);
    crowd = dtAllocCrowd();
    crowd->init(n, 2.0f, mesh);
    const dtCrowdAgentParams params = bench::RawAgentParams(0.45f, 1.1f, 16.0f, 3.0f);  // the wolf's agent
    const float extents[3] = {2.0f, 4.0f, 2.0f};
    dtQueryFilter filter;
    const engine::Vector3 player(0, 0, -20);
    query->findNearestPoly(&player.x, extents, &filter, &targetRef, target);
    for (int i = 0; i < n; ++i) {
      dtPolyRef ref = 0;
      float point[3];
      const engine::Vector3 s = RingPoint(i, n, player);
      query->findNearestPoly(&s.x, extents, &filter, &ref, point);
      crowd->addAgent(point, &params);
      auto body = std::make_unique<btRigidBody>(btRigidBody::btRigidBodyConstructionInfo(0, nullptr, &capsule));
      body->setCollisionFlags(body->getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT |
                              btCollisionObject::CF_NO_CONTACT_RESPONSE);
      body->setActivationState(DISABLE_DEACTIVATION);
      world.addRigidBody(body.get());
      bodies.push_back(std::move(body));
    }
    for (int i = 0; i < 120; ++i) Step();
  }
  ~RawFrame() {
    for (auto& b : bodies) world.removeRigidBody(b.get());
    dtFreeCrowd(crowd);
    dtFreeNavMeshQuery(query);
    dtFreeNavMesh(mesh);
  }
  void Step() {
    for (int i = 0; i < int(bodies.size()); ++i) crowd->requestMoveTarget(i, targetRef, target);
    crowd->update(kDt, nullptr);
    for (int i = 0; i < int(bodies.size()); ++i) {
      const float* p = crowd->getAgent(i)->npos;
      bodies[size_t(i)]->setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(p[0], p[1] + 0.55f, p[2])));
    }
    world.stepSimulation(kDt, 0, kDt);
  }
};

void GameFrameBaseline(benchmark::State& state) {
  RawFrame raw(int(state.range(0)));
  for (auto _ : bench::Loop(state)) {
    raw.Step();
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

// Simulated play at 100 enemies: frames per second of the whole game frame.
void PlayFramesPerSecond(benchmark::State& state) {
  MakeGame(int(state.range(0)));
  for (auto _ : bench::Loop(state)) engine::Engine::Step();
  state.counters["frames_per_second"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}

}  // namespace

BENCH_PAIR(GameFrame, GameFrameBaseline, 1.3)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond)->CountedIterations(20);
BENCH_SINGLE(PlayFramesPerSecond)->Arg(100)->Unit(benchmark::kMillisecond)->CountedIterations(20);

BENCH_MAIN();

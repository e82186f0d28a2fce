// The enemies' hot paths on real enemies (the forest wolf's template and brain, from the project's
// content): the update system's pass over 100, 1,000 and 10,000 brains against a plain loop over a
// packed array doing the same per-brain work (cache the position, update the brain); the closest-
// enemy query at 1,000 and 10,000 against a plain scan of a vector of positions; and a spawn from
// the enemy's pool against a hand-kept free list of the same enemies.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <limits>
#include <vector>

#include "engine/core/content.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/register_types.h"
#include "engine/core/time.h"
#include "engine/physics/rigidbody.h"
#include "foundation/pooling/pooling_manager.h"
#include "foundation/register_types.h"
#include "game/enemies/enemy_poolable.h"
#include "game/enemies/enemy_update_system.h"
#include "game/player/player_accessor.h"
#include "game/player/player_movement.h"
#include "game/player/player_unit.h"
#include "game/register_types.h"
#include "ratio_reporter.h"

namespace {

struct World {
  game::EnemyUpdateSystem* system = nullptr;
  zelto::PoolingManager* pools = nullptr;
  game::MobConfig wolf;
  std::vector<game::BaseBrain*> brains;
  std::vector<engine::Vector3> positions;
};

void Fresh(World& w) {
  engine::Engine::Reset();
  engine::RegisterEngineTypes();
  zelto::RegisterFoundationTypes();
  game::RegisterGameTypes();
  engine::Content::SetRoot(std::filesystem::path(__FILE__).parent_path().parent_path() / "content");
  w = World{};
  engine::GameObject* player = engine::GameObject::Create("Player");
  player->AddComponent<engine::Rigidbody>();
  player->AddComponent<game::PlayerUnit>();
  player->AddComponent<game::PlayerMovement>();
  player->AddComponent<game::PlayerAccessor>();
  w.system = engine::GameObject::Create("EnemyUpdateSystem")->AddComponent<game::EnemyUpdateSystem>();
  w.pools = engine::GameObject::Create("PoolingManager")->AddComponent<zelto::PoolingManager>();
  w.wolf.mobRecipe = engine::Content::LoadAsset<zelto::PoolRecipe>("pools/enemy_wolf");
  w.wolf.brainPrefab = engine::Content::LoadPrefab("brain_wolf")->GetComponent<game::BaseBrain>();
  w.wolf.health = 30;
  w.wolf.damage = 6;
  w.wolf.moveSpeed = 3;
  w.pools->CreatePool(w.wolf.mobRecipe.Get(), nullptr);
}

// n live wolves spread on a grid, taken in by the system; kept while a size is asked for again, so
// both sides of a pair walk the same objects.
World& Make(int n) {
  static World w;
  static int made = -1;
  if (made == n) return w;
  made = n;
  Fresh(w);
  for (int i = 0; i < n; ++i) {
    auto* enemy = w.pools->Request<game::EnemyPoolable>(w.wolf.mobRecipe.Get());
    const engine::Vector3 at(float(i % 100) * 2.0f, 0, float(i / 100) * 2.0f);
    enemy->Initialize(at, at, w.wolf);
    w.brains.push_back(enemy->brain.Get());
  }
  for (int i = 0; i < 3; ++i) engine::Engine::Step();  // the first pass runs two frames after creation
  w.positions.assign(w.system->positions.begin(), w.system->positions.begin() + n);
  return w;
}

game::BaseBrain::UpdateArgs Args() {
  const game::PlayerAccessor* player = game::PlayerAccessor::instance.Get();
  return {!player->unit->IsAlive(), engine::Time::deltaTime(), player->movement->position};
}

void UpdatePass(benchmark::State& state) {
  World& w = Make(int(state.range(0)));
  for (auto _ : bench::Loop(state)) {
    w.system->RunPass();
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

void UpdatePassBaseline(benchmark::State& state) {
  World& w = Make(int(state.range(0)));
  std::vector<game::BaseBrain*> packed = w.brains;
  std::vector<engine::Vector3> at(packed.size());
  for (auto _ : bench::Loop(state)) {
    const game::BaseBrain::UpdateArgs args = Args();
    for (size_t i = 0; i < packed.size(); ++i) {
      at[i] = packed[i]->transform()->position();
      packed[i]->SystemUpdate(args);
    }
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

void ClosestEnemy(benchmark::State& state) {
  World& w = Make(int(state.range(0)));
  const auto& locator = w.system->locator;
  float x = 0;
  for (auto _ : bench::Loop(state)) {
    benchmark::DoNotOptimize(locator.LocateClosestEnemy(engine::Vector3(x, 0, 37.0f), 8.0f));
    x = x > 190 ? 0 : x + 1.5f;
  }
}

void ClosestEnemyBaseline(benchmark::State& state) {
  World& w = Make(int(state.range(0)));
  const std::vector<engine::Vector3> positions = w.positions;
  const engine::Vector3* at = positions.data();
  const int n = int(positions.size());
  float x = 0;
  for (auto _ : bench::Loop(state)) {
    float best = 8.0f * 8.0f;
    int found = -1;
    // The plain scan: most positions are farther than the best so far and cost a compare.
    for (int i = 0; i < n; ++i) {
      const float dx = at[i].x - x, dz = at[i].z - 37.0f;
      const float d = dx * dx + dz * dz;
      if (!(d < best)) continue;
      best = d;
      found = i;
    }
    benchmark::DoNotOptimize(found);
    x = x > 190 ? 0 : x + 1.5f;
  }
}

// One spawn and one return per iteration, and the frame that ends the brain. Both sides spawn
// through the enemy's own Initialize (which clones the brain from its template) and end the brain
// as a return does, so the pair holds the pool's bookkeeping to a hand-kept free list; the
// spawn's allocations are the figure to drive down.
void SpawnFromPool(benchmark::State& state) {
  World& w = Make(0);
  const engine::Vector3 at(3, 0, 3);
  for (auto _ : bench::Loop(state)) {
    auto* enemy = w.pools->Request<game::EnemyPoolable>(w.wolf.mobRecipe.Get());
    enemy->Initialize(at, at, w.wolf);
    enemy->Dispose();
    engine::Engine::Step();
  }
}

void SpawnFromPoolBaseline(benchmark::State& state) {
  World& w = Make(0);
  const engine::GameObject* original = w.wolf.mobRecipe->poolablePrefab->gameObject();
  std::vector<game::EnemyPoolable*> free;
  for (int i = 0; i < 4; ++i) {
    engine::GameObject* made = engine::Instantiate(original);
    made->SetActive(false);
    free.push_back(made->GetComponent<game::EnemyPoolable>());
  }
  const engine::Vector3 at(3, 0, 3);
  for (auto _ : bench::Loop(state)) {
    game::EnemyPoolable* enemy = free.back();
    free.pop_back();
    enemy->gameObject()->SetActive(true);
    enemy->Initialize(at, at, w.wolf);
    if (game::BaseBrain* brain = enemy->brain.Get()) brain->TearDown();
    enemy->brain = nullptr;
    enemy->gameObject()->SetActive(false);
    free.push_back(enemy);
    engine::Engine::Step();
  }
}

}  // namespace

BENCH_PAIR(UpdatePass, UpdatePassBaseline, 1.2)->Arg(100)->Arg(1000)->Arg(10000);
BENCH_PAIR(ClosestEnemy, ClosestEnemyBaseline, 1.2)->Arg(1000)->Arg(10000);
BENCH_PAIR(SpawnFromPool, SpawnFromPoolBaseline, 1.2);

BENCH_MAIN();

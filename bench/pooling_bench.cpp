// A pool's request-and-return cycle against creating and destroying the same object, with the
// allocations of each cycle counted.
#include <benchmark/benchmark.h>


#include "engine/core/content.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/register_types.h"
#include "engine/render/renderer.h"
#include "foundation/pooling/pool.h"
#include "foundation/pooling/pool_recipe.h"
#include "foundation/pooling/pooling_manager.h"
#include "foundation/register_types.h"
#include "ratio_reporter.h"

namespace {

// A template like a projectile's: a root with the poolable and two children with renderers.
zelto::PoolRecipe* MakeRecipe() {
  engine::Engine::Reset();
  engine::RegisterEngineTypes();
  zelto::RegisterFoundationTypes();
  engine::GameObject* root = engine::GameObject::Create("Projectile");
  root->SetActive(false);
  auto* poolable = root->AddComponent<zelto::StandardPoolable>();
  for (const char* part : {"Body", "Trail"}) {
    engine::GameObject* child = engine::GameObject::Create(part);
    child->transform()->SetParent(root->transform());
    child->AddComponent<engine::MeshRenderer>();
  }
  auto* recipe = engine::Content::CreateAsset<zelto::PoolRecipe>();
  recipe->startingPoolSize = 4;
  recipe->poolablePrefab = poolable;
  return recipe;
}

void PoolCycle(benchmark::State& state) {
  zelto::PoolRecipe* recipe = MakeRecipe();
  auto* manager = engine::GameObject::Create("Pools")->AddComponent<zelto::PoolingManager>();
  manager->CreatePool(recipe, nullptr);
  for (int i = 0; i < 8; ++i) manager->Request(recipe)->Dispose();  // settle the queue
  for (auto _ : bench::Loop(state)) manager->Request(recipe)->Dispose();
}

void PoolCycleBaseline(benchmark::State& state) {
  zelto::PoolRecipe* recipe = MakeRecipe();
  const engine::GameObject* original = recipe->poolablePrefab->gameObject();
  for (auto _ : bench::Loop(state)) {
    engine::GameObject* clone = engine::Instantiate(original);
    clone->SetActive(true);
    engine::Object::DestroyImmediate(clone);
  }
}

}  // namespace

BENCH_PAIR(PoolCycle, PoolCycleBaseline, 1.0);

BENCH_MAIN();

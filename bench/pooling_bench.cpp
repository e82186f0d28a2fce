// A pool's request-and-return cycle against a hand-kept free list of the same objects (take one,
// activate it, deactivate it, put it back), with the allocations of each cycle counted.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/content.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/register_types.h"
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
  std::vector<engine::GameObject*> free;
  for (int i = 0; i < recipe->startingPoolSize; ++i) {
    free.push_back(engine::Instantiate(original));
    free.back()->SetActive(false);
  }
  for (auto _ : bench::Loop(state)) {
    engine::GameObject* object = free.back();
    free.pop_back();
    object->SetActive(true);
    object->SetActive(false);
    free.push_back(object);
  }
}

}  // namespace

BENCH_PAIR(PoolCycle, PoolCycleBaseline, 1.2);

BENCH_MAIN();

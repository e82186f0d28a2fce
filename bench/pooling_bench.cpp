// A pool's request-and-return cycle against creating and destroying the same object, with the
// allocations of each cycle counted.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <new>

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

// Every heap allocation of the program is counted: this program replaces the global operator new.
namespace bench {
std::atomic<long long> allocationCount{0};
long long Allocations() { return allocationCount.load(std::memory_order_relaxed); }
}  // namespace bench

void* operator new(std::size_t size) {
  bench::allocationCount.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  bench::allocationCount.fetch_add(1, std::memory_order_relaxed);
  return std::malloc(size ? size : 1);
}
void* operator new[](std::size_t size, const std::nothrow_t& t) noexcept { return operator new(size, t); }
// GCC takes these for frees of memory from the standard operator new; here new is malloc.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop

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
  const long long before = bench::Allocations();
  for (auto _ : state) manager->Request(recipe)->Dispose();
  state.counters["allocs/iter"] =
      benchmark::Counter(double(bench::Allocations() - before), benchmark::Counter::kAvgIterations);
}

void PoolCycleBaseline(benchmark::State& state) {
  zelto::PoolRecipe* recipe = MakeRecipe();
  const engine::GameObject* original = recipe->poolablePrefab->gameObject();
  const long long before = bench::Allocations();
  for (auto _ : state) {
    engine::GameObject* clone = engine::Instantiate(original);
    clone->SetActive(true);
    engine::Object::DestroyImmediate(clone);
  }
  state.counters["allocs/iter"] =
      benchmark::Counter(double(bench::Allocations() - before), benchmark::Counter::kAvgIterations);
}

}  // namespace

BENCHMARK(PoolCycle);
BENCHMARK(PoolCycleBaseline);

int main(int argc, char** argv) { return bench::RunWithRatios(argc, argv); }

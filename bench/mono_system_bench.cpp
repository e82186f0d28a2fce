// The batched update system's pass over 100, 1,000 and 10,000 behaviours against a plain loop over a
// packed array of the same objects calling the same function; and the allocations of a steady frame
// with the system running in the engine's frame loop (counted, expected 0 for the pass).
#include <benchmark/benchmark.h>


#include <vector>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "foundation/systems/mono_system.h"
#include "ratio_reporter.h"

// Two kinds of behaviour, as the game's one system drives aggressive and cowardly brains; they
// have external linkage so that neither loop is turned into straight-line code the game would
// never get.
namespace movers {

struct MoveArgs {
  float deltaTime;
};

class Mover : public zelto::SystemBehaviour<MoveArgs> {
  ENGINE_OBJECT(Mover, zelto::SystemBehaviour<MoveArgs>)
 public:
  float speed = 2.0f;
  float distance = 0.0f;
};

class Chaser : public Mover {
  ENGINE_OBJECT(Chaser, Mover)
 public:
  void SystemUpdate(MoveArgs args) override { distance += speed * args.deltaTime; }
};

class Drifter : public Mover {
  ENGINE_OBJECT(Drifter, Mover)
 public:
  void SystemUpdate(MoveArgs args) override { distance = distance * 0.5f + args.deltaTime; }
};

class MoverSystem;
using MoverSystemBase = zelto::MonoSystem<MoverSystem, Mover, MoveArgs>;

class MoverSystem : public MoverSystemBase {
  ENGINE_OBJECT(MoverSystem, MoverSystemBase)
 public:
  // One frame of the system routine's work.
  void Pass() {
    RebuildBehaviourArray();
    if (cursor > 0) UpdateBehaviours(MoveArgs{engine::Time::deltaTime()});
  }

 protected:
  engine::Routine SystemRoutine() override {
    for (;;) {
      Pass();
      co_await engine::NextFrame{};
    }
  }
};

}  // namespace movers

namespace {

using movers::Mover;
using movers::MoverSystem;
using movers::MoveArgs;

struct World {
  MoverSystem* system = nullptr;
  std::vector<Mover*> movers;
};

// The world is kept while consecutive benchmarks ask for the same size (then both sides walk the
// very same objects); otherwise it is made again the same way.
World& Make(int n) {
  static World w;
  static int made = -1;
  if (made == n) return w;
  made = n;
  engine::Engine::Reset();
  w = World{};
  w.system = engine::GameObject::Create("Movers")->AddComponent<MoverSystem>();
  // One behaviour per object, as the game has one brain per enemy.
  for (int i = 0; i < n; ++i) {
    engine::GameObject* go = engine::GameObject::Create("m");
    w.movers.push_back(i % 2 ? static_cast<Mover*>(go->AddComponent<movers::Drifter>())
                             : static_cast<Mover*>(go->AddComponent<movers::Chaser>()));
    w.system->AddBehaviour(w.movers.back());
  }
  engine::Engine::Step();  // the rebuild takes them in
  return w;
}

void SystemPass(benchmark::State& state) {
  World& w = Make(int(state.range(0)));
  for (auto _ : bench::Loop(state)) {
    w.system->Pass();
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

void SystemPassBaseline(benchmark::State& state) {
  World& w = Make(int(state.range(0)));
  std::vector<Mover*> packed = w.movers;
  for (auto _ : bench::Loop(state)) {
    const MoveArgs args{engine::Time::deltaTime()};
    // The system's one check per slot: a behaviour destroyed during the pass leaves it empty.
    for (Mover* m : packed)
      if (m) m->SystemUpdate(args);
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

// A whole engine frame with the system driving 10,000 behaviours from its routine.
void SteadyFrame(benchmark::State& state) {
  Make(int(state.range(0)));
  engine::Engine::Step();
  for (auto _ : bench::Loop(state)) engine::Engine::Step();
}

}  // namespace

BENCH_PAIR(SystemPass, SystemPassBaseline, 1.2)->Arg(100)->Arg(1000)->Arg(10000);
BENCH_SINGLE(SteadyFrame)->Arg(10000);

BENCH_MAIN();

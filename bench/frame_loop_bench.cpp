// The frame loop's cost: 10,000 behaviours with a frame step against a plain loop calling the same
// function on the same objects, and a whole frame over objects without any frame step.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "ratio_reporter.h"

namespace {

class Ticker : public engine::Behaviour {
  ENGINE_OBJECT(Ticker, engine::Behaviour)
 public:
  void Update() override { ++ticks; }
  int ticks = 0;
};

class Still : public engine::Behaviour {
  ENGINE_OBJECT(Still, engine::Behaviour)
};

std::vector<engine::Component*> MakeTickers(int n) {
  engine::Engine::Reset();
  std::vector<engine::Component*> out;
  for (int i = 0; i < n; ++i) out.push_back(engine::GameObject::Create("t")->AddComponent<Ticker>());
  engine::Engine::Step();  // start them
  return out;
}

void UpdatePhase(benchmark::State& state) {
  auto tickers = MakeTickers(int(state.range(0)));
  for (auto _ : bench::Loop(state)) engine::World::RunUpdate();
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

void UpdatePhaseBaseline(benchmark::State& state) {
  auto tickers = MakeTickers(int(state.range(0)));
  for (auto _ : bench::Loop(state)) {
    // The phase list's one check per component: a slot emptied during the pass (a component
    // disabled or destroyed by an earlier one) is skipped. Enabled and active states cost nothing
    // per pass: they decide membership of the list when they change.
    for (engine::Component* c : tickers)
      if (c) c->Update();
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

void FrameOverStillObjects(benchmark::State& state) {
  engine::Engine::Reset();
  for (int i = 0; i < state.range(0); ++i) engine::GameObject::Create("s")->AddComponent<Still>();
  engine::Engine::Step();
  for (auto _ : bench::Loop(state)) engine::Engine::Step();
}

void FrameOverStillObjectsBaseline(benchmark::State& state) {
  engine::Engine::Reset();
  engine::GameObject::Create("s");
  engine::Engine::Step();
  for (auto _ : bench::Loop(state)) engine::Engine::Step();
}

}  // namespace

BENCH_PAIR(UpdatePhase, UpdatePhaseBaseline, 1.2)->Arg(10000);
BENCH_PAIR(FrameOverStillObjects, FrameOverStillObjectsBaseline, 1.2)->Arg(1000)->Arg(10000);

BENCH_MAIN();

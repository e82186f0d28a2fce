// Touch handling as the number of fingers grows and as a backlog of same-finger taps (taps made
// within one frame, each shown over two frames) is worked off: both should grow linearly, which
// the complexity line of each benchmark reports (with an event system taking every touch).
#include <benchmark/benchmark.h>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/register_types.h"
#include "engine/input/touch_injector.h"
#include "engine/ui/event_system.h"
#include "ratio_reporter.h"

namespace {

void Start() {
  engine::Engine::Reset();
  engine::RegisterEngineTypes();
  engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
}

// A frame in which every one of N fingers moves.
void FingersMoving(benchmark::State& state) {
  Start();
  const int fingers = int(state.range(0));
  for (int f = 0; f < fingers; ++f) engine::TouchInjector::Down(f, {float(f), 0});
  engine::Engine::Step();
  float y = 0;
  for (auto _ : bench::Loop(state)) {
    y += 1;
    for (int f = 0; f < fingers; ++f) engine::TouchInjector::Move(f, {float(f), y});
    engine::Engine::Step();
  }
}

// N taps of one finger made at once, played out over the 2N frames they take.
void TapBacklog(benchmark::State& state) {
  Start();
  const int taps = int(state.range(0));
  for (auto _ : bench::Loop(state)) {
    for (int t = 0; t < taps; ++t) {
      engine::TouchInjector::Down(0, {1, 1});
      engine::TouchInjector::Up(0);
    }
    for (int frame = 0; frame < 2 * taps + 1; ++frame) engine::Engine::Step();
  }
}

}  // namespace

// No baseline: the time per iteration across the sizes shows the growth (linear in the fingers
// and in the taps), and the report shows a moving finger allocates nothing.
BENCH_SINGLE(FingersMoving)->Arg(16)->Arg(64)->Arg(256)->Arg(1024);
BENCH_SINGLE(TapBacklog)->Arg(16)->Arg(64)->Arg(256)->Arg(1024)->CountedIterations(2);

BENCH_MAIN();

// Touch handling as the number of fingers grows and as a backlog of same-finger taps (taps made
// within one frame, each shown over two frames) is worked off: both should grow linearly, which
// the complexity line of each benchmark reports (with an event system taking every touch).
#include <benchmark/benchmark.h>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/register_types.h"
#include "engine/input/touch_injector.h"
#include "engine/ui/event_system.h"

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
  for (auto _ : state) {
    y += 1;
    for (int f = 0; f < fingers; ++f) engine::TouchInjector::Move(f, {float(f), y});
    engine::Engine::Step();
  }
  state.SetComplexityN(fingers);
}

// N taps of one finger made at once, played out over the 2N frames they take.
void TapBacklog(benchmark::State& state) {
  Start();
  const int taps = int(state.range(0));
  for (auto _ : state) {
    for (int t = 0; t < taps; ++t) {
      engine::TouchInjector::Down(0, {1, 1});
      engine::TouchInjector::Up(0);
    }
    for (int frame = 0; frame < 2 * taps + 1; ++frame) engine::Engine::Step();
  }
  state.SetComplexityN(taps);
}

}  // namespace

BENCHMARK(FingersMoving)->RangeMultiplier(4)->Range(16, 1024)->Complexity();
BENCHMARK(TapBacklog)->RangeMultiplier(4)->Range(16, 1024)->Complexity();

BENCHMARK_MAIN();

/*
 * Runs the frame loop and passes application notices to modules and components. Step() drives
 * time, the world, the routine scheduler and the modules in a fixed order, so each phase works on
 * what the earlier ones left. The shared EngineState holds the module list, the default frame
 * length and the frame count; Reset() restores the last two but keeps the modules registered,
 * telling them through OnReset().
 */
#include "engine/core/engine.h"

#include <vector>

#include "engine/core/content.h"
#include "engine/core/log.h"
#include "engine/core/main_thread_queue.h"
#include "engine/core/prefs.h"
#include "engine/core/routine.h"
#include "engine/core/static_state.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/math/random.h"

namespace engine {
namespace {
struct EngineState {
  std::vector<EngineModule*> modules;
  double frameDelta = 1.0 / 60.0;
  uint64_t frames = 0;
};
EngineState& E() {
  static EngineState e;
  return e;
}

template <class F>
void ForModules(F&& f) {
  for (EngineModule* m : E().modules) f(m);
}

// Clears the in-frame flag in its destructor, so an exception that leaves Step() does not leave it
// set.
struct FrameScope {
  FrameScope() { World::SetInFrame(true); }
  ~FrameScope() { World::SetInFrame(false); }
};
}  // namespace

void Engine::Reset() {
  World::Reset();
  Content::Reset();
  MainThreadQueue::Reset();
  Time::Reset();
  ForModules([](EngineModule* m) { m->OnReset(); });
  StaticState::ResetAll();
  Random::InitState(Random::kDefaultSeed);
  E().frames = 0;
  E().frameDelta = 1.0 / 60.0;
}

void Engine::Step() { Step(E().frameDelta); }

void Engine::Step(double unscaledDelta) {
  FrameScope scope;
  Time::BeginFrame(unscaledDelta);
  MainThreadQueue::Drain();
  LogHub::DeliverQueued();
  ForModules([](EngineModule* m) { m->OnDeliver(); });
  ForModules([](EngineModule* m) { m->OnInput(); });
  World::RunStarts();
  // Fixed steps catch up with scaled time; a time scale of 0 runs none.
  while (Time::fixedTime() + Time::fixedDeltaTime() <= Time::timeAsDouble() + 1e-6) {
    Time::BeginFixedStep();
    World::RunFixedUpdate();
    const float dt = Time::fixedDeltaTime();
    ForModules([dt](EngineModule* m) { m->OnFixedStep(dt); });
    Time::EndFixedStep();
    RoutineScheduler::RunFixedStep();
  }
  World::RunStarts();
  World::RunUpdate();
  RoutineScheduler::RunFrameWaits();
  World::RunScenePhase();
  ForModules([](EngineModule* m) { m->OnFrame(); });
  World::RunLateUpdate();
  ForModules([](EngineModule* m) { m->OnCameraRig(); });
  ForModules([](EngineModule* m) { m->OnDraw(); });
  RoutineScheduler::RunEndOfFrame();
  World::RunDestroys();
  PlayerPrefs::FlushIfDirty();
  ++E().frames;
}

double Engine::frameDelta() { return E().frameDelta; }
// Zero, negative and NaN all fail the comparison and give 1/60.
void Engine::SetFrameDelta(double seconds) { E().frameDelta = seconds > 0 ? seconds : 1.0 / 60.0; }

// Adding a module twice has no effect, and modules are called in the order they were added. The
// pointer is kept but never deleted here.
void Engine::AddModule(EngineModule* module) {
  for (EngineModule* m : E().modules)
    if (m == module) return;
  E().modules.push_back(module);
}

void Engine::SetApplicationPaused(bool paused) {
  // Static because the broadcast lambda captures nothing and reads the flag from here.
  static bool value;
  value = paused;
  World::Broadcast([](Component* c) { World::Call(c, "OnApplicationPause", [c] { c->OnApplicationPause(value); }); });
}

void Engine::SetApplicationFocus(bool focused) {
  static bool value;
  value = focused;
  ForModules([focused](EngineModule* m) { m->OnApplicationFocus(focused); });
  World::Broadcast([](Component* c) { World::Call(c, "OnApplicationFocus", [c] { c->OnApplicationFocus(value); }); });
}

// Saving comes last, so preferences that handlers change while quitting are kept.
void Engine::Quit() {
  World::Broadcast([](Component* c) { World::Call(c, "OnApplicationQuit", [c] { c->OnApplicationQuit(); }); });
  PlayerPrefs::Save();
}

uint64_t Engine::framesRun() { return E().frames; }

}  // namespace engine

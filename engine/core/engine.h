#pragma once
// The frame loop. One frame, in this order:
//   1. time            scaled and unscaled frame time advance
//   2. main-thread queue, log entries and modules' deliveries from other threads (HTTP results;
//      headless runs first wait, bounded, for the transfers routines wait on)
//   3. input           modules' input work (touches)
//   4. start           Start of components enabled since the last start phase
//   5. fixed steps     as many as the scaled time allows; each: FixedUpdate, modules' simulation
//                      (physics and contacts), then routines waiting for the fixed step
//   6. start           again, for components enabled during the fixed steps
//   7. Update
//   8. routines        next-frame, seconds and condition waits
//   9. scene loading   synchronous loads asked for during the frame; one step of an asynchronous load
//  10. modules' frame work (agents, animators, particles, tweens)
//  11. LateUpdate
//  12. camera rig
//  13. drawing, when a backend is attached
//  14. end of frame    routines waiting for the end of the frame
//  15. destruction     objects destroyed during the frame (and delayed destroys that are due)
//  16. preferences     written if they changed
#include <cstdint>
#include <functional>
#include <string>

namespace engine {

// An engine module's share of the frame. Modules register once and live for the run.
class EngineModule {
 public:
  virtual ~EngineModule() = default;
  virtual void OnDeliver() {}  // hands over what other threads finished
  virtual void OnInput() {}
  virtual void OnFixedStep(float fixedDeltaTime) {}
  virtual void OnFrame() {}
  virtual void OnCameraRig() {}
  virtual void OnDraw() {}
  virtual void OnApplicationFocus(bool focused) {}  // before the components hear of it
  virtual void OnReset() {}  // back to start-up state (tests)
};

class Engine {
 public:
  // Fresh start-up state: every object, scene, routine, cached asset and registered static gone.
  static void Reset();
  // Runs one frame of `unscaledDelta` seconds (default: the fixed headless step, 1/60 s).
  static void Step(double unscaledDelta);
  static void Step();
  [[nodiscard]] static double frameDelta();
  static void SetFrameDelta(double seconds);

  static void AddModule(EngineModule* module);

  // Application notices, delivered to every active and enabled component.
  static void SetApplicationPaused(bool paused);
  static void SetApplicationFocus(bool focused);
  static void Quit();  // OnApplicationQuit everywhere, then preferences are saved

  // Counters for the run summary.
  [[nodiscard]] static uint64_t framesRun();
};

}  // namespace engine

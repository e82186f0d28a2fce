#pragma once
// Frame time. Headless runs advance a fixed step per frame; real time comes from an injected clock.
#include <cstdint>
#include <functional>

namespace engine {

class Time {
 public:
  // Scaled seconds of the current frame; inside a fixed step, the fixed step.
  [[nodiscard]] static float deltaTime();
  [[nodiscard]] static float unscaledDeltaTime();
  [[nodiscard]] static float time();           // scaled seconds since start-up (fixedTime inside a fixed step)
  [[nodiscard]] static double timeAsDouble();
  [[nodiscard]] static float unscaledTime();
  [[nodiscard]] static double unscaledTimeAsDouble();
  [[nodiscard]] static float fixedTime();
  [[nodiscard]] static float fixedDeltaTime();
  static void SetFixedDeltaTime(float seconds);      // > 0
  [[nodiscard]] static float timeScale();
  static void SetTimeScale(float scale);             // >= 0; 0 stops scaled time and fixed steps
  [[nodiscard]] static float maximumDeltaTime();     // cap of one frame's scaled step
  static void SetMaximumDeltaTime(float seconds);
  [[nodiscard]] static int frameCount();             // frames begun since start-up
  [[nodiscard]] static bool inFixedTimeStep();
  // Real seconds since start-up, from the clock (the simulated unscaled time in headless runs).
  [[nodiscard]] static float realtimeSinceStartup();
  [[nodiscard]] static double realtimeSinceStartupAsDouble();

  // Engine side.
  static void SetRealClock(std::function<double()> secondsSinceStart);  // null: simulated
  static void BeginFrame(double unscaledDelta);
  static void BeginFixedStep();
  static void EndFixedStep();
  static void Reset();
};

}  // namespace engine

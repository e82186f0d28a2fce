/*
 * Holds the frame clock in one static state that the getters read and BeginFrame, BeginFixedStep
 * and EndFixedStep advance. Sums are kept in double and narrowed to float on return, so rounding
 * does not build up over a long run. Access is not locked.
 */
#include "engine/core/time.h"

#include <algorithm>

namespace engine {
namespace {
struct TimeState {
  double delta = 0, unscaledDelta = 0, time = 0, unscaledTime = 0, fixedTime = 0;
  double fixedDelta = 0.02, timeScale = 1, maximumDelta = 1.0 / 3.0;
  int frameCount = 0;
  bool inFixed = false;
  std::function<double()> realClock;
};
TimeState& S() {
  static TimeState s;
  return s;
}
}  // namespace

float Time::deltaTime() { return float(S().inFixed ? S().fixedDelta : S().delta); }
float Time::unscaledDeltaTime() { return float(S().unscaledDelta); }
float Time::time() { return float(S().inFixed ? S().fixedTime : S().time); }
double Time::timeAsDouble() { return S().inFixed ? S().fixedTime : S().time; }
float Time::unscaledTime() { return float(S().unscaledTime); }
double Time::unscaledTimeAsDouble() { return S().unscaledTime; }
float Time::fixedTime() { return float(S().fixedTime); }
float Time::fixedDeltaTime() { return float(S().fixedDelta); }
void Time::SetFixedDeltaTime(float seconds) { S().fixedDelta = std::max(seconds, 0.0001f); }
float Time::timeScale() { return float(S().timeScale); }
void Time::SetTimeScale(float scale) { S().timeScale = std::max(0.0f, scale); }
float Time::maximumDeltaTime() { return float(S().maximumDelta); }
void Time::SetMaximumDeltaTime(float seconds) { S().maximumDelta = std::max(seconds, 0.0001f); }
int Time::frameCount() { return S().frameCount; }
bool Time::inFixedTimeStep() { return S().inFixed; }
float Time::realtimeSinceStartup() { return float(realtimeSinceStartupAsDouble()); }
double Time::realtimeSinceStartupAsDouble() {
  // Without a clock this is the sum of the frame deltas, so it stands still within a frame.
  return S().realClock ? S().realClock() : S().unscaledTime;
}

void Time::SetRealClock(std::function<double()> clock) { S().realClock = std::move(clock); }

void Time::BeginFrame(double unscaledDelta) {
  auto& s = S();
  // A negative delta counts as zero, so unscaledTime never runs backwards.
  s.unscaledDelta = std::max(0.0, unscaledDelta);
  s.unscaledTime += s.unscaledDelta;
  // The cap applies before the scale: a 0.5 s frame with a cap of 1/3 and timeScale 0.5 advances
  // time by about 0.167, while unscaledTime gains the full 0.5.
  s.delta = std::min(s.unscaledDelta, s.maximumDelta) * s.timeScale;
  s.time += s.delta;
  ++s.frameCount;
}

void Time::BeginFixedStep() {
  // Advanced before the step runs, so code inside the first step reads 0.02, not 0.
  S().fixedTime += S().fixedDelta;
  S().inFixed = true;
}
void Time::EndFixedStep() { S().inFixed = false; }

// Also drops the injected clock, which must be set again after a reset.
void Time::Reset() { S() = TimeState{}; }

}  // namespace engine

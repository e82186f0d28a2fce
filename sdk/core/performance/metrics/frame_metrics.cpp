#include "sdk/core/performance/metrics/frame_metrics.h"

#include <cmath>

#include "engine/core/time.h"

namespace korval {

void AverageFPSMetric::Calculate() {
  ++_frameCount;
  _totalTime += engine::Time::deltaTime();
  // Frames over no time (a stopped time scale) is no rate at all, not an infinite one.
  _averageFPS = _totalTime > 0 ? float(_frameCount) / _totalTime : 0.0f;
  if (!std::isfinite(_averageFPS)) _averageFPS = 0;
  UpdateCache(_averageFPS);
}

void CurrentFPSMetric::Calculate() {
  const float dt = engine::Time::deltaTime();
  _currentFPS = dt > 0 ? 1.0f / dt : 0.0f;
  if (!std::isfinite(_currentFPS)) _currentFPS = 0;
  UpdateCache(_currentFPS);
}

void AverageUpdateTimeMetric::Calculate() {
  _totalUpdateTime += engine::Time::deltaTime();
  ++_frameCount;
  _averageUpdateTime = _totalUpdateTime / float(_frameCount);
  UpdateCache(_averageUpdateTime);
}

}  // namespace korval

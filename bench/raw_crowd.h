#pragma once
// DetourCrowd agent settings as the engine's navigation agents use them, for the baselines that
// drive DetourCrowd by hand.
#include <DetourCrowd.h>

namespace bench {

inline dtCrowdAgentParams RawAgentParams(float radius, float height, float acceleration, float speed) {
  dtCrowdAgentParams params{};
  params.radius = radius;
  params.height = height;
  params.maxAcceleration = acceleration;
  params.maxSpeed = speed;
  params.collisionQueryRange = radius * 12.0f;
  params.pathOptimizationRange = radius * 30.0f;
  params.separationWeight = 2.0f;
  params.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO |
                       DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_SEPARATION;
  params.obstacleAvoidanceType = 3;
  return params;
}

}  // namespace bench

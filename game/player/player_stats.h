#pragma once
// Reading stats safely: a missing stat, or a value that is not a finite number, reads as the
// fallback, so no not-a-number reaches speed, torch or camera.
#include <cmath>

#include "game/inventory/stat_manager.h"

namespace game {

// The stat from the scene's StatManager; null without one or without that stat.
StatManager::Stat* FetchStat(StatManager::StatType type, const char* who);

inline float StatValue(const StatManager::Stat* stat, float fallback = 0.0f) {
  if (!stat) return fallback;
  const float value = stat->GetValue();
  return std::isfinite(value) ? value : fallback;
}

inline float StatBaseValue(const StatManager::Stat* stat, float fallback = 0.0f) {
  if (!stat) return fallback;
  return std::isfinite(stat->baseValue) ? stat->baseValue : fallback;
}

}  // namespace game

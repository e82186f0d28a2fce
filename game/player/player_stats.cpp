/*
 * Finds a stat by type and logs a warning naming the asker when there is none; callers keep the
 * pointer, null included, and read it through the header's helpers.
 */
#include "game/player/player_stats.h"

#include <string>

#include "engine/core/log.h"

namespace game {

StatManager::Stat* FetchStat(StatManager::StatType type, const char* who) {
  StatManager* manager = StatManager::instance.Get();
  StatManager::Stat* stat = manager ? manager->GetStat(type) : nullptr;
  if (!stat)
    engine::Debug::LogWarning(std::string(who) + ": no " + StatManager::StatTypeName(type) +
                              " stat" + (manager ? "" : " (no StatManager)") + "; it reads as 0");
  return stat;
}

}  // namespace game

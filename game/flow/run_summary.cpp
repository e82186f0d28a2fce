#include "game/flow/run_summary.h"

#include "game/flow/game_manager.h"

namespace game {

std::string DescribeRun() {
  GameManager* manager = GameManager::instance.Get();
  if (!manager) return "No level session (the game scene was not reached).";
  return manager->isLevelActive ? "The level session is active." : "The level session is not active.";
}

}  // namespace game

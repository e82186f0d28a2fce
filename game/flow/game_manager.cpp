/*
 * Guards both transitions of the level session with isLevelActive, so starts and ends can only
 * alternate.
 */
#include "game/flow/game_manager.h"

#include "engine/core/log.h"

namespace game {

void GameManager::StartGame() {
  if (isLevelActive) {
    engine::Debug::LogWarning("Can't start game: Level is already started!");
    return;
  }
  isLevelActive = true;
  LevelStartedEvent.Raise();
}

void GameManager::EndGame(bool success) {
  if (!isLevelActive) {
    engine::Debug::LogWarning("Can't end game: Level is not active!");
    return;
  }
  // Both flags are set before the events, so handlers see the finished state and a nested EndGame
  // is refused.
  isLevelActive = false;
  isLevelSuccessful = success;
  LevelEndedEvent.Raise(success);
  if (success)
    LevelSuccessEvent.Raise();
  else
    LevelFailedEvent.Raise();
}

}  // namespace game

/*
 * Start picks one of two ways into StartGame by autoStart: a routine that waits two frames, or a
 * pointer press. Both end in GameManager, which refuses a start while a level is running.
 */
#include "game/flow/game_starter.h"

#include "engine/core/log.h"
#include "engine/core/reflect.h"
#include "game/flow/game_manager.h"

namespace game {

void GameStarter::Start() {
  if (autoStart) {
    readyToReceiveScreenTap = false;
    StartRoutine(StartAfterTwoFrames());
  } else {
    readyToReceiveScreenTap = true;
  }
}

engine::Routine GameStarter::StartAfterTwoFrames() {
  co_await engine::NextFrame{};
  co_await engine::NextFrame{};
  StartGame();
}

void GameStarter::OnPointerDown(const engine::PointerEventData&) {
  if (!readyToReceiveScreenTap) return;
  // Cleared before starting, so later taps are ignored, even if the start failed for want of a
  // GameManager.
  readyToReceiveScreenTap = false;
  StartGame();
}

void GameStarter::StartGame() {
  if (GameManager* manager = GameManager::instance.Get())
    manager->StartGame();
  else
    engine::Debug::LogError("GameStarter: the scene holds no GameManager, so the level cannot start");
}

void GameStarter::Reflect(engine::Visitor& v) {
  Super::Reflect(v);
  v.Field("autoStart", autoStart);
}

}  // namespace game

#pragma once
// The level session: whether a level runs, and the events that announce its start and end.
#include "engine/core/event.h"
#include "foundation/singletons/mono_singleton.h"

namespace game {

class GameManager : public zelto::MonoSingleton<GameManager> {
  ENGINE_OBJECT(GameManager, zelto::MonoSingleton<GameManager>)
 public:
  using LevelEventsDelegate = engine::Event<>;
  using LevelEndedDelegate = engine::Event<bool>;

  bool isLevelActive = false;
  bool isLevelSuccessful = false;
  LevelEventsDelegate LevelStartedEvent;
  LevelEventsDelegate LevelSuccessEvent;
  LevelEventsDelegate LevelFailedEvent;
  LevelEndedDelegate LevelEndedEvent;

  // Starts the session; refused with a warning while one runs. State changes before the event.
  void StartGame();
  // Ends the session with its outcome: ended, then success or failed. Refused while none runs.
  void EndGame(bool success);
};

}  // namespace game

#pragma once
// Starts the level session: by itself two frames after its start step, or at the first tap on
// its surface. With automatic start, taps do nothing.
#include "engine/core/component.h"
#include "engine/ui/event_system.h"

namespace game {

class GameStarter : public engine::Behaviour, public engine::IPointerDownHandler {
  ENGINE_OBJECT(GameStarter, engine::Behaviour)
 public:
  bool autoStart = false;
  bool readyToReceiveScreenTap = false;

  void Start() override;
  void OnPointerDown(const engine::PointerEventData& eventData) override;
  void Reflect(engine::Visitor& v) override;

 private:
  engine::Routine StartAfterTwoFrames();
  void StartGame();
};

}  // namespace game

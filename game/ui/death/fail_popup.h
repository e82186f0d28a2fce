#pragma once
// The fail screen: shown three seconds of game time after each death of the player, if the player
// is still dead on a map by then. The return-to-base button under it also closes it.
#include "engine/core/routine.h"
#include "game/ui/popups/base_popup.h"

namespace game {

class FailPopup : public BasePopup<FailPopup> {
  ENGINE_OBJECT(FailPopup, BasePopup<FailPopup>)
 public:
  static constexpr float kShowDelaySeconds = 3.0f;

  void Start() override;

 private:
  void OnTapReturn();
  void OnPlayerDeath();
  engine::Routine ShowAfterDelay();
};

}  // namespace game

#pragma once
// A button that takes the player back to the base behind a full-screen fade: covered after 0.5 s,
// the base loads at 0.75 s, the screen clears from 1.0 s. The player stays invincible until the
// next map load. Taps while a return is under way are ignored.
#include "engine/core/component.h"
#include "engine/core/routine.h"
#include "engine/math/color.h"

namespace game {

class BaseReturnButton : public engine::Behaviour {
  ENGINE_OBJECT(BaseReturnButton, engine::Behaviour)
 public:
  static constexpr float kFadeSeconds = 0.5f;
  static constexpr float kLoadAfterCoveredSeconds = 0.25f;
  static constexpr float kClearAfterLoadSeconds = 0.25f;

  engine::Color fadeOutColor{0, 0, 0, 1};

  void Awake() override;
  void Reflect(engine::Visitor& v) override;

 private:
  void OnTap();
  engine::Routine AfterFade();

  bool returning = false;  // from the tap until the fade back starts
};

}  // namespace game

/*
 * Turns the clip event named TriggerArrowShootEvent into ArrowShootEvent; another name returns
 * false and raises nothing.
 */
#include "game/player/player_animation_events.h"

namespace game {

bool PlayerAnimationEvents::OnAnimationEvent(const std::string& functionName, const engine::AnimationEventArgs&) {
  if (functionName != "TriggerArrowShootEvent") return false;
  TriggerArrowShootEvent();
  return true;
}

}  // namespace game

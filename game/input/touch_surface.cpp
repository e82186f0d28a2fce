/*
 * Passes a press's pointer id to the current InputManager as the finger to track; without a
 * manager the press only logs a warning.
 */
#include "game/input/touch_surface.h"

#include "engine/core/log.h"
#include "game/input/input_manager.h"

namespace game {

void TouchSurface::OnPointerDown(const engine::PointerEventData& eventData) {
  if (InputManager* input = InputManager::instance.Get())
    input->OnPointerDown(eventData.pointerId);
  else
    engine::Debug::LogWarning("TouchSurface on '" + name() + "': the scene holds no InputManager, so the touch is ignored");
}

}  // namespace game

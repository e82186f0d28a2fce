/*
 * Adds the manager that tracks the finger, the surface that feeds it and the stick that listens to
 * it to the engine's TypeRegistry.
 */
#include "game/input/register_input_types.h"

#include "engine/core/type_info.h"
#include "game/input/input_manager.h"
#include "game/input/joystick_manager.h"
#include "game/input/touch_surface.h"

namespace game {
void RegisterInputTypes() {
  engine::TypeRegistry::Add<InputManager>();
  engine::TypeRegistry::Add<TouchSurface>();
  engine::TypeRegistry::Add<JoystickManager>();
}
}  // namespace game

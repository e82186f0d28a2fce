#pragma once

namespace engine {
// Adds the tween module to the frame (its work runs in the modules' frame phase).
void RegisterTweenTypes();
}  // namespace engine

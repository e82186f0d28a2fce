#pragma once

namespace engine {
// Adds the input module to the frame: in the input phase it injects a replay's due events and
// builds the frame's touches; a lost focus cancels every touch.
void RegisterInputTypes();
}  // namespace engine

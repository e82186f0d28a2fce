#pragma once

namespace game {
// Maps, the walkable shapes, the camera rig and the ambiance.
void RegisterWorldTypes();
}  // namespace game

#pragma once

namespace game {
// The player's components and the bonfire marker.
void RegisterPlayerTypes();
}  // namespace game

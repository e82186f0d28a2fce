#pragma once

namespace game {
// Registers the popup framework and the toast.
void RegisterPopupTypes();
}  // namespace game

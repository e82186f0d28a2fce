#pragma once

namespace game {
// The HUD, the item views, the gain banners and the upgrade cards.
void RegisterUiTypes();
}

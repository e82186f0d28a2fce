#pragma once

namespace game {
// The minimap and the expanded map.
void RegisterMinimapTypes();
}

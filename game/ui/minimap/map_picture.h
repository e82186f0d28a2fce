#pragma once
// Where a world point falls on a map's picture. The picture covers config.edgeSize world units
// along each side and is drawn `scale` times its rectangle's size, so one world unit takes
// size * scale / edgeSize of the rectangle's units; world x runs to the right, world z upwards.
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "game/world/map_so.h"

namespace game {

// The point's offset from the picture's centre (config.center), in the picture's parent's units.
// False, with `offset` untouched, when the scale or the edge size is not positive: such a picture
// has no finite place for any point.
bool MapPictureOffset(const MapSO::MinimapConfig& config, const engine::Vector3& point, float scale,
                      const engine::Vector2& size, engine::Vector3& offset);

}  // namespace game

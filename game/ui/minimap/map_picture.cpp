/*
 * Scales a world point's distance from the map's centre into an offset on the picture; the point's
 * height (y) plays no part.
 */
#include "game/ui/minimap/map_picture.h"

namespace game {

bool MapPictureOffset(const MapSO::MinimapConfig& config, const engine::Vector3& point, float scale,
                      const engine::Vector2& size, engine::Vector3& offset) {
  // Negated so NaN fails too.
  if (!(scale > 0) || !(config.edgeSize > 0)) return false;
  // With scale 2 and edgeSize 100 this is 0.02, so a point 25 units right of the centre on a
  // picture 200 wide lands at 25 * 0.02 * 200 = 100.
  const float unitsPerWorld = scale / config.edgeSize;
  offset = engine::Vector3((point.x - config.center.x) * unitsPerWorld * size.x,
                           (point.z - config.center.z) * unitsPerWorld * size.y, 0);
  return true;
}

}  // namespace game

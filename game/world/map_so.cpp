/*
 * Names the fields of a map asset for visitors and refuses an unusable asset by throwing
 * ContentError.
 */
#include "game/world/map_so.h"

#include <string>

#include "game/world/map_controller.h"

namespace game {

void MapSO::MinimapConfig::Reflect(engine::Visitor& v) {
  v.Field("edgeSize", edgeSize);
  v.Field("center", center);
  v.Field("sprite", sprite);
}

void MapSO::Reflect(engine::Visitor& v) {
  Super::Reflect(v);
  v.Field("mapPrefab", mapPrefab);
  v.Field("minimapConfig", minimapConfig);
}

// The first failed check throws, so an asset with neither a template nor an edge size reports only
// mapPrefab. The default edge size of 0 is refused as well.
void MapSO::Validate() {
  Super::Validate();
  if (!mapPrefab) throw engine::ContentError("field 'mapPrefab': a map needs its template");
  // Negated so NaN is refused too: the minimap divides by the edge size.
  if (!(minimapConfig.edgeSize > 0))
    throw engine::ContentError("field 'minimapConfig.edgeSize': " + std::to_string(minimapConfig.edgeSize) +
                               ", the picture must cover a positive length");
}

}  // namespace game

#pragma once
// A playable map: the template instantiated when the map is entered, and the picture the minimap
// and the map-selection popup show for it.
#include "engine/core/content.h"
#include "engine/math/vector3.h"
#include "engine/ui/sprite.h"

namespace game {

class MapController;

class MapSO : public engine::Asset {
  ENGINE_OBJECT(MapSO, engine::Asset)
 public:
  struct MinimapConfig {
    float edgeSize = 0;          // world units the picture's side covers
    engine::Vector3 center;      // the world point at the picture's centre
    engine::Ref<engine::Sprite> sprite;
    void Reflect(engine::Visitor& v);
  };

  engine::Ref<MapController> mapPrefab;
  MinimapConfig minimapConfig;

  void Reflect(engine::Visitor& v) override;
  // A map without a template, or whose picture covers no length, cannot be loaded.
  void Validate() override;
};

}  // namespace game

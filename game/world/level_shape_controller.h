#pragma once
// The walkable shape of a map: on the map's set-up it builds the navigation mesh of the surface
// beside it and hides its own mesh, which exists only for navigation. On tear-down the mesh is
// removed at once, so a map loaded during the torn-down map's last second never walks on it.
#include "engine/core/component.h"

namespace game {

class MapController;

class LevelShapeController : public engine::Behaviour {
  ENGINE_OBJECT(LevelShapeController, engine::Behaviour)
 public:
  void Awake() override;
  void OnDestroy() override;
  void OnMapSetup();
  void OnMapTearDown();

 private:
  engine::Ref<MapController> map;
};

}  // namespace game

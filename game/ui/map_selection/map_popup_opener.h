#pragma once
// The base's map button: opens the map selection and frames the map with its own camera while the
// popup is open. A cancel blends back to the game camera; a map load cuts to the map's start
// camera and, two frames later, blends from there to the game camera.
#include "engine/camera/virtual_camera.h"
#include "engine/core/component.h"
#include "engine/core/routine.h"
#include "engine/ui/button.h"

namespace game {

class MapController;

class MapPopupOpener : public engine::Behaviour {
  ENGINE_OBJECT(MapPopupOpener, engine::Behaviour)
 public:
  engine::Ref<engine::Button> button;
  engine::Ref<engine::VirtualCamera> mapCam;

  void Awake() override;
  void Start() override;
  void Reflect(engine::Visitor& v) override;

 private:
  void OnTap();
  void OnMapSelectionCancelled();
  void OnMapLoaded(MapController* map);
  engine::Routine HandOverToGameCam(engine::Ref<MapController> map);
};

}  // namespace game

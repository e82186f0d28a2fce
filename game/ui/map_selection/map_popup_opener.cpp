/*
 * Turns button taps, popup cancels and map loads into camera moves. A tap shows the popup and
 * switches to mapCam, and from there one of two events leads back: CancelledEvent returns to the
 * game camera directly, MapLoadedEvent does so through the HandOverToGameCam routine. Awake wires
 * the button and Start subscribes to the other two singletons.
 */
#include "game/ui/map_selection/map_popup_opener.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/reflect.h"
#include "game/ui/map_selection/map_selection_popup.h"
#include "game/world/camera_manager.h"
#include "game/world/map_manager.h"

namespace game {

void MapPopupOpener::Awake() {
  if (button)
    button->onClick.Subscribe(this, &MapPopupOpener::OnTap);
  else
    engine::Debug::LogError("MapPopupOpener on '" + name() + "' has no button, so the map selection cannot open");
}

void MapPopupOpener::Start() {
  if (MapManager* maps = MapManager::instance.Get()) maps->MapLoadedEvent.Subscribe(this, &MapPopupOpener::OnMapLoaded);
  if (MapSelectionPopup* popup = MapSelectionPopup::instance.Get())
    popup->CancelledEvent.Subscribe(this, &MapPopupOpener::OnMapSelectionCancelled);
  else
    engine::Debug::LogError("MapPopupOpener on '" + name() + "' finds no MapSelectionPopup in the scene");
}

void MapPopupOpener::OnTap() {
  MapSelectionPopup* popup = MapSelectionPopup::instance.Get();
  if (!popup) {
    engine::Debug::LogError("MapPopupOpener on '" + name() + "': map button tapped but the scene has no MapSelectionPopup");
    return;
  }
  popup->Show();
  // Reached only when a popup was shown, because leaving mapCam depends on that popup being
  // cancelled or a map being loaded.
  if (CameraManager* cameras = CameraManager::instance.Get()) cameras->SwitchToCam(mapCam.Get(), false);
}

void MapPopupOpener::OnMapSelectionCancelled() {
  if (CameraManager* cameras = CameraManager::instance.Get()) cameras->ReturnToGameCam();
}

void MapPopupOpener::OnMapLoaded(MapController* map) { StartRoutine(HandOverToGameCam(map)); }

engine::Routine MapPopupOpener::HandOverToGameCam(engine::Ref<MapController> map) {
  // If the manager or the map is gone, only the cut is skipped; the wait and the return below
  // still run.
  if (CameraManager* cameras = CameraManager::instance.Get(); cameras && map)
    cameras->SwitchToCam(map->startCam.Get(), true);
  // Two frames on the start camera, so the blend back starts from the map rather than the base.
  co_await engine::NextFrame{};
  co_await engine::NextFrame{};
  // Looked up afresh, since the pointer from before the two frames may no longer be valid.
  if (CameraManager* cameras = CameraManager::instance.Get()) cameras->ReturnToGameCam();
}

void MapPopupOpener::Reflect(engine::Visitor& v) {
  Super::Reflect(v);
  v.Field("button", button);
  v.Field("mapCam", mapCam);
}

}  // namespace game

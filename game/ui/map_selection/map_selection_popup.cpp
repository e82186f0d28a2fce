/*
 * Takes the popup from opening to one of two endings. Show readies the button and picture before
 * the base opens it. A call to Hide ends in CancelledEvent, while Go asks for map 0 and lets
 * CloseAfterGo close through the base. blockHiding keeps the first ending out while the second is
 * under way.
 */
#include "game/ui/map_selection/map_selection_popup.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/reflect.h"
#include "game/ui/popups/toast_message_popup.h"
#include "game/world/map_manager.h"

namespace game {

void MapSelectionPopup::Awake() {
  Super::Awake();
  if (IsStray()) return;
  if (goButton)
    goButton->onClick.Subscribe(this, &MapSelectionPopup::OnTapGo);
  else
    engine::Debug::LogError("MapSelectionPopup '" + name() + "' has no goButton, so no map can be entered");
}

void MapSelectionPopup::Show() {
  // OnTapGo switches this object off, so each opening has to switch it on again.
  if (goButton) goButton->gameObject()->SetActive(true);
  if (mapImage) {
    // No maps (or no picture yet) shows an empty image rather than reading past the list.
    MapManager* manager = MapManager::instance.Get();
    MapSO* first = manager && !manager->maps.empty() ? manager->maps.front().Get() : nullptr;
    mapImage->sprite = first ? first->minimapConfig.sprite : engine::Ref<engine::Sprite>();
  }
  Super::Show();
}

void MapSelectionPopup::Hide() {
  // Without this, a hide of all popups during the wait would raise CancelledEvent although the
  // player chose to go.
  if (blockHiding) return;
  Super::Hide();
  CancelledEvent.Raise();
}

void MapSelectionPopup::OnTapGo() {
  if (MapManager* manager = MapManager::instance.Get())
    manager->LoadMap(0);
  else
    engine::Debug::LogError("MapSelectionPopup: Go tapped but the scene has no MapManager");
  // Off at once, so a second tap during the wait cannot load the map again or start a second
  // routine.
  if (goButton) goButton->gameObject()->SetActive(false);
  StartRoutine(CloseAfterGo());
}

engine::Routine MapSelectionPopup::CloseAfterGo() {
  blockHiding = true;
  co_await engine::WaitForSeconds{kCloseAfterGoSeconds};
  blockHiding = false;
  // The base's Hide: going to the map is no cancel.
  Super::Hide();
  if (!shownBossMessage) {
    // Set whether or not a toast popup exists, so a hint that found none is not tried again.
    shownBossMessage = true;
    if (ToastMessagePopup* toast = ToastMessagePopup::instance.Get()) toast->ShowAnimated("Kill the Boss!", kBossMessageSeconds);
  }
}

void MapSelectionPopup::Reflect(engine::Visitor& v) {
  Super::Reflect(v);
  v.Field("goButton", goButton);
  v.Field("mapImage", mapImage);
  v.Field("shownBossMessage", shownBossMessage);
  v.Field("blockHiding", blockHiding);
}

}  // namespace game

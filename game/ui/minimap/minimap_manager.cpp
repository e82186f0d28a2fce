/*
 * Keeps the minimap's picture, scale and arrow in step with the player. Awake checks the zoom
 * levels and wires the buttons, Start subscribes to map loads, and each load copies the active
 * map's config and sprite. Zoom taps only change zoomSegment; LateUpdate reads it, eases the scale
 * and then moves the picture. After a failed check idle_ stops Start and LateUpdate, and the
 * buttons stay unwired.
 */
#include "game/ui/minimap/minimap_manager.h"

#include <cmath>
#include <string>

#include "engine/core/log.h"
#include "engine/core/reflect.h"
#include "engine/core/time.h"
#include "engine/math/mathf.h"
#include "engine/math/quaternion.h"
#include "game/player/player_accessor.h"
#include "game/player/player_movement.h"
#include "game/ui/minimap/expanded_map_popup.h"
#include "game/ui/minimap/map_picture.h"
#include "game/world/map_manager.h"

namespace game {

void MinimapManager::Awake() {
  Super::Awake();
  if (IsStray()) return;
  // Drops whatever the reflected field held; 0 is a valid index for every list that passes the
  // check below.
  zoomSegment = 0;
  if (const std::string fault = ZoomSegmentsFault(); !fault.empty()) {
    engine::Debug::LogError("MinimapManager on '" + name() + "': " + fault + "; the minimap stays idle");
    idle_ = true;
    return;
  }
  if (zoomInButton) zoomInButton->onClick.Subscribe(this, &MinimapManager::OnTapZoomIn);
  if (zoomOutButton) zoomOutButton->onClick.Subscribe(this, &MinimapManager::OnTapZoomOut);
  if (openButton) openButton->onClick.Subscribe(this, &MinimapManager::OnTapOpen);
}

std::string MinimapManager::ZoomSegmentsFault() const {
  if (zoomSegments.empty()) return "no zoom levels in zoomSegments";
  // The negated comparison also catches NaN, while infinity passes it and needs isfinite. The
  // first bad level is the one reported: {1, 0, 2} names zoomSegments[1].
  for (size_t i = 0; i < zoomSegments.size(); ++i)
    if (!(zoomSegments[i] > 0) || !std::isfinite(zoomSegments[i]))
      return "zoomSegments[" + std::to_string(i) + "] is " + std::to_string(zoomSegments[i]) +
             ", a zoom level must be a positive scale";
  return {};
}

void MinimapManager::Start() {
  if (IsStray() || idle_) return;
  MapManager* maps = MapManager::instance.Get();
  if (!maps) return;
  maps->MapLoadedEvent.Subscribe(this, &MinimapManager::OnMapLoaded);
  // A map loaded before this start step raised its event unheard.
  if (maps->IsAtMap()) OnMapLoaded(maps->GetActiveMap());
}

void MinimapManager::OnDestroy() {
  if (IsStray()) return;
  if (MapManager* maps = MapManager::instance.Get()) maps->MapLoadedEvent.Unsubscribe(this, &MinimapManager::OnMapLoaded);
}

// The map passed in is not used; the config comes from the manager's active MapSO. Without one,
// the previous config and picture stay.
void MinimapManager::OnMapLoaded(MapController*) {
  MapManager* maps = MapManager::instance.Get();
  const MapSO* active = maps ? maps->GetActiveMapSO() : nullptr;
  if (!active) return;
  minimapConfig = active->minimapConfig;
  if (mapImage) mapImage->sprite = minimapConfig.sprite;
}

// Wraps at the end: three levels go 0, 1, 2, 0. The divisor is not zero, as the button is wired
// only after the list was found non-empty.
void MinimapManager::OnTapZoomIn() { zoomSegment = (zoomSegment + 1) % int(zoomSegments.size()); }

void MinimapManager::OnTapZoomOut() {
  const int count = int(zoomSegments.size());
  // count is added first because % keeps the sign of a negative number: from level 0 of 3, -1 % 3
  // would be -1, while (0 - 1 + 3) % 3 gives 2.
  zoomSegment = (zoomSegment - 1 + count) % count;
}

void MinimapManager::OnTapOpen() {
  MapManager* maps = MapManager::instance.Get();
  if (!maps || maps->IsAtBase()) return;
  ExpandedMapPopup* popup = ExpandedMapPopup::instance.Get();
  if (!popup) {
    engine::Debug::LogError("MinimapManager on '" + name() + "': no ExpandedMapPopup in the scene to open");
    return;
  }
  popup->ShowMap(maps->GetActiveMapSO()->minimapConfig);
}

void MinimapManager::LateUpdate() {
  if (idle_ || !mapTransform) return;
  MapManager* maps = MapManager::instance.Get();
  if (!maps || maps->IsAtBase()) return;
  PlayerAccessor* player = PlayerAccessor::instance.Get();
  if (!player || !player->movement) return;

  const float s0 = mapTransform->localScale().x;
  const float z = zoomSegments[size_t(zoomSegment)];
  // Goes a share of the remaining way: a frame of 0.02 s gives 5 * 0.02 = 0.1, so a scale of 1
  // heading for 2 becomes 1.1. The clamp keeps frames longer than 0.2 s from overshooting the
  // level.
  const float s = s0 + (z - s0) * engine::Mathf::Clamp(kZoomRate * engine::Time::deltaTime(), 0.0f, 1.0f);
  mapTransform->SetLocalScale({s, s, s});

  const engine::Rect rect = mapTransform->rect();
  engine::Vector3 offset;
  // Uses the scale just set, so size and position agree within the frame. The offset is negated
  // because the picture moves, not the player: a player 30 units right of the picture's centre
  // shifts the picture 30 to the left.
  if (MapPictureOffset(minimapConfig, player->movement->position, s, {rect.width, rect.height}, offset))
    mapTransform->SetLocalPosition(-offset);

  if (playerIndicator) {
    const engine::Vector3 facing = player->movement->transform()->forward();
    // The heading is measured on the ground around the up axis and applied around the canvas's
    // depth axis, so facing world forward, angle 0, leaves the arrow unturned.
    const float a = engine::Vector3::SignedAngle(engine::Vector3::forward, facing, engine::Vector3::up);
    playerIndicator->SetLocalRotation(engine::Quaternion::AngleAxis(a, {0, 0, -1}));
  }
}

void MinimapManager::Reflect(engine::Visitor& v) {
  Super::Reflect(v);
  v.Field("zoomSegments", zoomSegments);
  v.Field("mapImage", mapImage);
  v.Field("mapTransform", mapTransform);
  v.Field("viewporTransform", viewporTransform);
  v.Field("playerIndicator", playerIndicator);
  v.Field("zoomInButton", zoomInButton);
  v.Field("zoomOutButton", zoomOutButton);
  v.Field("openButton", openButton);
  v.Field("zoomSegment", zoomSegment);
  v.Field("minimapConfig", minimapConfig);
}

}  // namespace game

/*
 * Places its object on a line running back and up from a focus near the player, then turns it to
 * look at that focus. Map events change only the base distance in zoom; LateUpdate adds the
 * torch's share and eases toward the sum.
 */
#include "game/world/camera_player_follower.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/math/quaternion.h"
#include "game/player/player_accessor.h"
#include "game/player/player_movement.h"
#include "game/player/player_point_light.h"
#include "game/world/map_manager.h"

namespace game {

void CameraPlayerFollower::Start() {
  if (MapManager* maps = MapManager::instance.Get()) {
    maps->BaseLoadedEvent.Subscribe(this, &CameraPlayerFollower::OnBaseLoaded);
    maps->MapLoadedEvent.Subscribe(this, &CameraPlayerFollower::OnMapLoaded);
  }
  zoom = baseZoom;
  activeMapZoom.smoothing = 10;
  activeMapZoom.useUnscaledTime = true;
}

void CameraPlayerFollower::OnDestroy() {
  if (MapManager* maps = MapManager::instance.Get()) {
    maps->BaseLoadedEvent.Unsubscribe(this, &CameraPlayerFollower::OnBaseLoaded);
    maps->MapLoadedEvent.Unsubscribe(this, &CameraPlayerFollower::OnMapLoaded);
  }
}

void CameraPlayerFollower::LateUpdate() {
  PlayerAccessor* player = PlayerAccessor::instance.Get();
  const engine::Vector3 up = engine::Vector3::up;
  // Yaw alone gives a level heading, from which the sideways axis and the pitched direction are
  // built.
  const engine::Vector3 heading = engine::Quaternion::AngleAxis(horizontalAngle, up) * engine::Vector3::forward;
  const engine::Vector3 side = engine::Vector3::Cross(heading, up);
  // Pitch raises the camera: at 30 degrees and distance 10 it sits 5 above the focus and about 8.7
  // away on the level.
  const engine::Vector3 back = engine::Quaternion::AngleAxis(verticalAngle, side) * heading;
  const engine::Vector3 playerAt = player && player->movement ? player->movement->position : engine::Vector3::zero;
  const engine::Vector3 focus = playerAt + heading * offset.z + side * offset.x + up * offset.y;

  float torchRange = player && player->pointLight ? player->pointLight->GetRange() : minRange;
  if (!std::isfinite(torchRange)) torchRange = minRange;
  // Only range beyond minRange adds distance. With zoom 12, minRange 5 and multiplier 2, a range
  // of 8 gives 18, and a range of 3 stays at 12.
  activeMapZoom.targetValue = zoom + std::max(0.0f, torchRange - minRange) * zoomRangeMultiplier;
  // A broken distance would put the camera at not-a-number for good: start again from the target.
  if (!std::isfinite(activeMapZoom.currentValue)) activeMapZoom.currentValue = activeMapZoom.targetValue;

  transform()->SetPosition(focus + back * activeMapZoom.currentValue);
  transform()->LookAt(focus);
  // Runs after placement, so a new target first moves the camera on the next frame.
  activeMapZoom.Blend(1.0f);
}

// zoom and activeMapZoom are working state set by Start, the map events and LateUpdate, so they
// are left out.
void CameraPlayerFollower::Reflect(engine::Visitor& v) {
  Super::Reflect(v);
  v.Field("horizontalAngle", horizontalAngle);
  v.Field("verticalAngle", verticalAngle);
  v.Field("offset", offset);
  v.Field("mapZoom", mapZoom);
  v.Field("baseZoom", baseZoom);
  v.Field("zoomRangeMultiplier", zoomRangeMultiplier);
  v.Field("minRange", minRange);
}

}  // namespace game

/*
 * Moves a player marker over a still map picture. ShowMap stores the map's config and opens the
 * popup, and LateUpdate then works from that stored copy, placing the marker wherever
 * MapPictureOffset puts the player.
 */
#include "game/ui/minimap/expanded_map_popup.h"

#include "engine/core/reflect.h"
#include "game/player/player_accessor.h"
#include "game/player/player_movement.h"
#include "game/ui/minimap/map_picture.h"

namespace game {

void ExpandedMapPopup::ShowMap(const MapSO::MinimapConfig& minimapConfig) {
  activeConfig = minimapConfig;
  if (mapImage) mapImage->sprite = activeConfig.sprite;
  ++timesOpened_;
  Show();
}

void ExpandedMapPopup::LateUpdate() {
  // isShown drops as soon as Hide runs, so the marker stops following even if the canvas is still
  // fading.
  if (!isShown || !playerIndicator || !mapTransform) return;
  PlayerAccessor* player = PlayerAccessor::instance.Get();
  if (!player || !player->movement) return;
  const engine::Rect rect = mapTransform->rect();
  engine::Vector3 offset;
  // When no offset can be computed, the marker keeps its last place.
  if (MapPictureOffset(activeConfig, player->movement->position, mapTransform->localScale().x,
                       engine::Vector2(rect.width, rect.height), offset))
    playerIndicator->SetLocalPosition(offset);
}

void ExpandedMapPopup::Reflect(engine::Visitor& v) {
  Super::Reflect(v);
  v.Field("mapImage", mapImage);
  v.Field("playerIndicator", playerIndicator);
  v.Field("mapTransform", mapTransform);
  v.Field("activeConfig", activeConfig);
}

}  // namespace game

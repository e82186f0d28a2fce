/*
 * Adds the world's asset and component types to the engine's type registry in one call. The types
 * are named one by one as template arguments, so a new type is registered here only once it has
 * its own line.
 */
#include "game/world/register_world_types.h"

#include "engine/core/type_info.h"
#include "game/world/ambiance_manager.h"
#include "game/world/camera_manager.h"
#include "game/world/camera_player_follower.h"
#include "game/world/level_shape_controller.h"
#include "game/world/map_controller.h"
#include "game/world/map_manager.h"
#include "game/world/map_so.h"

namespace game {
void RegisterWorldTypes() {
  engine::TypeRegistry::Add<MapSO>();
  engine::TypeRegistry::Add<MapManager>();
  engine::TypeRegistry::Add<MapController>();
  engine::TypeRegistry::Add<LevelShapeController>();
  engine::TypeRegistry::Add<CameraManager>();
  engine::TypeRegistry::Add<CameraPlayerFollower>();
  engine::TypeRegistry::Add<AmbianceManager>();
}
}  // namespace game

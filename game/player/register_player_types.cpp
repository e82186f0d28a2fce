/*
 * Enters ten component classes, from the player's parts to bonfires and collectibles, in the
 * engine's type registry with one call, which RegisterGameTypes makes. Add takes the class itself
 * as its template argument, so a new component needs both its header included above and a line in
 * the list.
 */
#include "game/player/register_player_types.h"

#include "engine/core/type_info.h"
#include "game/player/bonfire_controller.h"
#include "game/player/collectible_controller.h"
#include "game/player/player_accessor.h"
#include "game/player/player_animation_events.h"
#include "game/player/player_animator.h"
#include "game/player/player_bag.h"
#include "game/player/player_movement.h"
#include "game/player/player_orientation.h"
#include "game/player/player_point_light.h"
#include "game/player/player_unit.h"

namespace game {
void RegisterPlayerTypes() {
  engine::TypeRegistry::Add<PlayerAccessor>();
  engine::TypeRegistry::Add<PlayerUnit>();
  engine::TypeRegistry::Add<PlayerMovement>();
  engine::TypeRegistry::Add<PlayerOrientation>();
  engine::TypeRegistry::Add<PlayerAnimator>();
  engine::TypeRegistry::Add<PlayerAnimationEvents>();
  engine::TypeRegistry::Add<PlayerPointLight>();
  engine::TypeRegistry::Add<BonfireController>();
  engine::TypeRegistry::Add<PlayerBag>();
  engine::TypeRegistry::Add<CollectibleController>();
}
}  // namespace game

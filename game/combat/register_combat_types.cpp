/*
 * Puts the fight-related classes into the engine's type registry in one call, taking in enemy
 * classes as well as the player's own.
 */
#include "game/combat/register_combat_types.h"

#include "engine/core/type_info.h"
#include "game/combat/player_attack.h"
#include "game/combat/player_fx.h"
#include "game/combat/player_projectile.h"
#include "game/enemies/charge_special_attack.h"
#include "game/enemies/nightmare_spawn_manager.h"
#include "game/enemies/smart_pooler.h"
#include "game/enemies/spawner.h"
#include "game/enemies/spit_area_special_attack.h"
#include "game/enemies/spit_projectile_special_attack.h"

namespace game {
void RegisterCombatTypes() {
  engine::TypeRegistry::Add<PlayerAttack>();
  engine::TypeRegistry::Add<PlayerProjectile>();
  engine::TypeRegistry::Add<PlayerFX>();
  engine::TypeRegistry::Add<Spawner>();
  engine::TypeRegistry::Add<SmartPooler>();
  engine::TypeRegistry::Add<NightmareSpawnManager>();
  // The special attacks come from the enemies folder but are registered here. Each type is listed
  // by name, so adding another takes its own line and include.
  engine::TypeRegistry::Add<ChargeSpecialAttack>();
  engine::TypeRegistry::Add<SpitAreaSpecialAttack>();
  engine::TypeRegistry::Add<SpitProjectileSpecialAttack>();
}
}  // namespace game

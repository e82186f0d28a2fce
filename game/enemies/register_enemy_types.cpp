/*
 * Adds the enemy module's types to the engine's TypeRegistry, one Add call per type, all from a
 * single function. Add is a template over the type itself, so a new type needs both its header
 * above and a line in the function. The list is not the whole folder: Spawner, SmartPooler and
 * NightmareSpawnManager are not added here, and for brains it names the concrete AggressiveBrain
 * and CowardBrain, not BaseBrain.
 */
#include "game/enemies/register_enemy_types.h"

#include "engine/core/type_info.h"
#include "game/enemies/aggressive_brain.h"
#include "game/enemies/coward_brain.h"
#include "game/enemies/damage_counter_manager.h"
#include "game/enemies/damage_text_poolable.h"
#include "game/enemies/enemy_animation_events.h"
#include "game/enemies/enemy_animator.h"
#include "game/enemies/enemy_area_projectile.h"
#include "game/enemies/enemy_fx.h"
#include "game/enemies/enemy_health_bar.h"
#include "game/enemies/enemy_item_dropper.h"
#include "game/enemies/enemy_movement.h"
#include "game/enemies/enemy_poolable.h"
#include "game/enemies/enemy_projectile.h"
#include "game/enemies/enemy_unit.h"
#include "game/enemies/enemy_update_system.h"
#include "game/enemies/patrol_waypoints.h"
#include "game/enemies/poolable_particle_clearer.h"

namespace game {
void RegisterEnemyTypes() {
  engine::TypeRegistry::Add<EnemyUpdateSystem>();
  engine::TypeRegistry::Add<AggressiveBrain>();
  engine::TypeRegistry::Add<CowardBrain>();
  engine::TypeRegistry::Add<EnemyPoolable>();
  engine::TypeRegistry::Add<EnemyUnit>();
  engine::TypeRegistry::Add<EnemyMovement>();
  engine::TypeRegistry::Add<EnemyAnimator>();
  engine::TypeRegistry::Add<EnemyAnimationEvents>();
  engine::TypeRegistry::Add<EnemyFX>();
  engine::TypeRegistry::Add<EnemyHealthBar>();
  engine::TypeRegistry::Add<EnemyItemDropper>();
  engine::TypeRegistry::Add<EnemyProjectile>();
  engine::TypeRegistry::Add<EnemyAreaProjectile>();
  engine::TypeRegistry::Add<PatrolWaypoints>();
  engine::TypeRegistry::Add<DamageCounterManager>();
  engine::TypeRegistry::Add<DamageTextPoolable>();
  // This type has no include named after it; its declaration arrives through one of the headers
  // above.
  engine::TypeRegistry::Add<DestroyedTextPoolable>();
  engine::TypeRegistry::Add<PoolableParticleClearer>();
}
}  // namespace game

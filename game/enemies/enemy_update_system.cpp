/*
 * Runs the enemy brains together once per frame and answers searches for nearby enemies. Each pass
 * rebuilds the array of brains, then updates them with one shared set of player data. Searches
 * walk the first `cursor` slots, where behaviours and positions belong together by index, and
 * measure distance on the horizontal plane only. They find nothing while the system or the player
 * is absent.
 */
#include "game/enemies/enemy_update_system.h"

#include <limits>

#include "engine/core/time.h"
#include "foundation/utilities/zelto_list_extensions.h"
#include "game/enemies/enemy_poolable.h"
#include "game/player/player_accessor.h"
#include "game/player/player_movement.h"
#include "game/player/player_unit.h"

namespace game {
namespace {
// The live system when a player exists to measure against.
EnemyUpdateSystem* Queryable() {
  EnemyUpdateSystem* system = EnemyUpdateSystem::instance.Get();
  return system && PlayerAccessor::instance ? system : nullptr;
}
}  // namespace

// Calling LocatorBuffer here allocates the shared buffer up front instead of during the first
// search.
EnemyUpdateSystem::EnemyUpdateSystem() : positions(size_t(MAIN_BUFFER_SIZE)) { LocatorBuffer(); }

// One buffer serves all range searches, so the span from one search is overwritten by the next.
// Callers must copy results they want to keep.
std::vector<EnemyPoolable*>& EnemyUpdateSystem::LocatorBuffer() {
  static std::vector<EnemyPoolable*> buffer(size_t(MAIN_BUFFER_SIZE), nullptr);
  return buffer;
}

engine::Routine EnemyUpdateSystem::SystemRoutine() {
  co_await engine::NextFrame{};
  co_await engine::NextFrame{};
  for (;;) {
    RunPass();
    co_await engine::NextFrame{};
  }
}

void EnemyUpdateSystem::RunPass() {
  // Done before the early return, so the array is rebuilt even while there is no player.
  RebuildBehaviourArray();
  PlayerAccessor* player = PlayerAccessor::instance.Get();
  const PlayerMovement* movement = player ? player->movement.Get() : nullptr;
  if (cursor == 0 || !movement) return;
  const PlayerUnit* unit = player->unit.Get();
  BaseBrain::UpdateArgs args;
  // A player without a unit counts as dead.
  args.playerIsDead = !(unit && unit->GetCurrentHealth() > 0);
  args.dt = engine::Time::deltaTime();
  args.playerPos = movement->position;
  UpdateBehaviours(args);
}

EnemyPoolable* EnemyUpdateSystem::LocatorService::LocateClosestEnemy(const engine::Vector3& position,
                                                                     float range) const {
  const EnemyUpdateSystem* system = Queryable();
  if (!system) return nullptr;
  // A range of 5 becomes 25 to compare with squared distances. A negative range means no limit,
  // and 0 finds nothing because the comparison is strict.
  float best = range < 0 ? std::numeric_limits<float>::max() : range * range;
  EnemyPoolable* found = nullptr;
  const int n = system->cursor;
  const engine::Vector3* at = system->positions.data();
  BaseBrain* const* slots = system->behaviours.data();
  for (int i = 0; i < n; ++i) {
    const float dx = at[i].x - position.x, dz = at[i].z - position.z;
    const float d = dx * dx + dz * dz;
    if (!(d < best)) continue;
    const BaseBrain* brain = slots[i];
    if (!brain || !brain->owner) continue;  // destroyed, or torn down since the pass
    found = brain->owner.Get();
    // Lowered only after the owner check; otherwise a dead enemy close by would hide a living one
    // further away.
    best = d;
  }
  return found;
}

std::span<EnemyPoolable* const> EnemyUpdateSystem::LocatorService::LocateClosestEnemiesInRange(
    const engine::Vector3& position, float range, bool sort) const {
  const EnemyUpdateSystem* system = Queryable();
  if (!system) return {};
  std::vector<EnemyPoolable*>& buffer = LocatorBuffer();
  const float limit = range < 0 ? std::numeric_limits<float>::max() : range * range;
  int found = 0;
  for (int i = 0; i < system->cursor; ++i) {
    const engine::Vector3& at = system->positions[size_t(i)];
    const float dx = at.x - position.x, dz = at.z - position.z;
    const BaseBrain* brain = system->behaviours[size_t(i)];
    // Matches are packed from the front, so `found` is both the next free index and the count.
    if (dx * dx + dz * dz < limit && brain && brain->owner) buffer[size_t(found++)] = brain->owner.Get();
  }
  // Only the first `found` entries are sorted, as the rest are leftovers from earlier searches.
  if (sort) zelto::ZeltoListExtensions::SortByDistance(buffer, position, 0, found);
  return {buffer.data(), size_t(found)};
}

// Gives a direct view of the slots without the filtering done by the other searches, so callers
// must check each brain and its owner themselves.
std::span<BaseBrain* const> EnemyUpdateSystem::LocatorService::GetAllEnemies() const {
  const EnemyUpdateSystem* system = Queryable();
  if (!system) return {};
  return {system->behaviours.data(), size_t(system->cursor)};
}

}  // namespace game

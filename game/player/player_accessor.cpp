/*
 * Gathers the player's components once in Awake, so other code reads them through the singleton
 * instead of searching for them. The static queries answer even with no instance: the player then
 * counts as alive and has no attack target.
 */
#include "game/player/player_accessor.h"

#include "engine/core/game_object.h"
#include "game/combat/player_fx.h"
#include "game/player/player_animator.h"
#include "game/player/player_bag.h"
#include "game/player/player_movement.h"
#include "game/player/player_orientation.h"
#include "game/player/player_point_light.h"
#include "game/player/player_unit.h"

namespace game {

void PlayerAccessor::Awake() {
  MonoSingleton::Awake();
  // A stray instance stops before the lookups, so its references stay empty.
  if (IsStray()) return;
  unit = GetComponent<PlayerUnit>();
  movement = GetComponent<PlayerMovement>();
  orientation = GetComponent<PlayerOrientation>();
  animator = GetComponent<PlayerAnimator>();
  pointLight = GetComponent<PlayerPointLight>();
  bag = GetComponent<PlayerBag>();
  fx = GetComponent<PlayerFX>();
}

// Looked up at each call, so an attack component added after Awake is still found.
IPlayerAttackTarget* PlayerAccessor::attack() const { return GetComponent<IPlayerAttackTarget>(); }

bool PlayerAccessor::PlayerIsAlive() {
  PlayerAccessor* player = instance.Get();
  return !player || !player->unit || player->unit->IsAlive();
}

bool PlayerAccessor::TryGetAttackTarget(engine::Vector3& position) {
  PlayerAccessor* player = instance.Get();
  IPlayerAttackTarget* attack = player ? player->attack() : nullptr;
  // On false, position keeps the caller's value.
  if (!attack || !attack->HasTarget()) return false;
  position = attack->TargetPosition();
  return true;
}

}  // namespace game

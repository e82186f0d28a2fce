/*
 * Runs a derived attack's routine inside a guard that keeps the active flag true to the run, and
 * gives the attack access to its enemy through the brain above it. Takeover stops the enemy for
 * the length of a scope and hands it back once, by Release or by its destructor.
 */
#include "game/enemies/base_special_attack.h"

#include "engine/core/game_object.h"
#include "game/enemies/base_brain.h"
#include "game/enemies/enemy_movement.h"
#include "game/enemies/enemy_poolable.h"
#include "game/player/player_accessor.h"
#include "game/player/player_movement.h"

namespace game {

void BaseSpecialAttack::Awake() { brain = GetComponentInParent<BaseBrain>(true); }

void BaseSpecialAttack::Begin() { StartRoutine(Run()); }

engine::Routine BaseSpecialAttack::Run() {
  // Lives in the routine's frame, so its destructor runs however the routine ends. It holds a Ref
  // because the component may be gone by then.
  struct ClearOnExit {
    engine::Ref<BaseSpecialAttack> attack;
    ~ClearOnExit() {
      if (BaseSpecialAttack* a = attack.Get()) a->active = false;
    }
  } clear{this};
  active = true;
  co_await AttackRoutine();
}

EnemyPoolable* BaseSpecialAttack::Owner() const {
  const BaseBrain* b = brain.Get();
  return b ? b->owner.Get() : nullptr;
}

EnemyMovement* BaseSpecialAttack::OwnerMovement() const {
  const EnemyPoolable* owner = Owner();
  return owner ? owner->movement.Get() : nullptr;
}

// The configuration outlives tear-down, so a hit can still be priced after the owner is forgotten:
// damage 10 with multiplier 1.5 gives 15. Without a brain it is 0.
float BaseSpecialAttack::HitDamage(float multiplier) const {
  const BaseBrain* b = brain.Get();
  return multiplier * (b ? b->config.damage : 0.0f);
}

engine::Vector3 BaseSpecialAttack::PlayerPosition() const {
  const PlayerAccessor* player = PlayerAccessor::instance.Get();
  return player && player->movement ? player->movement->position : transform()->position();
}

BaseSpecialAttack::Takeover::Takeover(const BaseSpecialAttack& attack) : movement(attack.OwnerMovement()) {
  if (EnemyMovement* m = movement.Get()) {
    // Read before the stop below; otherwise Release would restore 0 and leave the enemy standing.
    speedMultiplier = m->GetSpeedMultiplier();
    m->SetSpeedMultiplier(0);
    held = true;
  }
}

void BaseSpecialAttack::Takeover::RotationUpdates(bool on) const {
  if (EnemyMovement* m = movement.Get(); m && m->agent) m->agent->SetUpdateRotation(on);
}

void BaseSpecialAttack::Takeover::Release() {
  // Makes a second call harmless, so the destructor can follow an explicit Release without
  // overwriting a multiplier set in between.
  if (!held) return;
  held = false;
  if (EnemyMovement* m = movement.Get()) {
    RotationUpdates(true);
    m->SetSpeedMultiplier(speedMultiplier);
  }
}

void BaseSpecialAttack::Reflect(engine::Visitor& v) {
  Super::Reflect(v);
  v.Field("weight", weight);
}

}  // namespace game

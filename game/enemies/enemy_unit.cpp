/*
 * Applies hits and decides between survival and death. TakeDamage lowers the health first, then
 * raises one of the two events, so listeners such as the health bar read the new value. Errors
 * from listeners are held back until the enemy has been removed and the number shown. Leaving the
 * pool refills the health and enables the collider, without which hits would be ignored.
 */
#include "game/enemies/enemy_unit.h"

#include <cmath>
#include <exception>

#include "engine/core/game_object.h"
#include "game/enemies/combat_tally.h"
#include "game/enemies/damage_counter_manager.h"
#include "game/enemies/enemy_movement.h"
#include "game/enemies/enemy_poolable.h"

namespace game {

void EnemyUnit::Awake() {
  maxHealth = currentHealth = 100;
  cldr = GetComponentInChildren<engine::Collider>(true);
  poolable = GetComponent<EnemyPoolable>();
  if (EnemyPoolable* p = poolable.Get()) p->PoolLeaveEvent.Subscribe(this, &EnemyUnit::OnLeftPool);
}

void EnemyUnit::OnLeftPool(zelto::StandardPoolable*) {
  if (engine::Collider* c = cldr.Get()) c->SetEnabled(true);
  currentHealth = maxHealth;
}

void EnemyUnit::TakeDamage(float damage) {
  // Written as a negation so that a health that is not a number is rejected as well.
  if (!(currentHealth > 0) || !std::isfinite(damage)) return;
  if (const engine::Collider* c = cldr.Get(); c && !c->enabled()) return;
  // A hit of 50 on 30 health reports takenDamage 50 and healthBefore 30, while currentHealth
  // becomes -20.
  const DamageEventArgs args{damage, currentHealth, this};
  currentHealth -= damage;
  // Measured before a death moves the enemy back into its pool.
  const EnemyMovement* movement = poolable && poolable->movement ? poolable->movement.Get() : nullptr;
  const engine::Vector3 at = movement ? movement->currentPos : transform()->position();
  std::exception_ptr failure;
  if (currentHealth > 0) {
    try {
      DamageTakenEvent.Raise(args);
    } catch (...) {
      failure = std::current_exception();
    }
  } else {
    // Counted before the event, so a throwing death handler cannot lose the kill.
    ++CombatTally::Get().enemiesKilled;
    try {
      DeathEvent.Raise(args);
    } catch (...) {
      failure = std::current_exception();
    }
    // A dead enemy never stays in the world.
    if (EnemyPoolable* p = poolable.Get())
      p->Dispose();
    else
      engine::Object::Destroy(gameObject());
  }
  if (DamageCounterManager* numbers = DamageCounterManager::instance.Get())
    numbers->Show(damage, at, 1.0f, engine::Color(0, 0, 0, 0));
  if (failure) std::rethrow_exception(failure);
}

}  // namespace game

#pragma once
// An enemy's health. Every hit goes through TakeDamage: the damage event for a hit it survives,
// the death event and a return to the pool for a killing one, and a damage number either way.
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/physics/collider.h"
#include "foundation/pooling/standard_poolable.h"

namespace game {

class EnemyPoolable;

class EnemyUnit : public engine::Behaviour {
  ENGINE_OBJECT(EnemyUnit, engine::Behaviour)
 public:
  struct DamageEventArgs {
    float takenDamage = 0;  // the hit as passed in, not limited to the remaining health
    float healthBefore = 0;
    EnemyUnit* unit = nullptr;
  };

  engine::Event<DamageEventArgs> DamageTakenEvent;
  engine::Event<DamageEventArgs> DeathEvent;

  float maxHealth = 100;
  float currentHealth = 100;
  engine::Ref<engine::Collider> cldr;  // hits count only while it is enabled
  engine::Ref<EnemyPoolable> poolable;

  // Ignored on a dead enemy, while the collider is disabled, and for a hit that is not a finite
  // number. A killing hit always returns the enemy to its pool, even when a death handler
  // throws; the handler's error then reaches the caller after the number is shown.
  void TakeDamage(float damage);
  void SetMaxHealth(float amount) { maxHealth = currentHealth = amount; }
  [[nodiscard]] float GetMaxHealth() const { return maxHealth; }
  [[nodiscard]] float GetCurrentHealth() const { return currentHealth; }
  [[nodiscard]] bool IsAlive() const { return currentHealth > 0; }

  void Awake() override;

 private:
  void OnLeftPool(zelto::StandardPoolable* self);
};

}  // namespace game

#pragma once
// The player's health. Every hit goes through TakeDamage: armour as a percentage, listeners that
// may change the hit, then the damage and death events. Invincible from creation until the first
// map is loaded.
#include <functional>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/math/color.h"
#include "engine/math/vector3.h"
#include "game/inventory/stat_manager.h"

namespace game {

class PlayerUnit : public engine::Behaviour {
  ENGINE_OBJECT(PlayerUnit, engine::Behaviour)
 public:
  // One record for damage and one for heals, reused on every change: listeners must not keep them.
  class HealthChangeArgs {
   public:
    float previousHealth = 0;
    float healthChange = 0;  // positive for damage and heals alike
    [[nodiscard]] bool WasAlive() const { return previousHealth > 0; }
  };
  using HealthChangeEventDelegate = engine::Event<HealthChangeArgs*>;

  static constexpr float MINIMUM_HEALTH_CHANGE = 0.01f;

  engine::Event<float> CurrentHealthUpdatedEvent;
  HealthChangeEventDelegate AboutToTakeDamageEvent;  // a listener may change healthChange
  HealthChangeEventDelegate DamagedEvent;
  HealthChangeEventDelegate HealedEvent;
  engine::Event<> DeathEvent;

  bool invincible = false;

  // Filled by the feedback layer; an empty hook does nothing.
  std::function<void(float value, const engine::Vector3& position, float size, const engine::Color& color)>
      showDamageNumber;

  // Hits that are not finite numbers are ignored.
  void TakeDamage(float damage);
  // Heals that are not finite numbers are ignored.
  void Heal(float amount);
  // Clamped to 0..max health.
  void SetCurrentHealth(float health);
  [[nodiscard]] float GetMaxHealth() const;
  [[nodiscard]] float GetCurrentHealth() const { return currentHealth; }
  [[nodiscard]] bool IsAlive() const { return currentHealth > 0; }
  void SetInvincible(bool state) { invincible = state; }

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  engine::Routine FillAfterAFrame();
  void OnBaseLoaded();
  void OnMapLoaded(class MapController* map);
  void OnHealthLeveledUp(StatManager::Stat* stat);

  float currentHealth = 0;
  StatManager::Stat* healthStat = nullptr;
  StatManager::Stat* armorStat = nullptr;
  HealthChangeArgs damageArgs;
  HealthChangeArgs healArgs;
};

}  // namespace game

/*
 * Keeps the player's health between 0 and the Health stat. TakeDamage and Heal both end in
 * SetCurrentHealth, which clamps the value and announces it; their own events are raised around
 * that call. The argument objects are members reused by each hit or heal, so a listener that keeps
 * the pointer will see later values. Awake blocks damage, and a map load allows it.
 */
#include "game/player/player_unit.h"

#include <algorithm>
#include <cmath>

#include "engine/math/random.h"
#include "game/analytics/analytics.h"
#include "game/audio/haptic_manager.h"
#include "game/player/player_accessor.h"
#include "game/player/player_movement.h"
#include "game/player/player_stats.h"
#include "game/world/map_manager.h"

namespace game {

void PlayerUnit::Awake() { invincible = true; }

void PlayerUnit::Start() {
  if (MapManager* maps = MapManager::instance.Get()) {
    maps->BaseLoadedEvent.Subscribe(this, &PlayerUnit::OnBaseLoaded);
    maps->MapLoadedEvent.Subscribe(this, &PlayerUnit::OnMapLoaded);
  }
  armorStat = FetchStat(StatManager::StatType::Armor, "PlayerUnit");
  healthStat = FetchStat(StatManager::StatType::Health, "PlayerUnit");
  if (healthStat) healthStat->LeveledUpEvent.Subscribe(this, &PlayerUnit::OnHealthLeveledUp);
  // Waiting a frame lets listeners that subscribe in this frame's Start calls receive the first
  // health update.
  StartRoutine(FillAfterAFrame());
}

void PlayerUnit::OnDestroy() {
  if (MapManager* maps = MapManager::instance.Get()) {
    maps->BaseLoadedEvent.Unsubscribe(this, &PlayerUnit::OnBaseLoaded);
    maps->MapLoadedEvent.Unsubscribe(this, &PlayerUnit::OnMapLoaded);
  }
  if (StatManager::instance && healthStat) healthStat->LeveledUpEvent.Unsubscribe(this, &PlayerUnit::OnHealthLeveledUp);
}

engine::Routine PlayerUnit::FillAfterAFrame() {
  co_await engine::NextFrame{};
  SetCurrentHealth(GetMaxHealth());
}

// Heals exactly the shortfall; going through Heal raises HealedEvent, which lets the animator
// leave the death pose.
void PlayerUnit::OnBaseLoaded() { Heal(GetMaxHealth() - currentHealth); }

void PlayerUnit::OnMapLoaded(MapController*) { invincible = false; }

// Fills health without a HealedEvent, so only CurrentHealthUpdatedEvent is raised.
void PlayerUnit::OnHealthLeveledUp(StatManager::Stat*) { SetCurrentHealth(GetMaxHealth()); }

void PlayerUnit::TakeDamage(float damage) {
  if (invincible || !IsAlive() || !std::isfinite(damage)) return;
  // Armor is a percentage: a hit of 40 against armor 25 becomes 40 * 0.75 = 30.
  const float reduced = damage * (1.0f - StatValue(armorStat) / 100.0f);
  damageArgs.previousHealth = currentHealth;
  damageArgs.healthChange = reduced;
  // Raised before health changes, because listeners may edit healthChange and the edited value is
  // what gets subtracted.
  AboutToTakeDamageEvent.Raise(&damageArgs);
  // A listener's change is held to the same rule as the hit itself.
  if (!std::isfinite(damageArgs.healthChange) || damageArgs.healthChange < MINIMUM_HEALTH_CHANGE) return;
  SetCurrentHealth(currentHealth - damageArgs.healthChange);
  DamagedEvent.Raise(&damageArgs);
  HapticManager::Trigger(partners::HapticPreset::LightImpact);
  // Checked after DamagedEvent, so listeners learn of the lethal hit before the death.
  if (currentHealth <= 0) {
    DeathEvent.Raise();
    GameEvents::LogPlayerDeath();
  }
  if (showDamageNumber) {
    // A random offset of up to 2 units on the ground plane spreads the numbers of successive hits.
    const engine::Vector2 disc = engine::Random::insideUnitCircle() * 2.0f;
    PlayerMovement* movement = PlayerAccessor::instance ? PlayerAccessor::instance->movement.Get() : nullptr;
    const engine::Vector3 at = (movement ? movement->position : transform()->position()) +
                               engine::Vector3(disc.x, 0.0f, disc.y);
    showDamageNumber(reduced, at, 1.25f, engine::Color(1, 0, 0, 1));
  }
}

void PlayerUnit::Heal(float amount) {
  if (!std::isfinite(amount) || amount < MINIMUM_HEALTH_CHANGE) return;
  healArgs.previousHealth = currentHealth;
  // This is the requested amount, before clamping: a heal of 30 at 90 of 100 reports 30 while
  // health rises by 10.
  healArgs.healthChange = amount;
  SetCurrentHealth(currentHealth + amount);
  HealedEvent.Raise(&healArgs);
}

void PlayerUnit::SetCurrentHealth(float health) {
  // The clamp would let a not-a-number through, since its comparisons are all false.
  if (std::isnan(health)) return;
  // The inner max keeps the upper bound at or above 0, as std::clamp requires.
  currentHealth = std::clamp(health, 0.0f, std::max(0.0f, GetMaxHealth()));
  CurrentHealthUpdatedEvent.Raise(currentHealth);
}

float PlayerUnit::GetMaxHealth() const { return StatValue(healthStat); }

}  // namespace game

/*
 * Checks one enemy spawn record and hands its fields to the engine's visitor. Problem goes from
 * the plain numbers to the recipe, its template and the brain, and returns at the first failure,
 * so later tests can rely on earlier ones.
 */
#include "game/enemies/mob_config.h"

#include <cmath>

#include "game/enemies/base_brain.h"
#include "game/enemies/enemy_poolable.h"

namespace game {

std::string MobConfig::Problem() const {
  auto number = [](float v) { return std::to_string(v); };
  // The negated comparison also catches NaN, for which health > 0 is false; isfinite then rejects
  // infinity. A health of -5 gives "health: -5.000000 is not a finite number above 0".
  if (!(health > 0) || !std::isfinite(health)) return "health: " + number(health) + " is not a finite number above 0";
  if (!(damage >= 0) || !std::isfinite(damage)) return "damage: " + number(damage) + " is not a finite number of 0 or more";
  if (!(moveSpeed >= 0) || !std::isfinite(moveSpeed))
    return "moveSpeed: " + number(moveSpeed) + " is not a finite number of 0 or more";
  if (!(attackSpeedMultiplier >= 0) || !std::isfinite(attackSpeedMultiplier))
    return "attackSpeedMultiplier: " + number(attackSpeedMultiplier) + " is not a finite number of 0 or more";
  const zelto::PoolRecipe* recipe = mobRecipe.Get();
  if (!recipe) return "mobRecipe: none";
  const zelto::StandardPoolable* prefab = recipe->poolablePrefab.Get();
  if (!prefab) return "mobRecipe: '" + recipe->DisplayName() + "' has no template";
  // A type derived from EnemyPoolable passes too. Spawner::SpawnEnemy requests the pooled object
  // as an EnemyPoolable, so another root type could not serve.
  if (!prefab->GetType().IsA(EnemyPoolable::StaticType()))
    return "mobRecipe: the template of '" + recipe->DisplayName() + "' is a " + std::string(prefab->GetType().name) +
           ", not an EnemyPoolable";
  if (!brainPrefab) return "brainPrefab: none";
  return {};
}

void MobConfig::Reflect(engine::Visitor& v) {
  v.Field("mobRecipe", mobRecipe);
  v.Field("brainPrefab", brainPrefab);
  v.Field("health", health);
  v.Field("damage", damage);
  v.Field("moveSpeed", moveSpeed);
  v.Field("attackSpeedMultiplier", attackSpeedMultiplier);
  v.Field("droppedItems", droppedItems);
}

}  // namespace game

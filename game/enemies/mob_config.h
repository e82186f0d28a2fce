#pragma once
// What one spawn of an enemy is made of: its pool, its brain, its stats and its drops. Spawners
// and the nightmare manager carry it (Spawner::MobConfig names this record).
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/reflect.h"
#include "foundation/pooling/pool_recipe.h"
#include "game/inventory/item.h"
#include "game/inventory/item_so.h"

namespace game {

class BaseBrain;

struct MobConfig {
  engine::Ref<zelto::PoolRecipe> mobRecipe;  // its template's root is an EnemyPoolable
  engine::Ref<BaseBrain> brainPrefab;
  float health = 0;
  float damage = 0;
  float moveSpeed = 0;
  float attackSpeedMultiplier = 1;
  std::vector<Item<ItemSO>> droppedItems;

  // The first value that would hang or corrupt a spawn, as "field: what is wrong"; empty when the
  // record is sound. Checks health, damage, speeds, the recipe and its template, and the brain.
  [[nodiscard]] std::string Problem() const;

  void Reflect(engine::Visitor& v);
};

}  // namespace game

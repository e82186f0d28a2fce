#pragma once
// Drops the enemy's configured items when it dies: one collectible per entry, each landing at a
// random point within scatterRadius, at height 1. Meat is scaled by the MeatDrop stat.
#include "engine/core/component.h"
#include "foundation/pooling/pool_recipe.h"
#include "game/enemies/enemy_unit.h"
#include "game/inventory/item_so.h"
#include "game/inventory/stat_manager.h"

namespace game {

class EnemyPoolable;

class EnemyItemDropper : public engine::Behaviour {
  ENGINE_OBJECT(EnemyItemDropper, engine::Behaviour)
 public:
  static constexpr float kLandingHeight = 1.0f;

  float scatterRadius = 4;
  engine::Ref<ItemSO> meatItem;
  engine::Ref<zelto::PoolRecipe> collectibleRecipe;  // its template's root is an ICollectible
  engine::Ref<EnemyPoolable> poolable;
  StatManager::Stat* meatDropStat = nullptr;

  // The meat carried for `amount` at a MeatDrop value: the single-precision product, rounded to
  // the nearest whole number, halves to the even one.
  [[nodiscard]] static int ScaledMeat(float meatDrop, int amount);

  void Awake() override;
  void Start() override;
  void Reflect(engine::Visitor& v) override;

 private:
  void OnDeath(EnemyUnit::DamageEventArgs args);
};

}  // namespace game

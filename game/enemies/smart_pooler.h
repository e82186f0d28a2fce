#pragma once
// Makes, once at the start of the game scene, every pool the fighting needs: the player's arrow,
// and for each enemy the maps' spawners and the nightmare manager use, its own pool, its hit and
// death effects and its brain's projectiles. A recipe that already has a pool is skipped; a bad
// recipe is logged and the others are still made.
#include <vector>

#include "engine/core/component.h"
#include "foundation/pooling/pool_recipe.h"
#include "game/enemies/mob_config.h"

namespace game {

class BaseBrain;

class SmartPooler : public engine::Behaviour {
  ENGINE_OBJECT(SmartPooler, engine::Behaviour)
 public:
  // The recipes in the order their pools are made, each once; reports attacks that cannot run.
  [[nodiscard]] static std::vector<zelto::PoolRecipe*> CollectRecipes();

  void Start() override;

 private:
  static void Add(std::vector<zelto::PoolRecipe*>& recipes, zelto::PoolRecipe* recipe);
  // The enemy's pool, its effects and, once per brain, its attacks' projectiles.
  static void AddConfig(std::vector<zelto::PoolRecipe*>& recipes, std::vector<const BaseBrain*>& brains,
                        const MobConfig& config);
};

}  // namespace game

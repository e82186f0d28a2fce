#pragma once
// A special attack carried on an aggressive brain's template: chosen by weight while the enemy
// chases, it runs one routine that takes over the enemy, and is active exactly while it runs.
#include "engine/core/component.h"
#include "engine/core/routine.h"
#include "foundation/pooling/pool_recipe.h"
#include "foundation/random/weighted.h"

namespace game {

class BaseBrain;

class BaseSpecialAttack : public engine::Behaviour, public zelto::IWeighted {
  ENGINE_OBJECT(BaseSpecialAttack, engine::Behaviour)
 public:
  float weight = 1;
  engine::Ref<BaseBrain> brain;  // found in the parents at the creation step
  bool active = false;

  [[nodiscard]] float GetWeight() const override { return weight; }
  [[nodiscard]] bool IsActive() const { return active; }
  // The pool of the projectiles it fires, if any (the pooler makes it).
  [[nodiscard]] virtual zelto::PoolRecipe* PooledRecipe() const { return nullptr; }
  // Runs AttackRoutine on this component. `active` is cleared on every exit: the routine's end,
  // an error inside it, or the attack's object going away.
  void Begin();

  void Awake() override;
  void Reflect(engine::Visitor& v) override;

 protected:
  BaseSpecialAttack() = default;
  virtual engine::Routine AttackRoutine() = 0;

 private:
  engine::Routine Run();
};

}  // namespace game

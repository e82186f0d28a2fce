#pragma once
// A special attack carried on an aggressive brain's template: chosen by weight while the enemy
// chases, it runs one routine that takes over the enemy, and is active exactly while it runs.
#include <string>

#include "engine/core/component.h"
#include "engine/core/routine.h"
#include "foundation/pooling/pool_recipe.h"
#include "foundation/random/weighted.h"

namespace game {

class BaseBrain;
class EnemyMovement;
class EnemyPoolable;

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
  // A setting that would hang the attack, as "field: what is wrong"; empty when sound. The pooler
  // reports it once at the start; such an attack is never chosen.
  [[nodiscard]] virtual std::string Problem() const { return {}; }
  // Runs AttackRoutine on this component. `active` is cleared on every exit: the routine's end,
  // an error inside it, or the attack's object going away.
  void Begin();

  void Awake() override;
  void Reflect(engine::Visitor& v) override;

 protected:
  BaseSpecialAttack() = default;
  virtual engine::Routine AttackRoutine() = 0;

  // Holds the enemy for an attack: remembers its speed multiplier and stops it, and can switch
  // the agent's rotation updates off. Release hands the enemy back (multiplier restored,
  // rotation updates on); leaving the routine any other way (an error, the enemy pooled) does
  // the same.
  class Takeover {
   public:
    explicit Takeover(const BaseSpecialAttack& attack);
    ~Takeover() { Release(); }
    Takeover(const Takeover&) = delete;
    Takeover& operator=(const Takeover&) = delete;
    void RotationUpdates(bool on) const;
    void Release();

   private:
    engine::Ref<EnemyMovement> movement;
    float speedMultiplier = 1;
    bool held = false;
  };

  [[nodiscard]] EnemyPoolable* Owner() const;  // the enemy whose brain carries it; none once torn down
  [[nodiscard]] EnemyMovement* OwnerMovement() const;
  // The damage of one hit: the enemy's configured damage times the attack's multiplier.
  [[nodiscard]] float HitDamage(float multiplier) const;
  // The player's tracked position (the attack's own position when there is no player).
  [[nodiscard]] engine::Vector3 PlayerPosition() const;

 private:
  engine::Routine Run();
};

}  // namespace game

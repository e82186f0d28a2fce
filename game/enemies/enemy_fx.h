#pragma once
// An enemy's looks in a fight: a hit effect and a flash on every material for a hit it survives,
// a death effect for the killing one, and the model growing in over 1 s when it leaves its pool.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/transform.h"
#include "engine/math/vector3.h"
#include "foundation/pooling/pool_recipe.h"
#include "foundation/shaders/zelto_material_overrider.h"
#include "game/enemies/enemy_unit.h"

namespace game {

class EnemyPoolable;

class EnemyFX : public engine::Behaviour {
  ENGINE_OBJECT(EnemyFX, engine::Behaviour)
 public:
  static constexpr float kScaleInSeconds = 1.0f;

  engine::Ref<zelto::PoolRecipe> hitRecipe;
  engine::Ref<zelto::PoolRecipe> deathRecipe;
  engine::Ref<engine::Transform> fxOrigin;  // where effects appear
  engine::Ref<engine::Transform> meshParent;  // the parent of the first skinned mesh renderer
  engine::Vector3 originalScale = engine::Vector3::one;
  engine::Ref<EnemyPoolable> poolable;
  std::vector<engine::Ref<zelto::ZeltoMaterialOverrider>> overriders;

  void Awake() override;
  void Start() override;
  void Reflect(engine::Visitor& v) override;

 private:
  void OnLeftPool(zelto::StandardPoolable*);
  void OnDamageTaken(EnemyUnit::DamageEventArgs args);
  void OnDeath(EnemyUnit::DamageEventArgs args);
  void PlaceEffect(zelto::PoolRecipe* recipe) const;
};

}  // namespace game

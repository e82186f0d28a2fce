#pragma once
// Hands out the floating damage numbers: white ones on enemies, the player's own (red, larger)
// through the player unit's damage-number hook, which it fills while it lives.
#include "engine/math/color.h"
#include "engine/math/vector3.h"
#include "foundation/pooling/pool_recipe.h"
#include "foundation/singletons/mono_singleton.h"

namespace game {

class PlayerUnit;

class DamageCounterManager : public zelto::MonoSingleton<DamageCounterManager> {
  ENGINE_OBJECT(DamageCounterManager, zelto::MonoSingleton<DamageCounterManager>)
 public:
  engine::Ref<zelto::PoolRecipe> textRecipe;
  engine::Ref<zelto::PoolRecipe> destroyedTextRecipe;

  // A label of `number` over `worldPosition` at `size`; a colour of (0, 0, 0, 0) means white.
  void Show(float number, const engine::Vector3& worldPosition, float size, const engine::Color& color);
  // A "DESTROYED" label over `worldPosition`.
  void ShowDestroyed(const engine::Vector3& worldPosition);

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void Reflect(engine::Visitor& v) override;

 private:
  engine::Ref<PlayerUnit> hookedUnit_;
};

}  // namespace game

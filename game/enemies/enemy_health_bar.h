#pragma once
// A billboard health bar over the enemy, hidden until the first hit it survives, then faded in;
// its fill follows the health smoothly.
#include "engine/core/component.h"
#include "engine/render/material_property_block.h"
#include "engine/render/renderer.h"
#include "engine/render/shader.h"
#include "foundation/blending/blendable.h"
#include "foundation/pooling/standard_poolable.h"
#include "game/enemies/enemy_unit.h"

namespace game {

class EnemyHealthBar : public engine::Behaviour {
  ENGINE_OBJECT(EnemyHealthBar, engine::Behaviour)
 public:
  static inline const int alphaId = engine::Shader::PropertyToID("_Alpha");
  static inline const int ratioId = engine::Shader::PropertyToID("_Ratio");
  static constexpr float kFadeInSeconds = 0.5f;

  zelto::BlendableFloat ratio;
  engine::Ref<engine::MeshRenderer> healthBar;
  bool visible = false;
  engine::Ref<EnemyUnit> unit;
  engine::MaterialPropertyBlock mpb;

  void SetHealthBarAlpha(float alpha);

  void Awake() override;
  void LateUpdate() override;
  void Reflect(engine::Visitor& v) override;

 private:
  void OnUnitDamaged(EnemyUnit::DamageEventArgs args);
  void OnLeftPool(zelto::StandardPoolable*);
  [[nodiscard]] float HealthRatio() const;
};

}  // namespace game

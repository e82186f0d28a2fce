/*
 * Shows health through two shader values kept in one property block, alpha and ratio. Hits and
 * pool exits only set the target ratio and the alpha; LateUpdate blends the shown ratio towards
 * that target and turns the bar to the camera.
 */
#include "game/enemies/enemy_health_bar.h"

#include "engine/core/game_object.h"
#include "engine/tween/tween.h"
#include "game/world/camera_manager.h"

namespace game {

void EnemyHealthBar::Awake() {
  healthBar = GetComponentInChildren<engine::MeshRenderer>(true);
  unit = gameObject()->GetComponentInParent<EnemyUnit>(true);
  if (EnemyUnit* u = unit.Get()) {
    u->DamageTakenEvent.Subscribe(this, &EnemyHealthBar::OnUnitDamaged);
    if (auto* poolable = u->GetComponent<zelto::StandardPoolable>())
      poolable->PoolLeaveEvent.Subscribe(this, &EnemyHealthBar::OnLeftPool);
  }
  SetHealthBarAlpha(0);
}

// 30 of 120 health gives 0.25; a missing unit or a maximum of 0 gives 0 instead of a division by
// zero.
float EnemyHealthBar::HealthRatio() const {
  const EnemyUnit* u = unit.Get();
  return u && u->GetMaxHealth() > 0 ? u->GetCurrentHealth() / u->GetMaxHealth() : 0.0f;
}

void EnemyHealthBar::OnLeftPool(zelto::StandardPoolable*) {
  ratio.targetValue = HealthRatio();
  // A fade left from the previous life would otherwise go on raising the alpha after the reset
  // below.
  engine::Tween::Kill(this);
  SetHealthBarAlpha(0);
}

void EnemyHealthBar::OnUnitDamaged(EnemyUnit::DamageEventArgs) {
  // Hits on a bar that already shows leave its fade alone, so rapid hits do not restart it from 0.
  if (!visible) {
    engine::Tween::Kill(this);
    engine::Tween::Value(0.0f, 1.0f, kFadeInSeconds, [this](float a) { SetHealthBarAlpha(a); }).SetTarget(this);
  }
  ratio.targetValue = HealthRatio();
}

void EnemyHealthBar::SetHealthBarAlpha(float alpha) {
  visible = alpha > 0;
  mpb.SetFloat(alphaId, alpha);
  if (engine::MeshRenderer* bar = healthBar.Get()) bar->SetPropertyBlock(mpb);
}

void EnemyHealthBar::LateUpdate() {
  // Facing against the view direction, not towards the camera's position, keeps all bars parallel
  // to the screen.
  if (const engine::Camera* cam = CameraManager::GetMainCamera())
    transform()->SetForward(-cam->transform()->forward());
  ratio.Blend(1.0f);
  mpb.SetFloat(ratioId, ratio.currentValue);
  if (engine::MeshRenderer* bar = healthBar.Get()) bar->SetPropertyBlock(mpb);
}

void EnemyHealthBar::Reflect(engine::Visitor& v) {
  Super::Reflect(v);
  v.Field("ratio", ratio);
}

}  // namespace game

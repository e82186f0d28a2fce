/*
 * Turns pool and health events into visuals. Awake gathers the mesh, its scale and the material
 * overriders and listens for the enemy leaving its pool; Start hooks the unit's damage and death
 * events. From then on the handlers do the work, and hit and death effects are themselves pooled
 * objects placed at fxOrigin.
 */
#include "game/enemies/enemy_fx.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/tween/tween.h"
#include "foundation/pooling/pooling_manager.h"
#include "game/enemies/enemy_poolable.h"

namespace game {

void EnemyFX::Awake() {
  poolable = GetComponent<EnemyPoolable>();
  if (const auto* skinned = GetComponentInChildren<engine::SkinnedMeshRenderer>(true))
    meshParent = skinned->transform()->parent();
  // Taken before the first grow-in sets the scale to zero; read later, it could capture a
  // half-grown size and make that the target for good.
  if (engine::Transform* mesh = meshParent.Get()) originalScale = mesh->localScale();
  std::vector<zelto::ZeltoMaterialOverrider*> found;
  gameObject()->GetComponentsInChildren(found, true);
  overriders.assign(found.begin(), found.end());
  if (!fxOrigin) fxOrigin = transform();
  if (EnemyPoolable* p = poolable.Get()) p->PoolLeaveEvent.Subscribe(this, &EnemyFX::OnLeftPool);
}

void EnemyFX::Start() {
  if (EnemyUnit* unit = GetComponent<EnemyUnit>()) {
    unit->DamageTakenEvent.Subscribe(this, &EnemyFX::OnDamageTaken);
    unit->DeathEvent.Subscribe(this, &EnemyFX::OnDeath);
  }
}

void EnemyFX::OnLeftPool(zelto::StandardPoolable*) {
  engine::Transform* mesh = meshParent.Get();
  if (!mesh) return;
  // An enemy reused within the 1 s grow-in may still have a tween running, which would compete
  // with the new one for the same scale.
  engine::Tween::Kill(mesh);
  mesh->SetLocalScale(engine::Vector3::zero);
  engine::Tween::Scale(mesh, originalScale, kScaleInSeconds);
}

// Does nothing without a recipe or a pooling manager, so an enemy may leave either recipe unset.
// The effect takes the origin's local scale, not its world scale.
void EnemyFX::PlaceEffect(zelto::PoolRecipe* recipe) const {
  zelto::PoolingManager* pools = zelto::PoolingManager::instance.Get();
  if (!recipe || !pools) return;
  const engine::Transform* origin = fxOrigin ? fxOrigin.Get() : transform();
  pools->Request(recipe, [origin](zelto::StandardPoolable* effect) {
    effect->transform()->SetPosition(origin->position());
    effect->transform()->SetLocalScale(origin->localScale());
  });
}

void EnemyFX::OnDamageTaken(EnemyUnit::DamageEventArgs) {
  PlaceEffect(hitRecipe.Get());
  for (auto& overrider : overriders)
    if (zelto::ZeltoMaterialOverrider* o = overrider.Get()) o->TriggerPulse(2, 0.05f);
}

void EnemyFX::OnDeath(EnemyUnit::DamageEventArgs) { PlaceEffect(deathRecipe.Get()); }

void EnemyFX::Reflect(engine::Visitor& v) {
  Super::Reflect(v);
  v.Field("hitRecipe", hitRecipe);
  v.Field("deathRecipe", deathRecipe);
  v.Field("fxOrigin", fxOrigin);
}

}  // namespace game

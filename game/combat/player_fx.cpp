/*
 * Collects the material overriders in Awake, then subscribes in Start to the shot and damage
 * events of components on the same object. Each missing part is skipped on its own, so a player
 * without a hit effect still flashes.
 */
#include "game/combat/player_fx.h"

#include "engine/core/game_object.h"
#include "game/combat/player_attack.h"

namespace game {

void PlayerFX::Awake() {
  std::vector<zelto::ZeltoMaterialOverrider*> found;
  gameObject()->GetComponentsInChildren(found, true);
  // The raw pointers become engine references here, and OnDamaged tests each one again before use.
  overriders.assign(found.begin(), found.end());
}

void PlayerFX::Start() {
  if (PlayerAttack* attack = GetComponent<PlayerAttack>()) attack->ShotEvent.Subscribe(this, &PlayerFX::OnShot);
  if (PlayerUnit* unit = GetComponent<PlayerUnit>()) unit->DamagedEvent.Subscribe(this, &PlayerFX::OnDamaged);
}

void PlayerFX::OnShot() {
  if (engine::ParticleSystem* fx = shootFX.Get()) fx->Play(true);
}

void PlayerFX::OnDamaged(PlayerUnit::HealthChangeArgs*) {
  if (engine::ParticleSystem* fx = hitFX.Get()) fx->Play(true);
  for (auto& overrider : overriders)
    if (zelto::ZeltoMaterialOverrider* o = overrider.Get()) o->TriggerPulse(2, 0.05f);
}

void PlayerFX::Reflect(engine::Visitor& v) {
  Super::Reflect(v);
  v.Field("shootFX", shootFX);
  v.Field("hitFX", hitFX);
}

}  // namespace game

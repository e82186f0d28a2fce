#pragma once
// The player's looks in a fight: the shot effect at each arrow, and the hit effect with a flash on
// every material overrider (inactive ones included) when the player is damaged.
#include <vector>

#include "engine/core/component.h"
#include "engine/particles/particle_system.h"
#include "foundation/shaders/zelto_material_overrider.h"
#include "game/player/player_unit.h"

namespace game {

class PlayerAttack;

class PlayerFX : public engine::Behaviour {
  ENGINE_OBJECT(PlayerFX, engine::Behaviour)
 public:
  engine::Ref<engine::ParticleSystem> shootFX;
  engine::Ref<engine::ParticleSystem> hitFX;
  std::vector<engine::Ref<zelto::ZeltoMaterialOverrider>> overriders;

  void Awake() override;
  void Start() override;
  void Reflect(engine::Visitor& v) override;

 private:
  void OnShot();
  void OnDamaged(PlayerUnit::HealthChangeArgs* args);
};

}  // namespace game

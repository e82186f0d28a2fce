#pragma once
// A lobbed enemy shot: flies an arc from where it was placed to its target in travelDuration,
// hits the player within `area` (in 3D) once on landing, plays its impact and stays 2 s more.
#include "engine/core/game_object.h"
#include "engine/math/vector3.h"
#include "engine/particles/particle_system.h"
#include "foundation/pooling/standard_poolable.h"

namespace game {

class EnemyAreaProjectile : public zelto::StandardPoolable {
  ENGINE_OBJECT(EnemyAreaProjectile, zelto::StandardPoolable)
 public:
  static constexpr float kLingerSeconds = 2.0f;

  EnemyAreaProjectile() = default;

  float travelDuration = 0;
  float travelHeight = 0;
  engine::Ref<engine::ParticleSystem> impactFX;
  engine::Ref<engine::GameObject> shadowMesh;  // the landing marker
  bool damaged = false;
  float elapsed = 0;
  float damage = 0;
  float area = 0;
  engine::Vector3 target;
  engine::Vector3 startPos;

  void Initialize(const engine::Vector3& landingPoint, float hitDamage, float damageArea);

  void Update() override;
  void Reflect(engine::Visitor& v) override;
};

}  // namespace game

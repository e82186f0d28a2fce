#pragma once
// A straight enemy shot: flies along its direction, hits the player within damageRange on the
// horizontal plane, and ends at its lifetime. It does not collide with the level.
#include "engine/gizmos/gizmos.h"
#include "engine/math/vector3.h"
#include "foundation/pooling/standard_poolable.h"

namespace game {

class EnemyProjectile : public zelto::StandardPoolable, public engine::IDrawGizmos {
  ENGINE_OBJECT(EnemyProjectile, zelto::StandardPoolable)
 public:
  EnemyProjectile() = default;

  float speed = 0;
  float lifetime = 0;
  float damageRange = 0;
  engine::Vector3 direction;
  float damage = 0;
  float disposeTimestamp = 0;  // game time

  void Initialize(const engine::Vector3& flightDirection, float hitDamage);

  void Update() override;
  void OnDrawGizmos() override;
  void Reflect(engine::Visitor& v) override;
};

}  // namespace game

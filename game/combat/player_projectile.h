#pragma once
// The player's arrow: flies horizontally toward its target's current position (straight on once
// the target is dead or gone back to its pool), damages the first enemy it touches and ends at
// its lifetime without a hit.
#include <cstdint>

#include "engine/core/transform.h"
#include "engine/math/vector3.h"
#include "engine/physics/collider.h"
#include "foundation/pooling/standard_poolable.h"

namespace game {

class EnemyPoolable;

class PlayerProjectile : public zelto::StandardPoolable {
  ENGINE_OBJECT(PlayerProjectile, zelto::StandardPoolable)
 public:
  PlayerProjectile() = default;

  float speed = 0;
  float lifetime = 0;
  float damage = 0;
  float destroyTimestamp = 0;  // game time
  engine::Ref<EnemyPoolable> target;

  void Initialize(const engine::Vector3& position, EnemyPoolable* aimAt, float hitDamage);
  // Toward the live target on the horizontal plane (zero when on top of it), else straight on.
  [[nodiscard]] engine::Vector3 GetDirection() const;

  void Update() override;
  void OnTriggerEnter(engine::Collider* other) override;
  void Reflect(engine::Visitor& v) override;

 private:
  [[nodiscard]] bool TargetAlive() const;
  std::uint32_t targetLife = 0;  // the life of the target it was fired at
};

}  // namespace game

/*
 * Initialize arms an arrow with its target, damage and expiry time, then Update steers and moves
 * it each frame until it touches an enemy or its time runs out; both ends go through Dispose.
 * Arrows are pooled, so Initialize has to run for each shot, or the last shot's target and expiry
 * would remain.
 */
#include "game/combat/player_projectile.h"

#include "engine/core/time.h"
#include "foundation/utilities/zelto_misc_extensions.h"
#include "game/enemies/enemy_movement.h"
#include "game/enemies/enemy_poolable.h"
#include "game/enemies/enemy_unit.h"

namespace game {

void PlayerProjectile::Initialize(const engine::Vector3& position, EnemyPoolable* aimAt, float hitDamage) {
  target = aimAt;
  // Remembers which life of the pooled enemy was aimed at. If the number has changed, TargetAlive
  // is false even though the reference still points to an object.
  targetLife = aimAt ? aimAt->life : 0;
  damage = hitDamage;
  destroyTimestamp = engine::Time::time() + lifetime;
  transform()->SetPosition(position);
  // Has to follow SetPosition, because the direction is measured from the arrow's own position.
  const engine::Vector3 dir = GetDirection();
  if (dir.SqrMagnitude() > 0) transform()->SetRotation(engine::Quaternion::LookRotation(dir, engine::Vector3::up));
}

bool PlayerProjectile::TargetAlive() const {
  const EnemyPoolable* enemy = target.Get();
  return enemy && !enemy->insidePool && enemy->life == targetLife && enemy->unit && enemy->unit->IsAlive();
}

engine::Vector3 PlayerProjectile::GetDirection() const {
  if (!TargetAlive()) return transform()->forward();
  const EnemyPoolable* enemy = target.Get();
  const engine::Vector3 at = enemy->movement ? enemy->movement->currentPos : enemy->transform()->position();
  engine::Vector3 to = at - transform()->position();
  // Height is dropped before the length is taken: an offset of (3, 2, 4) becomes (3, 0, 4), length
  // 5, and gives (0.6, 0, 0.8).
  to.y = 0;
  const float length = to.Magnitude();
  return length > 1e-5f ? to / length : engine::Vector3::zero;
}

void PlayerProjectile::Update() {
  if (destroyTimestamp < engine::Time::time()) {
    Dispose();
    return;
  }
  if (target && !TargetAlive()) target = nullptr;  // flies straight on from here
  const engine::Vector3 dir = GetDirection();
  transform()->SetPosition(transform()->position() + dir * (speed * engine::Time::deltaTime()));
  // A zero direction has no rotation to look along, so the arrow keeps its last one.
  if (dir.SqrMagnitude() > 0) transform()->SetRotation(engine::Quaternion::LookRotation(dir, engine::Vector3::up));
}

void PlayerProjectile::OnTriggerEnter(engine::Collider* other) {
  // Ignores a touch reported after the arrow went back to its pool, so it can't do damage again.
  if (insidePool) return;
  EnemyUnit* unit = nullptr;
  if (!zelto::ZeltoMiscExtensions::TryGetRigidbodyComponent(other, unit)) return;
  Dispose();  // first, so a throwing death handler cannot keep the arrow flying
  unit->TakeDamage(damage);
}

void PlayerProjectile::Reflect(engine::Visitor& v) {
  Super::Reflect(v);
  v.Field("speed", speed);
  v.Field("lifetime", lifetime);
}

}  // namespace game

#include "game/enemies/enemy_projectile.h"

#include "engine/core/time.h"
#include "game/player/player_accessor.h"
#include "game/player/player_movement.h"
#include "game/player/player_unit.h"

namespace game {

void EnemyProjectile::Initialize(const engine::Vector3& flightDirection, float hitDamage) {
  direction = flightDirection;
  damage = hitDamage;
  disposeTimestamp = engine::Time::time() + lifetime;
}

void EnemyProjectile::Update() {
  // An expired shot ends without a hit, even on a player standing on it.
  if (disposeTimestamp < engine::Time::time()) {
    Dispose();
    return;
  }
  PlayerAccessor* player = PlayerAccessor::instance.Get();
  PlayerUnit* unit = player ? player->unit.Get() : nullptr;
  if (player && player->movement && unit && unit->IsAlive()) {
    const engine::Vector3 to = player->movement->position - transform()->position();
    if (to.x * to.x + to.z * to.z < damageRange * damageRange) {
      Dispose();  // first, so a throwing hit handler cannot keep the shot flying
      unit->TakeDamage(damage);
      return;
    }
  }
  transform()->SetPosition(transform()->position() + direction * (speed * engine::Time::deltaTime()));
}

void EnemyProjectile::Reflect(engine::Visitor& v) {
  Super::Reflect(v);
  v.Field("speed", speed);
  v.Field("lifetime", lifetime);
  v.Field("damageRange", damageRange);
}

void EnemyProjectile::OnDrawGizmos() {
  engine::Gizmos::color = {1, 0, 0, 1};
  engine::Gizmos::DrawWireSphere(transform()->position(), damageRange);
}

}  // namespace game

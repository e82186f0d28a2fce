/*
 * Flies the shot by recomputing its place from elapsed time every frame, so no velocity is kept.
 * Initialize takes the arc's start from the current transform, so the shot must be positioned
 * before that call. Update then goes through flight, a single landing step and a linger before it
 * disposes the shot.
 */
#include "game/enemies/enemy_area_projectile.h"

#include <algorithm>

#include "engine/core/time.h"
#include "foundation/utilities/zelto_utilities.h"
#include "game/player/player_accessor.h"
#include "game/player/player_movement.h"
#include "game/player/player_unit.h"

namespace game {

void EnemyAreaProjectile::Initialize(const engine::Vector3& landingPoint, float hitDamage, float damageArea) {
  target = landingPoint;
  damage = hitDamage;
  area = damageArea;
  elapsed = 0;
  startPos = transform()->position();
  damaged = false;
  if (engine::GameObject* shadow = shadowMesh.Get()) shadow->SetActive(true);
}

void EnemyAreaProjectile::Update() {
  if (elapsed > travelDuration + kLingerSeconds) {
    Dispose();
    return;
  }
  elapsed += engine::Time::deltaTime();
  // A travel time of 0 lands at once instead of dividing by zero.
  const float t = travelDuration > 0 ? std::clamp(elapsed / travelDuration, 0.0f, 1.0f) : 1.0f;
  transform()->SetPosition(zelto::ZeltoUtilities::ParabolicLerp(startPos, target, travelHeight, t));
  // With travelDuration 1.5, a frame reaching 1.52 lands the shot, and the first frame that begins
  // above 3.5 disposes it.
  if (damaged || !(elapsed > travelDuration)) return;
  // Set before TakeDamage, so a throwing handler cannot cause a second hit on the next frame.
  damaged = true;
  if (engine::ParticleSystem* fx = impactFX.Get()) fx->Play(true);
  if (engine::GameObject* shadow = shadowMesh.Get()) shadow->SetActive(false);
  PlayerAccessor* player = PlayerAccessor::instance.Get();
  PlayerUnit* unit = player ? player->unit.Get() : nullptr;
  // Squared lengths are compared: an area of 3 hits below 9, and exactly 9 misses.
  if (player && player->movement && unit &&
      (transform()->position() - player->movement->position).SqrMagnitude() < area * area)
    unit->TakeDamage(damage);
}

void EnemyAreaProjectile::Reflect(engine::Visitor& v) {
  Super::Reflect(v);
  v.Field("travelDuration", travelDuration);
  v.Field("travelHeight", travelHeight);
  v.Field("impactFX", impactFX);
  v.Field("shadowMesh", shadowMesh);
}

}  // namespace game

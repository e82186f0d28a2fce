#include "game/player/player_orientation.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "game/player/player_accessor.h"
#include "game/player/player_movement.h"
#include "game/world/map_manager.h"

namespace game {
namespace {

bool Usable(const engine::Vector3& v) {
  return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z) && v.Magnitude() > 1e-5f;
}

}  // namespace

void PlayerOrientation::Awake() {
  rb = GetComponent<engine::Rigidbody>();
  forward.currentValue = forward.targetValue = transform()->forward();
}

void PlayerOrientation::Start() {
  if (MapManager* maps = MapManager::instance.Get()) maps->MapLoadedEvent.Subscribe(this, &PlayerOrientation::OnMapLoaded);
}

void PlayerOrientation::OnDestroy() {
  if (MapManager* maps = MapManager::instance.Get())
    maps->MapLoadedEvent.Unsubscribe(this, &PlayerOrientation::OnMapLoaded);
}

void PlayerOrientation::OnMapLoaded(MapController* map) {
  if (map && map->playerAnchor) forward.currentValue = forward.targetValue = map->playerAnchor->forward();
}

void PlayerOrientation::LateUpdate() {
  PlayerAccessor* player = PlayerAccessor::instance.Get();
  PlayerMovement* movement = player ? player->movement.Get() : nullptr;
  if (PlayerAccessor::PlayerIsAlive() && movement) {
    engine::Vector3 target;
    if (PlayerAccessor::TryGetAttackTarget(target)) {
      engine::Vector3 toward = target - movement->position;
      toward.y = 0;
      // A target right on the player gives no direction: keep facing as before.
      if (toward.Magnitude() > 1e-5f) forward.targetValue = toward.Normalized();
    } else if (movement->displacementMag > 0.1f * engine::Time::deltaTime()) {
      forward.targetValue = movement->direction;
    }
  }
  forward.Blend(1.0f);
  if (!Usable(forward.currentValue)) forward.currentValue = forward.targetValue;
}

void PlayerOrientation::FixedUpdate() {
  // A zero or broken facing would give a not-a-number rotation; the body keeps its rotation.
  if (!rb || !Usable(forward.currentValue)) return;
  const engine::Quaternion facing = engine::Quaternion::LookRotation(forward.currentValue, engine::Vector3::up);
  // Setting the rotation teleports the body, which drops its interpolated pose for that step:
  // only turn when there is a turn to make, so a straight walk stays smooth.
  if (engine::Quaternion::Angle(rb->rotation(), facing) > 0.01f) rb->SetRotation(facing);
}

void PlayerOrientation::Reflect(engine::Visitor& v) {
  Super::Reflect(v);
  v.Field("forward", forward);
}

}  // namespace game

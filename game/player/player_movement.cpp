/*
 * Drives the player's body and measures how far it really went. LateUpdate blends toward a
 * velocity taken from the joystick, FixedUpdate puts that velocity on the body, and Update samples
 * the step since the last frame. Walking state comes from the measured step and not from the
 * input, so a player pushing against a wall reads as still.
 */
#include "game/player/player_movement.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/physics/physics.h"
#include "game/input/joystick_manager.h"
#include "game/player/player_accessor.h"
#include "game/player/player_stats.h"
#include "game/world/camera_manager.h"
#include "game/world/map_manager.h"

namespace game {

void PlayerMovement::Awake() {
  rb = GetComponent<engine::Rigidbody>();
  position = transform()->position();
  direction = engine::Vector3::forward;
  displacement = engine::Vector3::zero;
  displacementMag = 0;
}

void PlayerMovement::Start() {
  if (MapManager* maps = MapManager::instance.Get()) {
    maps->MapLoadedEvent.Subscribe(this, &PlayerMovement::OnMapLoaded);
    maps->BaseLoadedEvent.Subscribe(this, &PlayerMovement::OnBaseLoaded);
  }
  speedStat = FetchStat(StatManager::StatType::Speed, "PlayerMovement");
}

void PlayerMovement::OnDestroy() {
  if (MapManager* maps = MapManager::instance.Get()) {
    maps->MapLoadedEvent.Unsubscribe(this, &PlayerMovement::OnMapLoaded);
    maps->BaseLoadedEvent.Unsubscribe(this, &PlayerMovement::OnBaseLoaded);
  }
}

void PlayerMovement::OnMapLoaded(MapController* map) {
  if (map && map->playerAnchor) Warp(map->playerAnchor->position());
  else engine::Debug::LogError("PlayerMovement: the loaded map has no playerAnchor; the player stays");
}

void PlayerMovement::OnBaseLoaded() {
  MapManager* maps = MapManager::instance.Get();
  if (maps && maps->basePlayerAnchor) Warp(maps->basePlayerAnchor->position());
  else engine::Debug::LogError("PlayerMovement: the MapManager has no basePlayerAnchor; the player stays");
}

void PlayerMovement::Warp(const engine::Vector3& to) {
  // Body, transform and sampled position must move together: with a stale position the next Update
  // would count the whole jump as walking, and the torch would pay for it in fuel.
  if (rb) rb->SetPosition(to);
  transform()->SetPosition(to);
  position = to;
  displacement = engine::Vector3::zero;
  displacementMag = 0;
}

// The limit is a speed of 0.1 units per second written as a distance: at a frame time of 0.02 s it
// is 0.002.
bool PlayerMovement::IsMoving() const { return displacementMag > 0.1f * engine::Time::deltaTime(); }

bool PlayerMovement::InsideRange(const engine::Vector3& at, float range, bool discardVertical) {
  PlayerAccessor* player = PlayerAccessor::instance.Get();
  if (!player || !player->movement) return false;
  engine::Vector3 d = at - player->movement->position;
  if (discardVertical) d.y = 0;
  // The comparison is strict: an offset of 3 and 4 with range 5 gives 25 < 25, so a point exactly
  // at the range is outside.
  return d.SqrMagnitude() < range * range;
}

void PlayerMovement::Update() {
  const engine::Vector3 now = transform()->position();
  displacement = engine::Vector3(now.x - position.x, 0.0f, now.z - position.z);
  displacementMag = displacement.Magnitude();
  // Being strict, this also keeps a zero length out of the division when delta time is 0.
  if (displacementMag > 0.1f * engine::Time::deltaTime()) {
    direction = displacement / displacementMag;
  } else {
    // Only the magnitude and direction are cleared; displacement keeps the tiny step.
    displacementMag = 0;
    direction = engine::Vector3::zero;
  }
  position = now;
}

void PlayerMovement::LateUpdate() {
  engine::Vector3 target = engine::Vector3::zero;
  // For a dead player the target stays zero, so the velocity blends toward a halt.
  if (PlayerAccessor::PlayerIsAlive()) {
    JoystickManager* joystick = JoystickManager::instance.Get();
    const engine::Vector2 input = joystick ? joystick->screenDelta : engine::Vector2();
    CameraManager* cameras = CameraManager::instance.Get();
    // Without a camera manager the stick's x and y map straight to world x and z.
    const engine::Vector3 walk =
        cameras ? cameras->ConvertToCameraRelativeInput(input) : engine::Vector3(input.x, 0.0f, input.y);
    target = walk * StatValue(speedStat);
  }
  velocity.targetValue = target;
  velocity.Blend(1.0f);
}

void PlayerMovement::FixedUpdate() {
  if (!rb || rb->isKinematic()) return;
  // This overwrites the body's velocity at each physics step, so gravity is added as a fixed
  // velocity; without it the overwrite would keep cancelling the fall.
  rb->SetVelocity(velocity.currentValue + engine::Physics::gravity());
}

void PlayerMovement::Reflect(engine::Visitor& v) {
  Super::Reflect(v);
  v.Field("velocity", velocity);
}

}  // namespace game

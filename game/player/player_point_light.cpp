/*
 * Spends torch fuel on the distance PlayerMovement measured and turns what is left into a light
 * radius. The trigger callbacks keep a list of overlapped bonfire colliders, and LateUpdate prunes
 * it, refills from it, takes off the frame's step and then scales lightHolder by the blended
 * radius. A map load fills the fuel and shows the holder; a base load clears the list and the fuel
 * and hides it.
 */
#include "game/player/player_point_light.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/physics/rigidbody.h"
#include "game/player/bonfire_controller.h"
#include "game/player/player_accessor.h"
#include "game/player/player_movement.h"
#include "game/player/player_stats.h"
#include "game/world/map_manager.h"

namespace game {
namespace {

bool IsBonfire(const engine::Collider* collider) {
  // The controller is sought on the attached body, so a collider without a body is never a
  // bonfire.
  engine::Rigidbody* body = collider ? collider->attachedRigidbody() : nullptr;
  return body && body->GetComponent<BonfireController>();
}

}  // namespace

void PlayerPointLight::Awake() {
  range.currentValue = range.targetValue = 0;
  // Reflect does not list range, so its settings are made here.
  range.smoothing = 15;
  range.useUnscaledTime = false;
}

void PlayerPointLight::Start() {
  if (MapManager* maps = MapManager::instance.Get()) {
    maps->BaseLoadedEvent.Subscribe(this, &PlayerPointLight::OnBaseLoaded);
    maps->MapLoadedEvent.Subscribe(this, &PlayerPointLight::OnMapLoaded);
  }
  maxRangeStat = FetchStat(StatManager::StatType::LightMaxRange, "PlayerPointLight");
  lifetimeStat = FetchStat(StatManager::StatType::LightLifetime, "PlayerPointLight");
  // Start in the base state: no fuel and the holder hidden until a map loads.
  OnBaseLoaded();
}

void PlayerPointLight::OnDestroy() {
  if (MapManager* maps = MapManager::instance.Get()) {
    maps->BaseLoadedEvent.Unsubscribe(this, &PlayerPointLight::OnBaseLoaded);
    maps->MapLoadedEvent.Unsubscribe(this, &PlayerPointLight::OnMapLoaded);
  }
}

float PlayerPointLight::FullFuel() const { return StatValue(lifetimeStat); }

float PlayerPointLight::GetRemainingRatio() const {
  const float full = FullFuel();
  // LateUpdate subtracts without a floor, so the remaining distance can be negative; the clamp
  // turns that into 0.
  return full > 0 ? std::clamp(remainingDistance / full, 0.0f, 1.0f) : 0.0f;
}

void PlayerPointLight::OnBaseLoaded() {
  // The map's bonfires linger a second after tear-down; their refill must not follow the player home.
  bonfires.clear();
  insideBonfire = false;
  remainingDistance = 0;
  if (lightHolder) lightHolder->gameObject()->SetActive(false);
}

void PlayerPointLight::OnMapLoaded(MapController*) {
  remainingDistance = FullFuel();
  if (lightHolder) lightHolder->gameObject()->SetActive(true);
}

void PlayerPointLight::RefreshInside() {
  // An entry whose collider is gone reads as empty; dropping it ends the refill even when no exit
  // call came.
  std::erase_if(bonfires, [](const engine::Ref<engine::Collider>& c) { return !c; });
  insideBonfire = !bonfires.empty();
}

void PlayerPointLight::OnTriggerEnter(engine::Collider* other) {
  if (!IsBonfire(other)) return;
  // With two overlapping bonfires the list holds two entries, so leaving one still counts as
  // inside.
  bonfires.emplace_back(other);
  insideBonfire = true;
  remainingDistance = FullFuel();
  EnteredBonfireEvent.Raise();
}

void PlayerPointLight::OnTriggerExit(engine::Collider* other) {
  // The list itself decides here, so the exit of a collider that was never added erases nothing.
  auto it = std::find(bonfires.begin(), bonfires.end(), engine::Ref<engine::Collider>(other));
  if (it != bonfires.end()) bonfires.erase(it);
  RefreshInside();
}

void PlayerPointLight::LateUpdate() {
  RefreshInside();
  const float full = FullFuel();
  // The refill comes before the step is taken off, so a player walking inside a bonfire sits one
  // frame's step below full.
  if (insideBonfire) remainingDistance = full;
  PlayerAccessor* player = PlayerAccessor::instance.Get();
  if (player && player->movement) remainingDistance -= player->movement->displacementMag;
  // A full fuel of 0 would divide into not-a-number: the torch then burns at its minimum.
  const float t = full > 0 ? std::clamp(remainingDistance / full, 0.0f, 1.0f) : 0.0f;
  // With a minimum of 2, a stat of 10 and half the fuel this is 2 + (10 - 2) * 0.5 = 6. A missing
  // stat falls back to the minimum, which makes the radius constant.
  range.targetValue = minimumRange + (StatValue(maxRangeStat, minimumRange) - minimumRange) * t;
  range.Blend(1.0f);
  // A radius of 6 gives a scale of 2 * 6 + 2 = 14.
  if (lightHolder) lightHolder->SetLocalScale(engine::Vector3::one * (2.0f * range.currentValue + 2.0f));
}

void PlayerPointLight::Reflect(engine::Visitor& v) {
  Super::Reflect(v);
  v.Field("minimumRange", minimumRange);
  v.Field("lightHolder", lightHolder);
}

}  // namespace game

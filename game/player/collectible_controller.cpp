/*
 * Moves a dropped pickup through a hop, a rest and a homing flight, then hands its stack to the
 * player's bag. Initialize records the path and start time, and Update derives the phase from the
 * time elapsed since then. Both ways of collecting end in Collect, which clears inFlight and
 * disposes of the object. Until the next Initialize, Update does nothing.
 */
#include "game/player/collectible_controller.h"

#include "engine/core/find.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "foundation/utilities/zelto_utilities.h"
#include "game/player/player_accessor.h"
#include "game/player/player_bag.h"
#include "game/player/player_movement.h"

namespace game {

void CollectibleController::Awake() {
  if (meshFilter) mr = meshFilter->GetComponent<engine::MeshRenderer>();
}

void CollectibleController::Initialize(const engine::Vector3& endPos, const Item<ItemSO>& item) {
  start = transform()->position();
  end = endPos;
  startTimestamp = engine::Time::time();
  carriedItems = item;
  inFlight = true;
  const DisplayInfo info = item.GetDisplayInfo();
  // A pooled object may still show its previous item, so mesh, pose and material are set on each
  // launch.
  if (meshFilter) {
    meshFilter->SetSharedMesh(info.mesh.Get());
    info.localPose.Apply(meshFilter->transform());
  }
  if (mr) mr->SetSharedMaterial(info.material.Get());
}

void CollectibleController::Update() {
  if (!inFlight) return;
  const float t = engine::Time::time() - startTimestamp;
  // With the default times the hop lasts until 0.5 s and homing starts after 0.8 s. A jumpTime of
  // 0 skips the hop, so the division below never sees zero.
  if (t < jumpTime) {
    transform()->SetPosition(zelto::ZeltoUtilities::ParabolicLerp(start, end, jumpHeight, t / jumpTime));
    return;
  }
  if (t <= jumpTime + restTime) return;
  PlayerAccessor* player = PlayerAccessor::instance.Get();
  // Without a player, movement or bag the pickup waits where it is and tries again next frame.
  if (!player || !player->movement || !player->bag) return;
  const engine::Vector3 sampled = player->movement->position;
  // Keeping the landing height makes the distance test below horizontal in effect, whatever the
  // player's own height.
  const engine::Vector3 goal(sampled.x, end.y, sampled.z);
  const engine::Vector3 position =
      zelto::ZeltoUtilities::Decay(transform()->position(), goal, kHomingRate, engine::Time::deltaTime());
  transform()->SetPosition(position);
  if ((position - goal).SqrMagnitude() < 1.0f) Collect(*player->bag, true);
}

void CollectibleController::Collect(PlayerBag& bag, bool withEffect) {
  // Cleared first, so that a pickup already being collected is not counted again by
  // CollectAllInFlight.
  inFlight = false;
  bag.AddItem(carriedItems);
  if (withEffect && collectFXRecipe) {
    if (zelto::StandardPoolable* fx = collectFXRecipe->Request()) fx->transform()->SetPosition(transform()->position());
  }
  // Comes last because the stack and the position are still needed above.
  Dispose();
}

void CollectibleController::CollectAllInFlight(PlayerBag& bag) {
  // The search may also find pickups that were never launched or are already collected; inFlight
  // filters them out.
  for (CollectibleController* pickup : engine::FindObjectsOfType<CollectibleController>())
    if (pickup->inFlight) pickup->Collect(bag, false);
}

void CollectibleController::Reflect(engine::Visitor& v) {
  Super::Reflect(v);
  v.Field("jumpTime", jumpTime);
  v.Field("restTime", restTime);
  v.Field("jumpHeight", jumpHeight);
  v.Field("collectFXRecipe", collectFXRecipe);
  v.Field("meshFilter", meshFilter);
}

}  // namespace game

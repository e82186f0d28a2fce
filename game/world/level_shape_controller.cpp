/*
 * Ties a walkable surface to the life of the map above it: Awake finds the controller and
 * subscribes, the set-up signal builds the navigation mesh, and the tear-down signal removes it.
 */
#include "game/world/level_shape_controller.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/navigation/nav_mesh_surface.h"
#include "engine/render/renderer.h"
#include "game/world/map_controller.h"

namespace game {

void LevelShapeController::Awake() {
  map = GetComponentInParent<MapController>(true);
  if (!map) {
    engine::Debug::LogError("LevelShapeController on '" + name() + "': no MapController in its parents");
    return;
  }
  map->SetUpEvent.Subscribe(this, &LevelShapeController::OnMapSetup);
  map->TearDownEvent.Subscribe(this, &LevelShapeController::OnMapTearDown);
}

void LevelShapeController::OnDestroy() {
  // Null when Awake found no controller, in which case nothing was subscribed.
  if (!map) return;
  map->SetUpEvent.Unsubscribe(this, &LevelShapeController::OnMapSetup);
  map->TearDownEvent.Unsubscribe(this, &LevelShapeController::OnMapTearDown);
}

void LevelShapeController::OnMapSetup() {
  auto* surface = GetComponent<engine::NavMeshSurface>();
  if (!surface) {
    engine::Debug::LogError("LevelShapeController on '" + name() + "': no NavMeshSurface beside it");
  } else if (!surface->BuildNavMesh()) {
    engine::Debug::LogError("LevelShapeController on '" + name() + "': the navigation mesh did not build");
  }
  // Reached after a missing surface or a failed build too, so the visible mesh is hidden either
  // way. The renderer is optional.
  if (auto* renderer = GetComponent<engine::MeshRenderer>()) renderer->SetEnabled(false);
}

void LevelShapeController::OnMapTearDown() {
  // The map object lives on for kTearDownDelay, so leaving this to its destruction would keep the
  // mesh walkable that long.
  if (auto* surface = GetComponent<engine::NavMeshSurface>()) surface->RemoveData();
}

}  // namespace game

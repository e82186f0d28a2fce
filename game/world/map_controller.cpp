/*
 * Moves a map into place and announces its stages through events. SetUp shifts the root and starts
 * the SignalSetUp routine. TearDown sets tornDown, which the routine reads after each wait, so no
 * set-up signal is raised once tear-down has begun.
 */
#include "game/world/map_controller.h"

#include "engine/core/game_object.h"
#include "foundation/gizmos/zelto_gizmos.h"
#include "engine/core/log.h"

namespace game {

void MapController::SetUp(engine::Transform* targetAnchor) {
  engine::Transform* root = transform();
  if (!targetAnchor || !selfAnchor) {
    engine::Debug::LogError("MapController.SetUp on '" + name() + "': " +
                            (targetAnchor ? "the map has no selfAnchor" : "no target anchor") +
                            "; the map stays where it is");
  } else {
    // The root moves by the gap between the anchors: target x 10, selfAnchor x 4 and root x 1 give
    // 1 + (10 - 4) = 7.
    root->SetPosition(root->position() + (targetAnchor->position() - selfAnchor->position()));
  }
  // Started even when an anchor is missing, so listeners still get both signals.
  StartRoutine(SignalSetUp());
}

engine::Routine MapController::SignalSetUp() {
  co_await engine::NextFrame{};
  if (tornDown) co_return;
  SetUpEvent.Raise();
  co_await engine::NextFrame{};
  if (tornDown) co_return;
  SetUpCompleteEvent.Raise();
}

void MapController::TearDown() {
  if (tornDown) return;
  // Set before the event, so a listener that calls TearDown again returns at once.
  tornDown = true;
  TearDownEvent.Raise();
  engine::Object::Destroy(gameObject(), kTearDownDelay);
}

void MapController::Reflect(engine::Visitor& v) {
  Super::Reflect(v);
  v.Field("startCam", startCam);
  v.Field("selfAnchor", selfAnchor);
  v.Field("playerAnchor", playerAnchor);
}

void MapController::OnDrawGizmos() {
  engine::Gizmos::color = {0, 0, 1, 1};
  zelto::ZeltoGizmos::DrawMesh(zelto::GizmoMesh::Prism, selfAnchor.Get(), {1, 1, 1});
  engine::Gizmos::color = {1, 0, 0, 1};
  zelto::ZeltoGizmos::DrawMesh(zelto::GizmoMesh::Exclamation, playerAnchor.Get(), {1, 1, 1});
}

}  // namespace game

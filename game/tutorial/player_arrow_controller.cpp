/*
 * Points a ring around the player at a target and sends fading copies of an arrow outwards while
 * it is shown. SetTarget shows the cradle and starts the copy routine, LateUpdate turns this
 * object towards the target, and Disable stops the routine and hides the cradle again.
 */
#include "game/tutorial/player_arrow_controller.h"

#include "engine/core/content.h"
#include "engine/core/game_object.h"
#include "engine/math/quaternion.h"
#include "engine/render/renderer.h"
#include "engine/tween/tween.h"
#include "foundation/shaders/zelto_shader_extensions.h"

namespace game {

void PlayerArrowController::Awake() {
  MonoSingleton::Awake();
  // A surplus instance stops here and leaves its cradle untouched.
  if (IsStray()) return;
  if (cradle) cradle->SetActive(false);
}

void PlayerArrowController::SetTarget(engine::Transform* target) {
  if (cradle) cradle->SetActive(true);
  currentTarget = target;
  // Changing target while the arrow is shown keeps the running routine; starting another would
  // double the stream of copies.
  if (!arrowRoutine.IsRunning()) arrowRoutine = StartRoutine(ArrowRoutine());
}

void PlayerArrowController::Disable() {
  if (arrowRoutine.IsRunning()) StopRoutine(arrowRoutine);
  // The target is kept, but LateUpdate ignores it while the cradle is hidden.
  arrowRoutine = {};
  if (cradle) cradle->SetActive(false);
}

void PlayerArrowController::LateUpdate() {
  if (!cradle || !cradle->activeInHierarchy() || !currentTarget) return;
  engine::Vector3 direction = currentTarget->position() - transform()->position();
  // Height is dropped so that the ring turns only about the vertical axis: an offset of (3, 5, 4)
  // becomes (3, 0, 4).
  direction.y = 0;
  // A target straight above or below gives no direction: the ring keeps its heading.
  if (direction.SqrMagnitude() <= 1e-12f) return;
  transform()->SetRotation(engine::Quaternion::LookRotation(direction));
}

// Sends the first copy without waiting, then one per interval; the loop has no exit of its own, so
// Disable has to stop it.
engine::Routine PlayerArrowController::ArrowRoutine() {
  while (true) {
    SendCopy();
    co_await engine::WaitForSeconds{kCopyInterval};
  }
}

void PlayerArrowController::SendCopy() {
  if (!arrow) return;
  engine::Transform* source = arrow.Get();
  // The copy shares the arrow's parent, so the local move below starts at the arrow and runs along
  // the parent's forward axis.
  engine::GameObject* copy = engine::Instantiate(source->gameObject(), source->position(), source->rotation(),
                                                 source->parent());
  engine::Tween::LocalMove(copy->transform(), source->localPosition() + engine::Vector3::forward * kCopyTravel,
                           kCopyMoveSeconds);
  // Either branch gets rid of the copy; without that, each interval would leave one more object
  // behind.
  if (auto* renderer = copy->GetComponent<engine::Renderer>())
    zelto::ZeltoShaderExtensions::FadeOutAndDestroy(renderer, kCopyFadeSeconds);
  else
    Destroy(copy, kCopyFadeSeconds);
}

void PlayerArrowController::Reflect(engine::Visitor& v) {
  Super::Reflect(v);
  v.Field("arrow", arrow);
  v.Field("cradle", cradle);
}

}  // namespace game

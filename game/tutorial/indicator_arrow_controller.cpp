/*
 * Drives a goal marker with three independent tweens: an endless bob, an endless spin and a fade
 * through the material overrider. Awake finds the overrider on the mesh, Start launches the
 * tweens, and Remove swaps the fade for one to zero whose completion ends the other two and
 * destroys the object.
 */
#include "game/tutorial/indicator_arrow_controller.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"

namespace game {

using engine::Ease;
using engine::Tween;

void IndicatorArrowController::Awake() {
  if (mesh) materialOverrider = mesh->GetComponent<zelto::ZeltoMaterialOverrider>();
  if (!mesh || !materialOverrider)
    engine::Debug::LogError("IndicatorArrowController on '" + gameObject()->name() +
                            "': no mesh with a ZeltoMaterialOverrider, so the marker neither bobs nor fades");
}

void IndicatorArrowController::Start() {
  if (!mesh) return;
  engine::Transform* m = mesh.Get();
  // The bob runs between local heights 0 and upDownLenght, so the mesh has to begin at 0. With the
  // defaults it rises 0.5 in 0.6 s and sinks again in 0.6 s, a cycle of 1.2 s.
  m->SetLocalPosition(engine::Vector3::zero);
  sq = Tween::Sequence()
           .Append(Tween::LocalMoveY(m, upDownLenght, upDownDuration).SetEase(Ease::InOutCubic))
           .Append(Tween::LocalMoveY(m, 0.0f, upDownDuration).SetEase(Ease::InOutCubic))
           .SetLoops(-1, engine::LoopType::Restart)
           .SetTarget(m);
  if (materialOverrider) materialOverrider->AnimateAlpha(1.0f, kFadeSeconds).SetEase(Ease::Linear);
  rotateTween = Tween::LocalRotate(m, engine::Vector3(0, 180, 0), 1.0f)
                    .SetRelative()
                    .SetEase(Ease::Linear)
                    .SetLoops(-1, engine::LoopType::Restart);
}

void IndicatorArrowController::Remove() {
  // The callback may run after the marker has gone; a weak handle then reads as none, where a
  // plain this would dangle.
  engine::Ref<IndicatorArrowController> self = this;
  auto finish = [self] {
    if (!self) return;
    // Both loops are endless and would otherwise go on driving the mesh until the delayed
    // destruction.
    self->sq.Kill();
    self->rotateTween.Kill();
    Destroy(self->gameObject(), kDestroyDelay);
  };
  // With nothing to fade, the marker is stopped at once and goes after the short delay alone.
  if (!materialOverrider) {
    finish();
    return;
  }
  // A marker removed in its first half second would otherwise have one tween pulling alpha to 1
  // and another to 0.
  Tween::Kill(materialOverrider.Get());  // a fade-in still running
  materialOverrider->AnimateAlpha(0.0f, kFadeSeconds).SetEase(Ease::Linear).OnComplete(finish);
}

void IndicatorArrowController::Reflect(engine::Visitor& v) {
  Super::Reflect(v);
  v.Field("mesh", mesh);
  v.Field("upDownLenght", upDownLenght);
  v.Field("upDownDuration", upDownDuration);
}

}  // namespace game

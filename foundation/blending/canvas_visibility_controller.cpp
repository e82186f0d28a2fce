/*
 * Awake puts the fade at its starting end without a transition; each LateUpdate then steps alpha
 * toward the target last set and copies it to the canvas group, if one was found.
 */
#include "foundation/blending/canvas_visibility_controller.h"

#include <cmath>

#include "engine/core/game_object.h"

namespace zelto {

void CanvasVisibilityController::Awake() {
  canvas = GetComponentInChildren<engine::CanvasGroup>(false);
  const float a = startHidden ? 0.0f : 1.0f;
  alpha.currentValue = a;
  alpha.targetValue = a;
  if (engine::CanvasGroup* group = canvas.Get()) {
    group->alpha = a;
    group->blocksRaycasts = !startHidden;
  }
}

void CanvasVisibilityController::LateUpdate() {
  alpha.Blend(1.0f);
  // Snaps the last hundredth, so 0.995 heading for 1 lands exactly on 1.
  if (std::fabs(alpha.currentValue - alpha.targetValue) < 0.01f) alpha.currentValue = alpha.targetValue;
  if (engine::CanvasGroup* group = canvas.Get()) {
    group->alpha = alpha.currentValue;
    group->blocksRaycasts = alpha.currentValue > 0.99f;
  }
}

void CanvasVisibilityController::Reflect(engine::Visitor& v) {
  Super::Reflect(v);
  v.Field("startHidden", startHidden);
  v.Field("alpha", alpha);
}

}  // namespace zelto

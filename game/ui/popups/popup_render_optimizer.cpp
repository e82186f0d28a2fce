/*
 * Polls the canvas group's alpha on every Update and uses the culled flag to act only on a
 * crossing.
 */
#include "game/ui/popups/popup_render_optimizer.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"

namespace game {

void PopupRenderOptimizer::Awake() {
  canvas = GetComponent<engine::Canvas>();
  canvasGroup = GetComponent<engine::CanvasGroup>();
  if (!canvas || !canvasGroup)
    engine::Debug::LogError("PopupRenderOptimizer on '" + name() + "' needs a Canvas and a CanvasGroup on its object");
}

void PopupRenderOptimizer::Update() {
  if (!canvas || !canvasGroup) return;
  // Both comparisons are strict, so an alpha equal to the threshold keeps whatever state the
  // canvas is in.
  if (!culled && canvasGroup->alpha < 0.01f) {
    culled = true;
    canvas->SetEnabled(false);
  } else if (culled && canvasGroup->alpha > 0.01f) {
    culled = false;
    canvas->SetEnabled(true);
  }
}

}  // namespace game

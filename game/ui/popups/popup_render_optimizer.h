#pragma once
// On a popup canvas: switches the canvas off while its canvas group is invisible (alpha below
// 0.01) and on again once the alpha rises above 0.01, touching the canvas only when that changes.
#include "engine/core/component.h"
#include "engine/ui/canvas.h"

namespace game {

class PopupRenderOptimizer : public engine::Behaviour {
  ENGINE_OBJECT(PopupRenderOptimizer, engine::Behaviour)
 public:
  void Awake() override;
  void Update() override;

 private:
  engine::Ref<engine::Canvas> canvas;
  engine::Ref<engine::CanvasGroup> canvasGroup;
  bool culled = false;
};

}  // namespace game

#pragma once
// Shows or hides a UI canvas by fading its canvas group's alpha to 1 or 0. The canvas receives
// touches only while nearly opaque, so a fading canvas lets them through.
#include "engine/core/component.h"
#include "engine/ui/canvas.h"
#include "foundation/blending/blendable.h"

namespace zelto {

class CanvasVisibilityController : public engine::Behaviour {
  ENGINE_OBJECT(CanvasVisibilityController, engine::Behaviour)
 public:
  CanvasVisibilityController() { alpha.smoothing = 15.0f; }

  bool startHidden = false;

  void Show() { alpha.targetValue = 1.0f; }
  void Hide() { alpha.targetValue = 0.0f; }
  void Toggle() { alpha.targetValue = alpha.targetValue < 0.5f ? 1.0f : 0.0f; }

  [[nodiscard]] float currentAlpha() const { return alpha.currentValue; }
  [[nodiscard]] float targetAlpha() const { return alpha.targetValue; }
  [[nodiscard]] engine::CanvasGroup* canvasGroup() const { return canvas.Get(); }

  void Awake() override;
  void LateUpdate() override;
  void Reflect(engine::Visitor& v) override;

 private:
  engine::Ref<engine::CanvasGroup> canvas;
  BlendableFloat alpha;
};

}  // namespace zelto

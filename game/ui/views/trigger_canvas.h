#pragma once
// A world-space canvas over a trigger volume: shown while the player stands inside the trigger.
#include "engine/core/component.h"
#include "foundation/blending/canvas_visibility_controller.h"

namespace game {

class TriggerCanvas : public engine::Behaviour {
  ENGINE_OBJECT(TriggerCanvas, engine::Behaviour)
 public:
  engine::Ref<zelto::CanvasVisibilityController> visibility;
  bool isVisible = false;  // the player is inside

  // Hides the canvas; isVisible stays as it is.
  void Hide();

  void Awake() override;
  void OnTriggerEnter(engine::Collider* other) override;
  void OnTriggerExit(engine::Collider* other) override;
  void Reflect(engine::Visitor& v) override;
};

// Fits a full-screen rectangle to the screen's safe area, optionally reaching the screen's lower
// or upper edge. A screen without width or height is left alone.
class NotchSafeArea : public engine::Behaviour {
  ENGINE_OBJECT(NotchSafeArea, engine::Behaviour)
 public:
  bool ignoreBottom = false;
  bool ignoreTop = false;

  void AdjustSafeArea();

  void Awake() override { AdjustSafeArea(); }
  void Reflect(engine::Visitor& v) override;
};

}  // namespace game

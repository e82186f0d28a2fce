#pragma once
// Base of the controls a touch can operate (Button, Toggle, Slider).
#include "engine/core/component.h"

namespace engine {

class Selectable : public Behaviour {
  ENGINE_OBJECT(Selectable, Behaviour)
 public:
  bool interactable = true;

  // Its own flag and every canvas group above it allow interaction. A control that is not
  // interactable still takes the touches that hit it; it just does nothing with them.
  [[nodiscard]] bool IsInteractable() const;

  void Reflect(Visitor& v) override;

 protected:
  Selectable() = default;
};

}  // namespace engine

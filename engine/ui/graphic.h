#pragma once
// Base of the UI elements that draw (Image, Text): a colour, and whether touches hit it.
#include "engine/core/component.h"
#include "engine/math/color.h"

namespace engine {

class RectTransform;

class Graphic : public Behaviour {
  ENGINE_OBJECT(Graphic, Behaviour)
 public:
  Color color = Color::white;
  // A target of touches: the event system's hit test sees it (canvas-group alpha does not matter).
  bool raycastTarget = true;

  // Its object's RectTransform, or null on an object without one.
  [[nodiscard]] RectTransform* rectTransform() const;

  void Reflect(Visitor& v) override;

 protected:
  Graphic() = default;
};

}  // namespace engine

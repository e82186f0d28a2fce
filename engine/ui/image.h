#pragma once
// A UI image: a colour and a fill amount, and whether it is a target of touches.
#include "engine/core/component.h"
#include "engine/math/color.h"

namespace engine {

class Image : public Behaviour {
  ENGINE_OBJECT(Image, Behaviour)
 public:
  Color color = Color::white;
  bool raycastTarget = true;

  [[nodiscard]] float fillAmount() const { return fillAmount_; }
  void SetFillAmount(float amount);  // clamped to 0..1

  void Reflect(Visitor& v) override;

 private:
  float fillAmount_ = 1.0f;
};

}  // namespace engine

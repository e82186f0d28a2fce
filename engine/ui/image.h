#pragma once
// A UI image: a sprite tinted by the colour, and a fill amount (the drawn share, 0..1).
#include "engine/core/object.h"
#include "engine/ui/graphic.h"
#include "engine/ui/sprite.h"

namespace engine {

class Image : public Graphic {
  ENGINE_OBJECT(Image, Graphic)
 public:
  Ref<Sprite> sprite;

  [[nodiscard]] float fillAmount() const { return fillAmount_; }
  void SetFillAmount(float amount);  // clamped to 0..1

  void Reflect(Visitor& v) override;

 private:
  float fillAmount_ = 1.0f;
};

}  // namespace engine

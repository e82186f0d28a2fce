/*
 * Keeps the fill amount within 0..1, both when it is set and after reflection, which writes the
 * field directly.
 */
#include "engine/ui/image.h"

#include "engine/core/reflect.h"
#include "engine/math/mathf.h"

namespace engine {

void Image::SetFillAmount(float amount) { fillAmount_ = Mathf::Clamp01(amount); }

void Image::Reflect(Visitor& v) {
  Super::Reflect(v);
  v.Field("sprite", sprite);
  v.Field("fillAmount", fillAmount_);
  fillAmount_ = Mathf::Clamp01(fillAmount_);
}

}  // namespace engine

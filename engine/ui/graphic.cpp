/*
 * Finds the object's RectTransform by a cast and reflects the colour and touch flag after the base
 * fields.
 */
#include "engine/ui/graphic.h"

#include "engine/core/reflect.h"
#include "engine/ui/rect_transform.h"

namespace engine {

RectTransform* Graphic::rectTransform() const { return dynamic_cast<RectTransform*>(transform()); }

void Graphic::Reflect(Visitor& v) {
  Super::Reflect(v);
  v.Field("color", color);
  v.Field("raycastTarget", raycastTarget);
}

}  // namespace engine

/*
 * Exposes a label's text, font size and gradient settings to visitors, after the base class's
 * fields.
 */
#include "engine/ui/text.h"

#include "engine/core/reflect.h"

namespace engine {

void Text::Reflect(Visitor& v) {
  Super::Reflect(v);
  v.Field("text", text);
  v.Field("fontSize", fontSize);
  v.Field("enableVertexGradient", enableVertexGradient);
  v.Field("gradientTop", gradientTop);
  v.Field("gradientBottom", gradientBottom);
}

}  // namespace engine

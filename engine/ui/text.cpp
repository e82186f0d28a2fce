#include "engine/ui/text.h"

#include "engine/core/reflect.h"

namespace engine {

void Text::Reflect(Visitor& v) {
  Super::Reflect(v);
  v.Field("text", text);
  v.Field("fontSize", fontSize);
}

}  // namespace engine

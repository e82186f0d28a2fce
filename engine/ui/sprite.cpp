/*
 * Exposes a sprite's texture path and pixel region to visitors.
 */
#include "engine/ui/sprite.h"

namespace engine {

void Sprite::Reflect(Visitor& v) {
  Super::Reflect(v);
  v.Field("texture", texture);
  v.Field("rect", rect);
}

}  // namespace engine

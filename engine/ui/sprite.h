#pragma once
// A picture for an Image: a region of a texture file, as a data asset
// ({"type": "Sprite", "texture": "ui/icons.png", "rect": [0, 0, 64, 64]}).
#include <string>

#include "engine/core/content.h"
#include "engine/math/rect.h"

namespace engine {

class Sprite : public Asset {
  ENGINE_OBJECT(Sprite, Asset)
 public:
  std::string texture;  // content path of the image file
  Rect rect;            // pixels of the texture
  void Reflect(Visitor& v) override;
};

}  // namespace engine

#pragma once
// Textures: size and, for 2D textures, the pixels.
#include <vector>

#include "engine/core/content.h"
#include "engine/math/color.h"

namespace engine {

class Texture : public Asset {
  ENGINE_OBJECT(Texture, Asset)
 public:
  [[nodiscard]] int width() const { return width_; }
  [[nodiscard]] int height() const { return height_; }
  void Reflect(Visitor& v) override;

 protected:
  Texture() = default;
  int width_ = 0;
  int height_ = 0;
};

class Texture2D : public Texture {
  ENGINE_OBJECT(Texture2D, Texture)
 public:
  Texture2D() = default;

  // A texture of width x height pixels, all `fill`; owned by Content until destroyed.
  static Texture2D* Create(int width, int height, const Color& fill = Color::white);
  // The engine's plain white 4x4 texture, made on first use (and again after Engine::Reset).
  static Texture2D* whiteTexture();

  // Pixel reads clamp the coordinates to the texture; writes outside it are ignored.
  [[nodiscard]] Color GetPixel(int x, int y) const;
  void SetPixel(int x, int y, const Color& color);

  void Reflect(Visitor& v) override;
  // Checks that the pixel array matches the size.
  void Validate() override;

 private:
  std::vector<Color> pixels_;  // row by row from the bottom
};

}  // namespace engine

#pragma once
// Textures: size, sampling (filter and wrap) and, for 2D textures, the pixels.
#include <span>
#include <vector>

#include <cstdint>

#include "engine/core/content.h"
#include "engine/core/reflect.h"
#include "engine/math/color.h"

namespace engine {

enum class FilterMode { Point, Bilinear, Trilinear };
enum class TextureWrapMode { Repeat, Clamp, Mirror };

template <>
struct EnumNames<FilterMode> {
  static std::span<const char* const> Get() {
    static const char* const names[] = {"Point", "Bilinear", "Trilinear"};
    return names;
  }
};
template <>
struct EnumNames<TextureWrapMode> {
  static std::span<const char* const> Get() {
    static const char* const names[] = {"Repeat", "Clamp", "Mirror"};
    return names;
  }
};

class Texture : public Asset {
  ENGINE_OBJECT(Texture, Asset)
 public:
  [[nodiscard]] int width() const { return width_; }
  [[nodiscard]] int height() const { return height_; }
  FilterMode filterMode = FilterMode::Bilinear;
  TextureWrapMode wrapMode = TextureWrapMode::Repeat;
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

  // Grows with every pixel change; the drawing side re-uploads on a change.
  [[nodiscard]] uint32_t version() const { return version_; }
  [[nodiscard]] std::span<const Color> pixels() const { return pixels_; }

  // Pixel reads clamp the coordinates to the texture; writes outside it are ignored.
  [[nodiscard]] Color GetPixel(int x, int y) const;
  void SetPixel(int x, int y, const Color& color);
  // Replaces every pixel (row by row from the bottom); a span of another size is ignored.
  void SetPixels(std::span<const Color> pixels);

  void Reflect(Visitor& v) override;
  // Checks that the pixel array matches the size.
  void Validate() override;

 private:
  std::vector<Color> pixels_;  // row by row from the bottom
  uint32_t version_ = 1;
};

}  // namespace engine

/*
 * Creates, reads, changes and checks textures whose pixels lie in one flat array. The size and the
 * array must agree, because pixel access computes its index from the width; Create sets both
 * together and Validate checks them after the fields were filled from outside.
 */
#include "engine/render/texture.h"

#include <algorithm>

namespace engine {

void Texture::Reflect(Visitor& v) {
  Super::Reflect(v);
  v.Field("width", width_);
  v.Field("height", height_);
  v.Field("filterMode", filterMode);
  v.Field("wrapMode", wrapMode);
}

Texture2D* Texture2D::Create(int width, int height, const Color& fill) {
  auto* t = Content::CreateAsset<Texture2D>();
  t->width_ = std::max(width, 0);
  t->height_ = std::max(height, 0);
  // Negative sizes became 0 above, so these casts cannot wrap to huge counts.
  t->pixels_.assign(size_t(t->width_) * size_t(t->height_), fill);
  return t;
}

Texture2D* Texture2D::whiteTexture() {
  static Ref<Texture2D> white;
  if (!white) {
    white = Create(4, 4, Color::white);
    white->SetName("WhiteTexture");
  }
  return white.Get();
}

Color Texture2D::GetPixel(int x, int y) const {
  // An empty texture would give clamp an upper bound of -1, below its lower bound, which is
  // undefined.
  if (pixels_.empty()) return Color::white;
  x = std::clamp(x, 0, width_ - 1);
  y = std::clamp(y, 0, height_ - 1);
  // In a texture 4 wide, (1, 2) is index 2 * 4 + 1 = 9.
  return pixels_[size_t(y) * size_t(width_) + size_t(x)];
}

void Texture2D::SetPixel(int x, int y, const Color& color) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  pixels_[size_t(y) * size_t(width_) + size_t(x)] = color;
  ++version_;
}

void Texture2D::SetPixels(std::span<const Color> pixels) {
  if (pixels.size() != pixels_.size()) return;
  pixels_.assign(pixels.begin(), pixels.end());
  ++version_;
}

void Texture2D::Reflect(Visitor& v) {
  Super::Reflect(v);
  v.Field("pixels", pixels_);
}

void Texture2D::Validate() {
  if (width_ < 0 || height_ < 0) throw ContentError("negative texture size");
  const size_t expected = size_t(width_) * size_t(height_);
  // Content that gives a size but no pixels becomes plain white; a 0x0 texture stays empty and
  // passes.
  if (pixels_.empty()) pixels_.assign(expected, Color::white);
  if (pixels_.size() != expected)
    throw ContentError("texture of " + std::to_string(width_) + "x" + std::to_string(height_) + " has " +
                       std::to_string(pixels_.size()) + " pixels");
}

}  // namespace engine

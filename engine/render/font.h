#pragma once
// UI text glyphs: DejaVu Sans (Debian's fonts-dejavu-core) rasterised by stb_truetype into one
// atlas texture per pixel size, for the characters U+0020..U+00FF (others show as '?').
#include <string_view>

#include "engine/core/object.h"
#include "engine/render/texture.h"

namespace engine {

struct Glyph {
  float x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // quad from the pen on the baseline, y up, pixels
  float u0 = 0, v0 = 0, u1 = 0, v1 = 0;  // atlas coordinates
  float advance = 0;
};

class FontAtlas {
 public:
  static constexpr int kFirst = 32, kCount = 224;
  // The atlas for `pixelHeight`, made on first use; null when the font cannot be read (warned once).
  [[nodiscard]] static const FontAtlas* ForSize(int pixelHeight);
  // The glyph of a code point (outside the atlas: '?').
  [[nodiscard]] const Glyph& Find(char32_t codePoint) const;
  [[nodiscard]] Texture2D* texture() const { return texture_.Get(); }
  float ascent = 0, lineHeight = 0;

 private:
  Ref<Texture2D> texture_;
  Glyph glyphs_[kCount];
  friend struct FontBuilder;
};

// Decodes the next UTF-8 code point of `text` at `i`, moving `i` past it (invalid bytes: '?').
[[nodiscard]] char32_t NextCodePoint(std::string_view text, size_t& i);

}  // namespace engine

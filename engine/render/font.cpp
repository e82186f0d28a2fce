/*
 * Makes one glyph atlas per pixel height and decodes the UTF-8 text that is looked up in it.
 * ForSize loads the font file, keeps its bytes and caches the atlases; FontBuilder packs the
 * glyphs, converts their quads and coordinates to the engine's y-up layout and uploads the
 * texture. A text drawer steps through a string with NextCodePoint and passes each result to Find.
 */
#include "engine/render/font.h"

#include <stb/stb_truetype.h>

#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <vector>

#include "engine/core/log.h"

namespace engine {

constexpr const char* kFontFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

struct FontBuilder {
  static std::unique_ptr<FontAtlas> Build(const std::vector<unsigned char>& ttf, int pixelHeight) {
    // Tries 256, 512, 1024 and 2048 until every glyph fits; if none does, the result is null.
    for (int size = 256; size <= 2048; size *= 2) {
      std::vector<unsigned char> alpha(size_t(size) * size_t(size));
      stbtt_pack_context pack;
      // The padding of 1 keeps a pixel between glyphs, so filtering does not pick up a neighbour.
      if (!stbtt_PackBegin(&pack, alpha.data(), size, size, 0, 1, nullptr)) return nullptr;
      stbtt_packedchar chars[FontAtlas::kCount];
      const bool ok = stbtt_PackFontRange(&pack, ttf.data(), 0, float(pixelHeight), FontAtlas::kFirst,
                                          FontAtlas::kCount, chars) != 0;
      stbtt_PackEnd(&pack);
      if (!ok) continue;
      auto atlas = std::make_unique<FontAtlas>();
      stbtt_fontinfo info;
      stbtt_InitFont(&info, ttf.data(), stbtt_GetFontOffsetForIndex(ttf.data(), 0));
      const float scale = stbtt_ScaleForPixelHeight(&info, float(pixelHeight));
      int ascent = 0, descent = 0, gap = 0;
      stbtt_GetFontVMetrics(&info, &ascent, &descent, &gap);
      atlas->ascent = float(ascent) * scale;
      // stb gives descent as a negative number below the baseline, so subtracting it adds to the
      // height.
      atlas->lineHeight = float(ascent - descent + gap) * scale;
      const float inv = 1.0f / float(size);
      for (int i = 0; i < FontAtlas::kCount; ++i) {
        const stbtt_packedchar& c = chars[i];
        Glyph& g = atlas->glyphs_[i];
        // stb's quads run y down from the baseline; ours y up, atlas rows from the bottom.
        g.x0 = c.xoff;
        g.x1 = c.xoff2;
        // Negating swaps top and bottom: yoff -10 and yoff2 2 become y0 -2 and y1 10.
        g.y0 = -c.yoff2;
        g.y1 = -c.yoff;
        g.u0 = float(c.x0) * inv;
        g.u1 = float(c.x1) * inv;
        // In a 256 atlas, a glyph on rows 0 to 64 from the top gets v0 0.75 and v1 1.
        g.v0 = 1.0f - float(c.y1) * inv;
        g.v1 = 1.0f - float(c.y0) * inv;
        g.advance = c.xadvance;
      }
      // White throughout, with the glyph's coverage in alpha, so a tint alone sets the text
      // colour. Rows are flipped to match the v coordinates above.
      std::vector<Color> pixels(alpha.size());
      for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
          pixels[size_t(size - 1 - y) * size_t(size) + size_t(x)] =
              Color(1, 1, 1, float(alpha[size_t(y) * size_t(size) + size_t(x)]) / 255.0f);
      Texture2D* texture = Texture2D::Create(size, size, Color::clear);
      texture->SetName("Font DejaVuSans " + std::to_string(pixelHeight) + "px");
      texture->SetPixels(pixels);
      atlas->texture_ = texture;
      return atlas;
    }
    return nullptr;
  }
};

const FontAtlas* FontAtlas::ForSize(int pixelHeight) {
  static std::vector<unsigned char> ttf;
  static bool warned = false;
  static std::map<int, std::unique_ptr<FontAtlas>> atlases;
  if (ttf.empty()) {
    std::ifstream in(kFontFile, std::ios::binary);
    ttf.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (ttf.empty()) {
      if (!warned) Debug::LogWarning(std::string("Text: cannot read the font '") + kFontFile + "'; no text is drawn");
      warned = true;
      return nullptr;
    }
  }
  // Clamped before the lookup, so heights 200 and 250 share one atlas.
  pixelHeight = pixelHeight < 1 ? 1 : (pixelHeight > 200 ? 200 : pixelHeight);
  auto& slot = atlases[pixelHeight];
  // The atlas texture is an asset, so an engine reset takes it; build it again then.
  if (!slot || !slot->texture()) slot = FontBuilder::Build(ttf, pixelHeight);
  // Null when the build failed; the empty slot makes the next call try again.
  return slot.get();
}

const Glyph& FontAtlas::Find(char32_t c) const {
  if (c < char32_t(kFirst) || c >= char32_t(kFirst + kCount)) c = U'?';
  return glyphs_[c - char32_t(kFirst)];
}

char32_t NextCodePoint(std::string_view s, size_t& i) {
  const auto b = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
  // Read before any length check, so `i` must be below s.size().
  const unsigned char lead = b(i);
  // The lead byte's high bits give the number of bytes that follow; -1 marks a stray continuation
  // byte or an invalid lead.
  int extra = lead < 0x80 ? 0 : (lead >> 5) == 6 ? 1 : (lead >> 4) == 14 ? 2 : (lead >> 3) == 30 ? 3 : -1;
  if (extra < 0 || i + size_t(extra) >= s.size() + (extra == 0 ? 1 : 0)) {
    ++i;
    return U'?';
  }
  // Keeps the lead's payload bits. For C3 A9: 0xC3 & 0x1F is 3, then (3 << 6) | 0x29 gives U+00E9.
  char32_t c = extra == 0 ? lead : lead & (0x3F >> extra);
  for (int k = 1; k <= extra; ++k) {
    if ((b(i + size_t(k)) & 0xC0) != 0x80) {
      // Skips only the lead byte, so a valid character right after a broken sequence is still
      // decoded.
      ++i;
      return U'?';
    }
    c = (c << 6) | (b(i + size_t(k)) & 0x3F);
  }
  i += size_t(extra) + 1;
  return c;
}

}  // namespace engine

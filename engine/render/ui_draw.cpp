// The UI over the picture: root canvases (and nested ones that sort themselves) by sorting order,
// each depth-first in hierarchy order; images as tinted sprite quads cut to their fill amount
// (from the left), texts centred in their rectangles in DejaVu Sans; what a rectangle clip cuts
// away is left out by the scissor test.
#include <stb/stb_image.h>

#include <algorithm>
#include <array>
#include <map>

#include "engine/camera/camera.h"
#include "engine/core/content.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/static_state.h"
#include "engine/render/font.h"
#include "engine/render/gpu.h"
#include "engine/render/render_frame.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_clip.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace engine {
namespace {

// Where the UI may draw: everywhere, or inside a clip's screen rectangle.
struct Clip {
  // `rect` has a meaning only while this is true.
  bool on = false;
  Rect rect;
  // Two clips that are off count as equal whatever their rectangles hold, so a leftover rectangle
  // does not split a batch.
  bool operator==(const Clip& o) const { return on == o.on && (!on || rect == o.rect); }
  [[nodiscard]] bool Empty() const { return on && (rect.width <= 0 || rect.height <= 0); }
};

// Gathers triangles that share one texture and one clip into a single draw call. Use has to come
// before vertices are added, since it is what ties them to their texture and clip.
struct Batch {
  std::vector<gpu::UiVertex> vertices;
  Texture* texture = nullptr;
  Clip clip;
  void Flush() {
    gpu::DrawUi(vertices, texture, clip.on ? &clip.rect : nullptr);
    vertices.clear();
  }
  void Use(Texture* t, const Clip& c) {
    // Flush comes before the new values are stored, because the vertices gathered so far belong to
    // the old texture and clip.
    if (t != texture || c != clip) Flush();
    texture = t;
    clip = c;
  }
};

// Kept between frames: the image cache saves reading files again.
struct UiState {
  Batch batch;
  std::vector<Canvas*> canvases;
  std::map<std::string, Ref<Texture2D>, std::less<>> images;  // sprite texture files by content path
  std::vector<std::string> missing;
};
UiState& U() {
  static UiState u;
  // The static initialiser registers the reset callback once, on first use. Clearing `missing` as
  // well lets files that failed earlier be tried again.
  static const bool registered = [] {
    StaticState::Register("engine.UiDraw", [] {
      U().images.clear();
      U().missing.clear();
    });
    return true;
  }();
  (void)registered;
  return u;
}

// The texture file a sprite names, read once (rows from the bottom); null when it cannot be read.
Texture2D* SpriteTexture(const Sprite& sprite) {
  UiState& u = U();
  auto it = u.images.find(sprite.texture);
  // An entry whose Ref has gone empty does not count as a hit; the file is loaded again and the
  // entry overwritten.
  if (it != u.images.end() && it->second) return it->second.Get();
  // Remembering failures keeps a bad path from being opened, and warned about, on each draw.
  if (std::find(u.missing.begin(), u.missing.end(), sprite.texture) != u.missing.end()) return nullptr;
  const std::string path = (Content::Root() / sprite.texture).string();
  int w = 0, h = 0, channels = 0;
  // Image files are decoded top row first; flipping gives the bottom-up rows that Texture2D
  // stores.
  stbi_set_flip_vertically_on_load(1);
  // The last argument forces four channels whatever the file holds, which the i * 4 indexing below
  // relies on.
  unsigned char* data = stbi_load(path.c_str(), &w, &h, &channels, 4);
  if (!data) {
    Debug::LogWarning("UI: sprite '" + sprite.name() + "' names the image '" + path + "', which cannot be read (" +
                      stbi_failure_reason() + "); drawn plain");
    u.missing.push_back(sprite.texture);
    return nullptr;
  }
  std::vector<Color> pixels(size_t(w) * size_t(h));
  for (size_t i = 0; i < pixels.size(); ++i)
    pixels[i] = Color(Color32(data[i * 4], data[i * 4 + 1], data[i * 4 + 2], data[i * 4 + 3]));
  stbi_image_free(data);
  Texture2D* t = Texture2D::Create(w, h);
  t->SetName(sprite.texture);
  // With the default Repeat, filtering at the border would blend in the opposite edge.
  t->wrapMode = TextureWrapMode::Clamp;
  t->SetPixels(pixels);
  u.images[sprite.texture] = t;
  return t;
}

// The rectangle's corners on the screen (bottom-left, top-left, top-right, bottom-right).
bool Corners(const RectTransform& rect, std::array<Vector2, 4>& corners) {
  // Canvas is asked first; only a world-space root canvas goes on to be projected through the main
  // camera.
  if (Canvas::ScreenCorners(rect, corners)) return true;
  Canvas* canvas = Canvas::Of(&rect);
  Camera* camera = Camera::main();
  if (!canvas || !camera || canvas->rootCanvas()->renderMode != RenderMode::WorldSpace) return false;
  const auto world = rect.GetWorldCorners();
  for (size_t i = 0; i < 4; ++i) {
    const Vector3 p = camera->WorldToScreenPoint(world[i]);
    // One corner behind the camera rejects the whole rectangle, as its projection would be
    // meaningless.
    if (p.z < 0) return false;
    corners[i] = Vector2(p);
  }
  return true;
}

// The screen point at fractions (s, t) of the rectangle.
Vector2 At(const std::array<Vector2, 4>& c, float s, float t) {
  // Goes s of the way along the bottom and top edges, then t of the way between those points, so
  // tilted rectangles work too: (0.5, 1) is the middle of the top edge.
  const Vector2 bottom = c[0] + (c[3] - c[0]) * s, top = c[1] + (c[2] - c[1]) * s;
  return bottom + (top - bottom) * t;
}

// Adds a part of the rectangle as two triangles. s and t are fractions of the rectangle, u and v
// the texture coordinates at the same corners.
void Quad(Batch& b, const std::array<Vector2, 4>& c, float s0, float t0, float s1, float t1, float u0, float v0,
          float u1, float v1, const Color& color) {
  const gpu::UiVertex bl{At(c, s0, t0), {u0, v0}, color}, tl{At(c, s0, t1), {u0, v1}, color},
      tr{At(c, s1, t1), {u1, v1}, color}, br{At(c, s1, t0), {u1, v0}, color};
  b.vertices.insert(b.vertices.end(), {bl, tl, tr, bl, tr, br});
}

void DrawImage(const Image& image, const std::array<Vector2, 4>& c, const Color& color, const Clip& clip) {
  Batch& b = U().batch;
  float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
  Texture2D* texture = nullptr;
  if (const Sprite* sprite = image.sprite.Get())
    if ((texture = SpriteTexture(*sprite)) && sprite->rect.width > 0 && sprite->rect.height > 0) {
      // Turns the sprite's pixel rectangle into texture fractions: x 32 and width 16 in a texture
      // 128 wide give u from 0.25 to 0.375. An unreadable texture or a sprite without area keeps
      // the full 0 to 1 range.
      u0 = sprite->rect.x / float(texture->width());
      v0 = sprite->rect.y / float(texture->height());
      u1 = (sprite->rect.x + sprite->rect.width) / float(texture->width());
      v1 = (sprite->rect.y + sprite->rect.height) / float(texture->height());
    }
  const float fill = image.fillAmount();
  if (fill <= 0) return;
  b.Use(texture, clip);
  // The quad and its u range are cut by the same fraction, so a fill of 0.25 shows the left
  // quarter of the picture rather than squeezing all of it.
  Quad(b, c, 0, 0, fill, 1, u0, v0, u0 + (u1 - u0) * fill, v1, color);
}

void DrawText(const Text& text, const RectTransform& rect, const std::array<Vector2, 4>& c, const Color& color,
              const Clip& clip) {
  if (text.text.empty()) return;
  const FontAtlas* font = FontAtlas::ForSize(text.fontSize);
  if (!font) return;
  const Rect r = rect.rect();
  if (r.width <= 0 || r.height <= 0) return;
  Batch& b = U().batch;
  b.Use(font->texture(), clip);
  // Lines centred each way, in the rectangle's own units.
  int lines = 1;
  for (char ch : text.text) lines += ch == '\n';
  const float blockHeight = float(lines) * font->lineHeight;
  // Measured upwards from the bottom of the rectangle. With height 100, two lines of 20 and ascent
  // 15, the block's top is at 70, so the baselines are 55 and then 35.
  float baseline = r.height / 2 + blockHeight / 2 - font->ascent;
  size_t start = 0;
  // `<=` lets an empty last line through; after the last line start is size + 1, which ends the
  // loop.
  while (start <= text.text.size()) {
    size_t end = text.text.find('\n', start);
    if (end == std::string::npos) end = text.text.size();
    const std::string_view line(text.text.data() + start, end - start);
    float width = 0;
    // NextCodePoint moves i forward, hence no increment in the loop header.
    for (size_t i = 0; i < line.size();) width += font->Find(NextCodePoint(line, i)).advance;
    float pen = r.width / 2 - width / 2;
    for (size_t i = 0; i < line.size();) {
      const Glyph& g = font->Find(NextCodePoint(line, i));
      // A glyph with an empty box adds no quad but still moves the pen.
      if (g.x1 > g.x0)
        Quad(b, c, (pen + g.x0) / r.width, (baseline + g.y0) / r.height, (pen + g.x1) / r.width,
             (baseline + g.y1) / r.height, g.u0, g.v0, g.u1, g.v1, color);
      pen += g.advance;
    }
    baseline -= font->lineHeight;
    start = end + 1;
  }
}

// The clip is passed by value, so narrowing it here reaches the children but not the siblings.
void DrawTree(Transform* t, bool isCanvasRoot, Clip clip) {
  GameObject* go = t->gameObject();
  if (!go->activeInHierarchy()) return;
  if (!isCanvasRoot)
    if (auto* nested = go->GetComponent<Canvas>()) {
      if (!nested->enabled()) return;
      // DrawCanvases lists such a canvas separately, so going on here would draw it twice. In its
      // own turn isCanvasRoot is true and this check is skipped.
      if (nested->overrideSorting) return;  // drawn in its own turn
    }
  if (const auto* own = go->GetComponent<RectClip>(); own && own->enabled()) {
    clip.rect = clip.on ? RectClip::Intersect(clip.rect, own->ScreenRect()) : own->ScreenRect();
    clip.on = true;
  }
  // Children can only narrow the clip further, so the whole subtree is dropped.
  if (clip.Empty()) return;
  if (auto* rect = dynamic_cast<RectTransform*>(t)) {
    std::array<Vector2, 4> corners;
    bool placed = false;
    for (auto& c : go->components()) {
      auto* graphic = dynamic_cast<Graphic*>(c.get());
      if (!graphic || !graphic->isActiveAndEnabled()) continue;
      // Corners are worked out once per object, at its first active graphic. A failure skips this
      // object's graphics, but its children are still visited.
      if (!placed && !(placed = Corners(*rect, corners))) break;
      Color color = graphic->color;
      color.a *= CanvasGroup::Evaluate(t).alpha;
      if (color.a <= 0) continue;
      if (auto* image = dynamic_cast<Image*>(graphic)) DrawImage(*image, corners, color, clip);
      else if (auto* text = dynamic_cast<Text*>(graphic)) DrawText(*text, *rect, corners, color, clip);
    }
  }
  for (int i = 0; i < t->childCount(); ++i) DrawTree(t->GetChild(i), false, clip);
}

// The clips above a canvas drawn in its own turn (one that sorts itself) still hold for it.
Clip ClipAbove(const Canvas& canvas) {
  Clip clip;
  // Starts from the parent because DrawTree applies the canvas's own RectClip itself.
  if (const Transform* above = canvas.transform()->parent()) clip.on = RectClip::ScreenClipOf(above, clip.rect);
  return clip;
}

}  // namespace

void RenderFrame::DrawCanvases() {
  UiState& u = U();
  Canvas::ForceUpdateCanvases();
  u.canvases.clear();
  for (Canvas* c : Canvas::EnabledCanvases())
    if (c->isRootCanvas() || c->overrideSorting) u.canvases.push_back(c);
  // Insertion sort: stable without a buffer, and the canvases are few.
  for (size_t i = 1; i < u.canvases.size(); ++i)
    for (size_t j = i; j > 0 && u.canvases[j - 1]->sortingOrder > u.canvases[j]->sortingOrder; --j)
      std::swap(u.canvases[j - 1], u.canvases[j]);
  // The batch outlives the frame, so the last frame's texture pointer is dropped rather than
  // compared with new ones.
  u.batch.texture = nullptr;
  u.batch.clip = Clip{};
  for (Canvas* c : u.canvases) DrawTree(c->transform(), true, ClipAbove(*c));
  // No later Use follows the last batch, so it has to be sent here.
  u.batch.Flush();
}

}  // namespace engine

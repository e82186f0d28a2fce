#pragma once
// The drawing side, on OpenGL ES 3 (internal to engine/render: no header outside this folder
// includes it, and no GL call happens outside gpu.cpp and gl_context.cpp). Every entry point checks
// that it runs on the thread that owns the context and does nothing elsewhere.
//
// GL objects of meshes and textures are made on first use and follow their object: a changed
// version re-uploads, a destroyed object's GL objects go at the next CollectDead.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/matrix4x4.h"
#include "engine/math/rect.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/render/render_context.h"

namespace engine {
class Material;
class MaterialPropertyBlock;
class Mesh;
class RenderTexture;
class Texture;
}  // namespace engine

namespace engine::gpu {

// Makes the context current on this thread, creating it on the first call (EGL's surfaceless
// platform, so no display is needed). False with the reason when there is none.
[[nodiscard]] bool EnsureContext(std::string& error);
[[nodiscard]] bool OnContextThread();
// Deletes every GL object made for meshes, textures and programs (the context stays).
void ReleaseAll();
void CollectDead();

// Binds the target's framebuffer and viewport.
void BindTarget(RenderTexture& target);
void Clear(bool depth, bool color, const Color& value);
// Copies the depth or colour of `from` into `to` (same size).
void CopyDepth(RenderTexture& from, RenderTexture& to);
void CopyColor(RenderTexture& from, RenderTexture& to);
// Reads the target's colour as RGBA bytes, rows from the top.
void ReadPixels(RenderTexture& from, std::vector<uint8_t>& rgba);
// Reads one pixel as floats (HDR targets keep values above 1); (0, 0) is the bottom left.
[[nodiscard]] Color ReadPixel(RenderTexture& from, int x, int y);

struct View {
  Matrix4x4 viewProjection;
  Vector3 cameraPosition;
  int width = 0, height = 0;
  float time = 0;
  float nearClip = 0.3f, farClip = 1000.0f;
};
void SetView(const View& view);

// Draws the mesh with the material's passes: `shaderPass` only when >= 0, else every pass whose
// tag is in `tags` (in the tags' order), else (no tags) every pass.
void DrawMesh(const Mesh& mesh, const Matrix4x4& matrix, const Material& material,
              const MaterialPropertyBlock* block, int shaderPass, std::span<const ShaderTagId> tags,
              const RenderStateBlock* stateBlock);

// Screen-space UI: positions in pixels of the bound target, alpha-blended, no depth; with a
// scissor, only the pixels inside it (pixels of the bound target, y up) are drawn.
struct UiVertex {
  Vector2 position;
  Vector2 uv;
  Color color;
};
void DrawUi(std::span<const UiVertex> triangles, Texture* texture, const Rect* scissor);

}  // namespace engine::gpu

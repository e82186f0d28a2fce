#pragma once
// Switching a material between its opaque and transparent set-ups, and fading a renderer's alpha.
#include <functional>

#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "foundation/shaders/zelto_shader_type.h"

namespace zelto {

struct ZeltoShaderExtensions {
  // Writes, in order: override tag "RenderType" ("Transparent" / none), float "_Surface" (1 / 0),
  // int "_ZWrite" (0 / 1), int "_SrcBlend" (5 / 1), int "_DstBlend" (10 / 0), keyword
  // "_SURFACE_TYPE_TRANSPARENT" (on / off) and the render queue (3000 / 2000).
  static void SetZeltoShader(engine::Material* material, ZeltoShaderType shaderType);

  // Fades "_alpha" of the renderer's own material copy from its current value to `to` over
  // `duration` scaled seconds (transparent meanwhile; opaque again when `to` is 1), then, one frame
  // later, calls `callback` (may be empty). Runs on the studio library's routine host, so it
  // outlives scene changes; if the renderer or its material is destroyed meanwhile, the fade stops
  // without touching them and the callback is not called.
  static void Fade(engine::Renderer* renderer, float to, float duration,
                   std::function<void(engine::Renderer*)> callback = {});
  // Fades to 0, then destroys the renderer's object and its material copy.
  static void FadeOutAndDestroy(engine::Renderer* renderer, float duration);

  // Whether `alpha` means opaque: at least 1, or equal to 1 within float tolerance.
  [[nodiscard]] static bool IsOpaqueAlpha(float alpha);
};

}  // namespace zelto

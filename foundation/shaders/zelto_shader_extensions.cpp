/*
 * Switches a material between opaque and transparent rendering and fades a renderer's alpha over
 * several frames. Fade reads the starting alpha and hands FadeRoutine to the routine host; the
 * routine makes the material transparent, steps the alpha and turns the material opaque again if
 * the target calls for it. FadeOutAndDestroy is the same fade with a callback that does the
 * clean-up.
 */
#include "foundation/shaders/zelto_shader_extensions.h"

#include "engine/core/routine.h"
#include "engine/core/time.h"
#include "engine/math/mathf.h"
#include "engine/render/shader.h"
#include "foundation/shaders/zelto_shader_utilities.h"
#include "foundation/utilities/zelto_routine_host.h"

namespace zelto {
namespace {
struct SurfaceIds {
  int surface = engine::Shader::PropertyToID("_Surface");
  int zWrite = engine::Shader::PropertyToID("_ZWrite");
  int srcBlend = engine::Shader::PropertyToID("_SrcBlend");
  int dstBlend = engine::Shader::PropertyToID("_DstBlend");
};
// The ids are looked up on the first call, not at program start, and kept from then on.
const SurfaceIds& Ids() {
  static const SurfaceIds ids;
  return ids;
}

engine::Routine FadeRoutine(engine::Ref<engine::Renderer> renderer, engine::Ref<engine::Material> material, float from,
                            float to, float duration, std::function<void(engine::Renderer*)> callback) {
  const int alpha = ZeltoShaderUtilities::ZeltoToonKeywords::alpha;
  ZeltoShaderExtensions::SetZeltoShader(material.Get(), ZeltoShaderType::Transparent);
  float elapsed = 0.0f;
  // A duration of 0 skips the loop, so nothing divides by zero and the alpha goes straight to its
  // target. Fading 1 to 0 over 2 seconds, an elapsed 0.5 gives 1 + 0.25 * (0 - 1) = 0.75.
  while (elapsed < duration) {
    material->SetFloat(alpha, from + engine::Mathf::Clamp01(elapsed / duration) * (to - from));
    elapsed += engine::Time::deltaTime();
    co_await engine::NextFrame{};
    if (!renderer || !material) co_return;
  }
  // The last step in the loop normally falls short of the target, so the exact value is written
  // here.
  material->SetFloat(alpha, to);
  if (ZeltoShaderExtensions::IsOpaqueAlpha(to)) ZeltoShaderExtensions::SetZeltoShader(material.Get(), ZeltoShaderType::Opaque);
  co_await engine::NextFrame{};
  if (!renderer) co_return;
  if (callback) callback(renderer.Get());
}
}  // namespace

bool ZeltoShaderExtensions::IsOpaqueAlpha(float alpha) { return alpha >= 1.0f || engine::Mathf::Approximately(alpha, 1.0f); }

void ZeltoShaderExtensions::SetZeltoShader(engine::Material* material, ZeltoShaderType shaderType) {
  if (!material) return;
  const SurfaceIds& id = Ids();
  const bool transparent = shaderType == ZeltoShaderType::Transparent;
  material->SetOverrideTag("RenderType", transparent ? "Transparent" : "");
  material->SetFloat(id.surface, transparent ? 1.0f : 0.0f);
  material->SetInt(id.zWrite, transparent ? 0 : 1);
  // With the transparent factors, an alpha of 0.25 mixes a quarter of the surface with three
  // quarters of what is behind it.
  material->SetInt(id.srcBlend, transparent ? 5 : 1);   // source alpha : one
  material->SetInt(id.dstBlend, transparent ? 10 : 0);  // one minus source alpha : zero
  if (transparent)
    material->EnableKeyword("_SURFACE_TYPE_TRANSPARENT");
  else
    material->DisableKeyword("_SURFACE_TYPE_TRANSPARENT");
  material->SetRenderQueue(transparent ? engine::RenderQueue::Transparent : engine::RenderQueue::Geometry);
}

void ZeltoShaderExtensions::Fade(engine::Renderer* renderer, float to, float duration,
                                 std::function<void(engine::Renderer*)> callback) {
  if (!renderer) return;
  engine::Material* material = renderer->material();
  if (!material) return;
  const float from = material->GetFloat(ZeltoShaderUtilities::ZeltoToonKeywords::alpha);
  ZeltoRoutineHost::Run(FadeRoutine(renderer, material, from, to, duration, std::move(callback)));
}

void ZeltoShaderExtensions::FadeOutAndDestroy(engine::Renderer* renderer, float duration) {
  Fade(renderer, 0.0f, duration, [](engine::Renderer* r) {
    // Fetched before the object is destroyed, because the copy is reached through the renderer.
    engine::Material* copy = r->material();
    engine::Object::Destroy(r->gameObject());
    engine::Object::Destroy(copy);
  });
}

}  // namespace zelto

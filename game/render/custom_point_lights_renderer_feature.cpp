/*
 * Owns the point-light pass: Create builds it from the mask and queue, and AddRenderPasses queues
 * it with the depth texture requested. Changed settings take effect at the next Create.
 */
#include "game/render/custom_point_lights_renderer_feature.h"

namespace game {

void CustomPointLightsRendererFeature::Create() {
  // The old pass would not release its texture when replaced, so that has to happen first.
  if (pass) pass->Dispose();
  pass = std::make_unique<CustomPointLightsPass>(mask, queue);
}

void CustomPointLightsRendererFeature::AddRenderPasses(engine::ScriptableRenderer& renderer, engine::RenderingData&) {
  if (!pass) return;
  pass->ConfigureInput(engine::ScriptableRenderPassInput::Depth);
  renderer.EnqueuePass(pass.get());
}

void CustomPointLightsRendererFeature::Dispose() {
  if (pass) pass->Dispose();
}

void CustomPointLightsRendererFeature::Reflect(engine::Visitor& v) {
  Super::Reflect(v);
  v.Field("mask", mask);
  v.Field("queue", queue);
}

}  // namespace game

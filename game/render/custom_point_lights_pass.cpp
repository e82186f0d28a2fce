/*
 * Renders light meshes into an off-screen texture that the toon shader later adds to its lighting.
 * Configure sizes, binds and publishes the texture for the camera, then Execute draws into it; the
 * skip flag set by the first tells the second to stay idle. The owner must call Dispose before
 * dropping the pass, because the defaulted destructor does not destroy the texture.
 */
#include "game/render/custom_point_lights_pass.h"

#include "engine/core/application.h"
#include "engine/render/command_buffer.h"

namespace game {

CustomPointLightsPass::CustomPointLightsPass(engine::LayerMask mask, int queue)
    : tagIdList{engine::ShaderTagId{"UniversalForward"}, engine::ShaderTagId{"UniversalPipeline"}} {
  stateBlock = engine::RenderStateBlock{};  // overrides nothing
  renderPassEvent = queue;
  // The screen size is only a starting value; Configure replaces it with the camera's before the
  // texture is allocated.
  textureDescriptor = {engine::Screen::width(), engine::Screen::height(), engine::RenderTextureFormat::DefaultHDR, 0};
  // A renderer must pass both tests: a transparent queue and a layer in the mask.
  filter.renderQueueRange = engine::RenderQueueRange::transparent();
  filter.layerMask = mask;
  filter.renderingLayerMask = 0xFFFFFFFFu;
  filter.excludeMotionVectorObjects = false;
}

void CustomPointLightsPass::Configure(engine::CommandBuffer& cmd,
                                      const engine::RenderTextureDescriptor& cameraTextureDescriptor) {
  textureDescriptor.width = cameraTextureDescriptor.width;
  textureDescriptor.height = cameraTextureDescriptor.height;
  // A camera of 0 x 720, for instance, gets no allocation, and the global texture stays as it was.
  skip_ = textureDescriptor.width <= 0 || textureDescriptor.height <= 0;
  if (skip_) return;
  engine::RenderTexture::ReAllocateIfNeeded(textureHandle, textureDescriptor, engine::FilterMode::Point,
                                            engine::TextureWrapMode::Repeat, false, 1, 0, "");
  ConfigureTarget(textureHandle.Get());
  // The point-light shader adds its colour to what is already there, so without this clear the
  // light would pile up from frame to frame.
  ConfigureClear(true, engine::Color(0, 0, 0, 0));
  cmd.SetGlobalTexture(RENDER_TARGET_PROPERTY, textureHandle.Get());
}

void CustomPointLightsPass::Execute(engine::ScriptableRenderContext& context, engine::RenderingData& renderingData) {
  if (skip_ || !textureHandle) return;
  const engine::DrawingSettings drawing =
      CreateDrawingSettings(tagIdList, renderingData, engine::SortingCriteria::CommonTransparent);
  context.DrawRenderers(*renderingData.cullResults, drawing, filter, stateBlock);
}

void CustomPointLightsPass::Dispose() {
  if (engine::RenderTexture* t = textureHandle.Get()) engine::Object::DestroyImmediate(t);
  // With the handle empty, a second Dispose does nothing and Execute returns early until Configure
  // allocates again.
  textureHandle = nullptr;
}

}  // namespace game

#pragma once
// Draws the game's point-light meshes (transparent renderers on the layers of a mask) back to
// front into an HDR texture published as the global "_pointLightIllumination", which the scene's
// shaders read. The texture follows the camera's size, is reallocated only when that changes and
// is cleared to transparent black every frame.
#include <array>

#include "engine/render/render_pipeline.h"

namespace game {

class CustomPointLightsPass : public engine::ScriptableRenderPass {
 public:
  static constexpr const char* RENDER_TARGET_PROPERTY = "_pointLightIllumination";

  CustomPointLightsPass(engine::LayerMask mask, int queue);
  ~CustomPointLightsPass() override = default;

  engine::RenderTextureDescriptor textureDescriptor;
  engine::FilteringSettings filter;
  engine::Ref<engine::RenderTexture> textureHandle;
  engine::RenderStateBlock stateBlock;
  std::array<engine::ShaderTagId, 2> tagIdList;

  void Configure(engine::CommandBuffer& cmd, const engine::RenderTextureDescriptor& cameraTextureDescriptor) override;
  void Execute(engine::ScriptableRenderContext& context, engine::RenderingData& renderingData) override;
  // Releases the illumination texture.
  void Dispose();

 private:
  bool skip_ = false;  // a camera without pixels: nothing to light
};

}  // namespace game

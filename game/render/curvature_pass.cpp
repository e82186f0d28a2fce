/*
 * Records one mesh draw in a pooled command buffer, hands it to the render context and returns the
 * buffer. The constructor copies the configuration, so later edits to the feature's settings reach
 * the pass only when Create builds a new one.
 */
#include "game/render/curvature_pass.h"

#include "engine/render/command_buffer.h"
#include "game/render/curvature_renderer_feature.h"

namespace game {

CurvaturePass::CurvaturePass(const CurvatureEffectConfiguration& configuration) : config(configuration) {
  renderPassEvent = config.queue;
}

void CurvaturePass::Execute(engine::ScriptableRenderContext& context, engine::RenderingData&) {
  engine::CommandBuffer* cmd = engine::CommandBufferPool::Get("Cavity Effect");
  cmd->Clear();
  cmd->DrawMesh(CurvatureRendererFeature::FULLSCREEN_TRIANGLE.Get(), engine::Matrix4x4::identity,
                config.cavityMaterial.Get(), 0, -1);
  context.ExecuteCommandBuffer(*cmd);
  cmd->Clear();
  engine::CommandBufferPool::Release(cmd);
}

}  // namespace game

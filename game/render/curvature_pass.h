#pragma once
// Draws the full-screen triangle with the cavity material into the camera's target.
#include "engine/render/render_pipeline.h"
#include "game/render/curvature_effect_configuration.h"

namespace game {

class CurvaturePass : public engine::ScriptableRenderPass {
 public:
  explicit CurvaturePass(const CurvatureEffectConfiguration& configuration);
  void Execute(engine::ScriptableRenderContext& context, engine::RenderingData& renderingData) override;

  CurvatureEffectConfiguration config;
};

}  // namespace game

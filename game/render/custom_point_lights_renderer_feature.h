#pragma once
// The point-light illumination: renderers on the layers of `mask` in the transparent queues, drawn
// into "_pointLightIllumination" at pass event `queue`.
//
// Content: {"type": "CustomPointLightsRendererFeature", "mask": 256, "queue": 450}
#include <memory>

#include "engine/physics/layer_mask.h"
#include "engine/render/render_pipeline.h"
#include "game/render/custom_point_lights_pass.h"

namespace game {

class CustomPointLightsRendererFeature : public engine::ScriptableRendererFeature {
  ENGINE_OBJECT(CustomPointLightsRendererFeature, engine::ScriptableRendererFeature)
 public:
  CustomPointLightsRendererFeature() = default;

  engine::LayerMask mask;
  int queue = engine::RenderPassEvent::BeforeRenderingTransparents;  // 450
  std::unique_ptr<CustomPointLightsPass> pass;

  void Create() override;
  void AddRenderPasses(engine::ScriptableRenderer& renderer, engine::RenderingData& renderingData) override;
  // Releases the pass's illumination texture.
  void Dispose() override;
  void Reflect(engine::Visitor& v) override;
};

}  // namespace game

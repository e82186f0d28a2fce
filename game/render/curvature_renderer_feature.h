#pragma once
// The cavity effect: after the opaque objects, one full-screen triangle drawn with the cavity
// material, which reads the camera's depth and colour textures.
//
// Content: {"type": "CurvatureRendererFeature", "settings": {"queue": 450, "cavityMaterial": {...}}}
#include <memory>

#include "engine/render/mesh.h"
#include "engine/render/render_pipeline.h"
#include "game/render/curvature_pass.h"

namespace game {

class CurvatureRendererFeature : public engine::ScriptableRendererFeature {
  ENGINE_OBJECT(CurvatureRendererFeature, engine::ScriptableRendererFeature)
 public:
  CurvatureRendererFeature() = default;

  // Shared by every feature and camera, built once. A weak handle: after an engine reset it reads
  // as none and the next Create builds it again.
  static inline engine::Ref<engine::Mesh> FULLSCREEN_TRIANGLE;

  CurvatureEffectConfiguration settings;
  std::unique_ptr<CurvaturePass> curvaturePass;

  void Create() override;
  void AddRenderPasses(engine::ScriptableRenderer& renderer, engine::RenderingData& renderingData) override;
  void Reflect(engine::Visitor& v) override;
};

}  // namespace game

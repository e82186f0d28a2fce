#include "game/render/curvature_renderer_feature.h"

namespace game {

void CurvatureRendererFeature::Create() {
  if (!FULLSCREEN_TRIANGLE) {
    // Clip space, drawn with the identity transform: it covers the viewport, u running 0..1 from
    // left to right across it and v 1..0 from bottom to top.
    engine::Mesh* mesh = engine::Mesh::Create();
    mesh->SetName("FullscreenTriangle");
    mesh->vertices = {{-1, -1, 0}, {-1, 3, 0}, {3, -1, 0}};
    mesh->uv = {{0, 1}, {0, -1}, {2, 1}};
    mesh->triangles = {0, 1, 2};
    mesh->UploadMeshData(true);
    FULLSCREEN_TRIANGLE = mesh;
  }
  curvaturePass = std::make_unique<CurvaturePass>(settings);
}

void CurvatureRendererFeature::AddRenderPasses(engine::ScriptableRenderer& renderer, engine::RenderingData&) {
  if (!curvaturePass) return;
  curvaturePass->ConfigureInput(engine::ScriptableRenderPassInput::Depth | engine::ScriptableRenderPassInput::Color);
  renderer.EnqueuePass(curvaturePass.get());
}

void CurvatureRendererFeature::Reflect(engine::Visitor& v) {
  Super::Reflect(v);
  v.Field("settings", settings);
}

}  // namespace game

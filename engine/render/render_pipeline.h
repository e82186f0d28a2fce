#pragma once
// The render pipeline: a pipeline asset lists renderer features; each camera's drawing runs the
// features' AddRenderPasses, which enqueue render passes, and then runs the built-in stages and the
// enqueued passes in the order of their pass events (a pass before a built-in stage of the same
// event). Per camera, in event order:
//   250 opaques (queues 0..2500, front to back, the asset's opaque layer mask), then the copies of
//       the camera's depth ("_CameraDepthTexture") and colour ("_CameraOpaqueTexture") when an
//       enqueued pass asked for them as inputs;
//   450 transparents (queues 2501..5000, back to front, the asset's transparent layer mask).
// The UI canvases are drawn over the main camera's picture after every camera.
//
// Before a pass executes, its Configure runs with a command buffer that is executed right after;
// a pass that configured a target draws into it (cleared as configured), else into the camera's.
#include <memory>
#include <vector>

#include "engine/core/content.h"
#include "engine/math/color.h"
#include "engine/physics/layer_mask.h"
#include "engine/render/render_context.h"
#include "engine/render/render_texture.h"

namespace engine {

class Camera;
class CommandBuffer;
class ScriptableRenderer;

struct RenderPassEvent {
  static constexpr int BeforeRenderingOpaques = 250;
  static constexpr int AfterRenderingOpaques = 300;
  static constexpr int BeforeRenderingTransparents = 450;
  static constexpr int AfterRenderingTransparents = 500;
  static constexpr int AfterRendering = 1000;
};

// The camera textures a pass reads (flags).
enum class ScriptableRenderPassInput { None = 0, Depth = 1, Color = 2 };
constexpr ScriptableRenderPassInput operator|(ScriptableRenderPassInput a, ScriptableRenderPassInput b) {
  return ScriptableRenderPassInput(int(a) | int(b));
}
constexpr bool HasInput(ScriptableRenderPassInput set, ScriptableRenderPassInput one) {
  return (int(set) & int(one)) != 0;
}

struct RenderingData {
  Camera* camera = nullptr;
  CullingResults* cullResults = nullptr;
  RenderTextureDescriptor cameraTargetDescriptor;
};

class ScriptableRenderPass {
 public:
  virtual ~ScriptableRenderPass() = default;

  int renderPassEvent = RenderPassEvent::AfterRenderingOpaques;

  void ConfigureInput(ScriptableRenderPassInput input) { input_ = input; }
  [[nodiscard]] ScriptableRenderPassInput input() const { return input_; }
  // For Configure: draw into `target` (none: the camera's) and clear it first.
  void ConfigureTarget(RenderTexture* target) { target_ = target; }
  void ConfigureClear(bool clearColor, const Color& color) {
    clearColor_ = clearColor;
    clearValue_ = color;
  }

  virtual void Configure(CommandBuffer& cmd, const RenderTextureDescriptor& cameraTextureDescriptor) {}
  virtual void Execute(ScriptableRenderContext& context, RenderingData& renderingData) = 0;

  // Drawing settings for these tags, sorted as asked.
  [[nodiscard]] static DrawingSettings CreateDrawingSettings(std::span<const ShaderTagId> tags,
                                                             const RenderingData& renderingData,
                                                             SortingCriteria sortingCriteria);

 private:
  friend struct PipelineRun;
  ScriptableRenderPassInput input_ = ScriptableRenderPassInput::None;
  Ref<RenderTexture> target_;
  bool clearColor_ = false;
  Color clearValue_;
};

class ScriptableRendererFeature : public Asset {
  ENGINE_OBJECT(ScriptableRendererFeature, Asset)
 public:
  bool isActive = true;
  // Called when a pipeline takes the feature in.
  virtual void Create() {}
  virtual void AddRenderPasses(ScriptableRenderer& renderer, RenderingData& renderingData) {}
  // Called when the pipeline lets the feature go (another pipeline, an engine reset).
  virtual void Dispose() {}
  void Reflect(Visitor& v) override;

 protected:
  ScriptableRendererFeature() = default;
};

class RenderPipelineAsset : public Asset {
  ENGINE_OBJECT(RenderPipelineAsset, Asset)
 public:
  RenderPipelineAsset() = default;
  std::vector<Ref<ScriptableRendererFeature>> rendererFeatures;
  LayerMask opaqueLayerMask = -1;
  LayerMask transparentLayerMask = -1;
  void Reflect(Visitor& v) override;
};

// Runs the pipeline for one camera at a time.
class ScriptableRenderer {
 public:
  void EnqueuePass(ScriptableRenderPass* pass);

  // The pipeline in use: takes the features in (Create) and lets the previous ones go (Dispose).
  static void SetPipeline(RenderPipelineAsset* asset);
  [[nodiscard]] static RenderPipelineAsset* pipeline();

 private:
  friend struct PipelineRun;
  std::vector<ScriptableRenderPass*> passes_;
};

}  // namespace engine

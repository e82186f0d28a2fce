/*
 * Draws each camera into a colour target of its own and picks one of these as the frame's picture.
 * For a camera it culls the enabled renderers, lets the active features enqueue passes, merges
 * those with the opaque and transparent stages into one sorted step list and runs that list. All
 * of this works on one shared Frame object, so cameras must be drawn one after another, and the
 * culling results, pass queue and steps describe the latest camera only. Features take part once
 * SetPipeline has taken them in.
 */
#include "engine/render/render_pipeline.h"

#include <algorithm>
#include <array>

#include "engine/camera/camera.h"
#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "engine/core/static_state.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/render/command_buffer.h"
#include "engine/render/frame_state.h"
#include "engine/render/gpu.h"
#include "engine/render/render_frame.h"
#include "engine/render/renderer.h"
#include "engine/render/shader.h"

namespace engine {

void ScriptableRendererFeature::Reflect(Visitor& v) {
  Super::Reflect(v);
  v.Field("isActive", isActive);
}

void RenderPipelineAsset::Reflect(Visitor& v) {
  Super::Reflect(v);
  v.Field("rendererFeatures", rendererFeatures);
  v.Field("opaqueLayerMask", opaqueLayerMask);
  v.Field("transparentLayerMask", transparentLayerMask);
}

DrawingSettings ScriptableRenderPass::CreateDrawingSettings(std::span<const ShaderTagId> tags,
                                                           const RenderingData& renderingData,
                                                           SortingCriteria sortingCriteria) {
  return {tags, sortingCriteria};
}

// The queue keeps the bare pointer, so the pass must stay alive until the camera's steps have run.
// Null is ignored, and a pass enqueued twice runs twice.
void ScriptableRenderer::EnqueuePass(ScriptableRenderPass* pass) {
  if (pass) passes_.push_back(pass);
}

namespace {

// The per-camera targets: colour with depth, and the copies passes may read.
struct CameraTargets {
  Ref<Camera> camera;
  Ref<RenderTexture> color, depthCopy, colorCopy;
};

struct Step {
  int event;
  int builtin;  // 0: an enqueued pass; 1: opaques; 2: transparents
  ScriptableRenderPass* pass;
  size_t order;  // enqueue order, for ties
};

struct Frame {
  ScriptableRenderer renderer;
  Ref<RenderPipelineAsset> pipeline;
  std::vector<Ref<ScriptableRendererFeature>> features;  // taken in by SetPipeline
  std::vector<CameraTargets> targets;
  Ref<RenderTexture> screen;  // the picture when no camera draws
  CullingResults cull;
  CommandBuffer configure{"Configure"};
  std::vector<Step> steps;
  RenderTexture* cameraTarget = nullptr;
  Vector3 cameraPosition;
};
Frame& F() {
  static Frame f;
  static const bool registered = [] {
    // Content::Reset has destroyed the assets by now; only forget them.
    StaticState::Register("engine.RenderPipeline", [] {
      F().pipeline = nullptr;
      F().features.clear();
      F().targets.clear();
      F().screen = nullptr;
      // A bare pointer, unlike the Refs above, so it must be nulled by hand or BindCameraTarget
      // would use a destroyed target.
      F().cameraTarget = nullptr;
    });
    return true;
  }();
  (void)registered;
  return f;
}

// The second tag is the default light mode of a ShaderPass, so shader passes that name no mode are
// drawn by the built-in stages too.
const std::array<ShaderTagId, 2>& ForwardTags() {
  static const std::array<ShaderTagId, 2> tags = {ShaderTagId{"UniversalForward"}, ShaderTagId{"SRPDefaultUnlit"}};
  return tags;
}

// The six planes of the view-projection matrix's frustum (a, b, c, d; inside where >= 0).
std::array<Vector4, 6> FrustumPlanes(const Matrix4x4& vp) {
  std::array<Vector4, 6> planes;
  const Vector4 r0 = vp.GetRow(0), r1 = vp.GetRow(1), r2 = vp.GetRow(2), r3 = vp.GetRow(3);
  // In clip space a point is inside while x, y and z each lie between -w and w, so each pair of
  // planes is the w row plus and minus another row. The planes stay unnormalised, which is enough
  // for a sign test.
  planes[0] = r3 + r0;
  planes[1] = r3 - r0;
  planes[2] = r3 + r1;
  planes[3] = r3 - r1;
  planes[4] = r3 + r2;
  planes[5] = r3 - r2;
  return planes;
}

bool Visible(const Bounds& b, const std::array<Vector4, 6>& planes) {
  for (const Vector4& p : planes) {
    const float reach = std::fabs(p.x) * b.extents.x + std::fabs(p.y) * b.extents.y + std::fabs(p.z) * b.extents.z;
    if (p.x * b.center.x + p.y * b.center.y + p.z * b.center.z + p.w + reach < 0) return false;
  }
  return true;
}

// Finds or adds the camera's entry after dropping those of destroyed cameras. The reference points
// into a vector, so it holds only until the next call.
CameraTargets& TargetsOf(Camera* camera) {
  Frame& f = F();
  std::erase_if(f.targets, [](const CameraTargets& t) { return !t.camera; });
  for (CameraTargets& t : f.targets)
    if (t.camera.Get() == camera) return t;
  return f.targets.emplace_back(CameraTargets{camera, {}, {}, {}});
}

void Cull(const Matrix4x4& vp) {
  Frame& f = F();
  f.cull.visibleRenderers.clear();
  const auto planes = FrustumPlanes(vp);
  for (Renderer* r : Renderer::EnabledRenderers())
    if (r->enabled() && r->drawnMesh() && r->sharedMaterial() && Visible(r->bounds(), planes))
      f.cull.visibleRenderers.push_back(r);
}

void BindCameraTarget() {
  if (RenderTexture* t = F().cameraTarget) gpu::BindTarget(*t);
}

}  // namespace

// The camera loop, with access to the passes' configuration and the renderer's queue.
struct PipelineRun {
  static void RunPass(ScriptableRenderPass& pass, ScriptableRenderContext& context, RenderingData& data);
  static bool RenderCamera(Camera& camera);
};

namespace {
void CopyInputs(CameraTargets& t, ScriptableRenderPassInput inputs, const RenderTextureDescriptor& d);
}  // namespace

void PipelineRun::RunPass(ScriptableRenderPass& pass, ScriptableRenderContext& context, RenderingData& data) {
  Frame& f = F();
  f.configure.Clear();
  // A pass object may be run again for another camera or frame, so its target and clear flag start
  // afresh and Configure must set them each time.
  pass.target_ = nullptr;
  pass.clearColor_ = false;
  pass.Configure(f.configure, data.cameraTargetDescriptor);
  context.ExecuteCommandBuffer(f.configure);
  // Bound after Configure's commands have run, so the target chosen here is the one Execute starts
  // with.
  if (RenderTexture* target = pass.target_.Get()) gpu::BindTarget(*target);
  else BindCameraTarget();
  if (pass.clearColor_) gpu::Clear(false, true, pass.clearValue_);
  pass.Execute(context, data);
  BindCameraTarget();
}

namespace {
void CopyInputs(CameraTargets& t, ScriptableRenderPassInput inputs, const RenderTextureDescriptor& d) {
  if (HasInput(inputs, ScriptableRenderPassInput::Depth)) {
    RenderTexture::ReAllocateIfNeeded(t.depthCopy, {d.width, d.height, RenderTextureFormat::Depth, 24},
                                      FilterMode::Point, TextureWrapMode::Clamp, false, 1, 0, "_CameraDepthTexture");
    gpu::CopyDepth(*t.color, *t.depthCopy);
    Shader::SetGlobalTexture("_CameraDepthTexture", t.depthCopy.Get());
  }
  if (HasInput(inputs, ScriptableRenderPassInput::Color)) {
    RenderTexture::ReAllocateIfNeeded(t.colorCopy, {d.width, d.height, RenderTextureFormat::ARGB32, 0},
                                      FilterMode::Bilinear, TextureWrapMode::Clamp, false, 1, 0,
                                      "_CameraOpaqueTexture");
    gpu::CopyColor(*t.color, *t.colorCopy);
    Shader::SetGlobalTexture("_CameraOpaqueTexture", t.colorCopy.Get());
  }
  // The transparents and later passes expect the camera's target to be bound, whatever the copies
  // did.
  BindCameraTarget();
}

}  // namespace

// One camera through the pipeline; false when it has no pixels.
bool PipelineRun::RenderCamera(Camera& camera) {
  Frame& f = F();
  const RenderTextureDescriptor descriptor{camera.pixelWidth(), camera.pixelHeight(), RenderTextureFormat::ARGB32, 24};
  // Leaves before anything is allocated or the shared frame state changes, so DrawCameras can skip
  // this camera.
  if (descriptor.width <= 0 || descriptor.height <= 0) return false;
  CameraTargets& t = TargetsOf(&camera);
  RenderTexture::ReAllocateIfNeeded(t.color, descriptor, FilterMode::Bilinear, TextureWrapMode::Clamp, false, 1, 0,
                                    "_CameraColorTarget");
  const Matrix4x4 vp = camera.projectionMatrix() * camera.worldToCameraMatrix();
  Cull(vp);
  f.cameraTarget = t.color.Get();
  f.cameraPosition = camera.transform()->position();
  // Set before the features are asked for passes, so FrameState already answers for this camera in
  // AddRenderPasses.
  FrameState::Set(f.cameraTarget, f.cameraPosition);
  gpu::SetView({vp, f.cameraPosition, descriptor.width, descriptor.height, Time::time(), camera.nearClipPlane,
                camera.farClipPlane});

  RenderingData data{&camera, &f.cull, descriptor};
  f.renderer.passes_.clear();
  for (const Ref<ScriptableRendererFeature>& feature : f.features)
    if (feature && feature->isActive) feature->AddRenderPasses(f.renderer, data);

  f.steps.clear();
  f.steps.push_back({RenderPassEvent::BeforeRenderingOpaques, 1, nullptr, 0});
  f.steps.push_back({RenderPassEvent::BeforeRenderingTransparents, 2, nullptr, 0});
  ScriptableRenderPassInput inputs = ScriptableRenderPassInput::None;
  for (ScriptableRenderPass* pass : f.renderer.passes_) {
    // The two built-in steps are already in the list, so the first enqueued pass gets order 2, the
    // next 3. The event is read here, after all features have run, so later changes to it do not
    // move the pass.
    f.steps.push_back({pass->renderPassEvent, 0, pass, f.steps.size()});
    // Needs are gathered before any drawing, as the copies are made right after the opaques: Depth
    // (1) and Color (2) from two passes combine to 3, and both copies are made.
    inputs = inputs | pass->input();
  }
  // A pass runs before a built-in stage of the same event; passes of one event in enqueue order.
  std::sort(f.steps.begin(), f.steps.end(), [](const Step& a, const Step& b) {
    if (a.event != b.event) return a.event < b.event;
    if ((a.builtin == 0) != (b.builtin == 0)) return a.builtin == 0;
    return a.order < b.order;
  });

  RenderPipelineAsset* asset = f.pipeline.Get();
  // Without an asset the mask is -1, which has every bit set, so no layer is left out.
  const LayerMask opaqueMask = asset ? asset->opaqueLayerMask : LayerMask(-1);
  const LayerMask transparentMask = asset ? asset->transparentLayerMask : LayerMask(-1);
  ScriptableRenderContext context;
  BindCameraTarget();
  gpu::Clear(true, true, camera.backgroundColor);
  for (const Step& step : f.steps) {
    if (step.builtin == 1) {
      context.DrawRenderers(f.cull, {ForwardTags(), SortingCriteria::CommonOpaque},
                            {RenderQueueRange::opaque(), opaqueMask}, {});
      if (inputs != ScriptableRenderPassInput::None) CopyInputs(t, inputs, descriptor);
    } else if (step.builtin == 2) {
      context.DrawRenderers(f.cull, {ForwardTags(), SortingCriteria::CommonTransparent},
                            {RenderQueueRange::transparent(), transparentMask}, {});
    } else {
      RunPass(*step.pass, context, data);
    }
  }
  return true;
}

// The old features are disposed before the new ones are created, so setting the same asset again
// disposes and recreates its features. The list is copied, so later edits to the asset's
// rendererFeatures take effect only at the next call. Null just lets the old features go.
void ScriptableRenderer::SetPipeline(RenderPipelineAsset* asset) {
  Frame& f = F();
  for (const Ref<ScriptableRendererFeature>& feature : f.features)
    if (feature) feature->Dispose();
  f.features.clear();
  f.pipeline = asset;
  if (!asset) return;
  for (const Ref<ScriptableRendererFeature>& feature : asset->rendererFeatures)
    if (feature) {
      feature->Create();
      f.features.push_back(feature);
    }
}

RenderPipelineAsset* ScriptableRenderer::pipeline() { return F().pipeline.Get(); }

RenderTexture* FrameState::cameraTarget() { return F().cameraTarget; }
Vector3 FrameState::cameraPosition() { return F().cameraPosition; }
void FrameState::Set(RenderTexture* cameraTarget, const Vector3& cameraPosition) {
  F().cameraTarget = cameraTarget;
  F().cameraPosition = cameraPosition;
}

RenderTexture* RenderFrame::DrawCameras() {
  Frame& f = F();
  gpu::CollectDead();
  RenderTexture* picture = nullptr;
  Camera* main = Camera::main();
  // With cameras A, main and B in that order, A's target is taken first, main's replaces it and
  // B's is ignored.
  for (Camera* camera : Camera::allCameras())
    if (PipelineRun::RenderCamera(*camera) && (camera == main || !picture)) picture = f.cameraTarget;
  if (!picture) {
    RenderTexture::ReAllocateIfNeeded(f.screen, {Screen::width(), Screen::height(), RenderTextureFormat::ARGB32, 24},
                                      FilterMode::Bilinear, TextureWrapMode::Clamp, false, 1, 0, "_Screen");
    picture = f.screen.Get();
    gpu::BindTarget(*picture);
    gpu::Clear(true, true, Color::black);
  }
  // The last camera drawn may not be the one whose picture was chosen, so the shared target is set
  // back to the picture for whoever asks FrameState next.
  f.cameraTarget = picture;
  gpu::BindTarget(*picture);
  return picture;
}

}  // namespace engine

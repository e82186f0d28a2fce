/*
 * Replays recorded command buffers and draws culled renderers, both through the gpu functions.
 * DrawRenderers filters with Passes, sorts the survivors by the chosen criteria and issues one
 * draw call per renderer that has a mesh. The camera's position and target come from FrameState,
 * so that must describe the current camera first.
 */
#include "engine/render/render_context.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/render/command_buffer.h"
#include "engine/render/frame_state.h"
#include "engine/render/gpu.h"
#include "engine/render/render_texture.h"
#include "engine/render/renderer.h"
#include "engine/render/shader.h"

namespace engine {
namespace {
struct Sorted {
  Renderer* renderer;
  int queue;
  float distance;
  size_t order;  // ties keep the culling order (std::sort, unlike stable_sort, needs no buffer)
};
// The list keeps its capacity between calls, so repeated drawing seldom allocates. As all calls
// share it, one DrawRenderers must finish before another starts.
std::vector<Sorted>& Scratch() {
  static std::vector<Sorted> scratch;
  return scratch;
}
}  // namespace

bool ScriptableRenderContext::Passes(const Renderer& r, const FilteringSettings& filter) {
  const Material* m = r.sharedMaterial();
  // DrawRenderers relies on this check when it uses sharedMaterial() without testing it.
  if (!m) return false;
  const int queue = m->renderQueue();
  // Both bounds are inclusive: queue 2500 passes the opaque range and 2501 the transparent one.
  if (queue < filter.renderQueueRange.lowerBound || queue > filter.renderQueueRange.upperBound) return false;
  const int layer = r.gameObject()->layer();
  // Bit n of the mask stands for layer n: mask 8 shifted by layer 3 gives 1 and passes, while
  // layer 2 gives 2, whose lowest bit is 0.
  if (((unsigned(filter.layerMask.value) >> unsigned(layer)) & 1u) == 0) return false;
  return (r.renderingLayerMask & filter.renderingLayerMask) != 0;
}

void ScriptableRenderContext::ExecuteCommandBuffer(const CommandBuffer& buffer) {
  for (const CommandBuffer::Command& c : buffer.commands()) {
    switch (c.kind) {
      case CommandBuffer::Command::Kind::SetRenderTarget: {
        // A command without a target goes back to the camera's; if there is none either, the
        // current binding stays.
        RenderTexture* target = c.target ? c.target.Get() : FrameState::cameraTarget();
        if (target) gpu::BindTarget(*target);
        break;
      }
      case CommandBuffer::Command::Kind::ClearRenderTarget: gpu::Clear(c.clearDepth, c.clearColor, c.color); break;
      case CommandBuffer::Command::Kind::DrawMesh:
        // A command picks its pass by index and gives no tags, whereas DrawRenderers passes -1 and
        // the tag names.
        if (c.mesh && c.material) gpu::DrawMesh(*c.mesh, c.matrix, *c.material, nullptr, c.shaderPass, {}, nullptr);
        break;
      case CommandBuffer::Command::Kind::SetGlobalTexture: Shader::SetGlobalTexture(c.propertyId, c.texture.Get()); break;
    }
  }
}

void ScriptableRenderContext::DrawRenderers(const CullingResults& cullingResults, const DrawingSettings& drawingSettings,
                                            const FilteringSettings& filteringSettings,
                                            const RenderStateBlock& stateBlock) {
  std::vector<Sorted>& list = Scratch();
  list.clear();
  const Vector3 eye = FrameState::cameraPosition();
  for (Renderer* r : cullingResults.visibleRenderers)
    if (Passes(*r, filteringSettings))
      list.push_back({r, r->sharedMaterial()->renderQueue(), (r->bounds().center - eye).SqrMagnitude(), list.size()});
  switch (drawingSettings.sortingCriteria) {
    case SortingCriteria::None: break;
    case SortingCriteria::CommonOpaque:
      std::sort(list.begin(), list.end(), [](const Sorted& a, const Sorted& b) {
        if (a.queue != b.queue) return a.queue < b.queue;
        return a.distance != b.distance ? a.distance < b.distance : a.order < b.order;
      });
      break;
    case SortingCriteria::CommonTransparent:
      // Only the distance test is reversed; queues still ascend. In queue 3000 a renderer at 9
      // draws before one at 4, and queue 3001 follows both.
      std::sort(list.begin(), list.end(), [](const Sorted& a, const Sorted& b) {
        if (a.queue != b.queue) return a.queue < b.queue;
        return a.distance != b.distance ? a.distance > b.distance : a.order < b.order;
      });
      break;
  }
  for (const Sorted& s : list) {
    Mesh* mesh = s.renderer->drawnMesh();
    if (!mesh) continue;
    const MaterialPropertyBlock* block = s.renderer->HasPropertyBlock() ? &s.renderer->propertyBlock() : nullptr;
    gpu::DrawMesh(*mesh, s.renderer->transform()->localToWorldMatrix(), *s.renderer->sharedMaterial(), block, -1,
                  drawingSettings.shaderPassNames, &stateBlock);
  }
}

}  // namespace engine

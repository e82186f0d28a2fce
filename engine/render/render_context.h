#pragma once
// What a render pass draws with: the culled renderers of a camera, filtering and drawing settings,
// render-state overrides, and the context that executes command buffers and draws renderers. The
// context works at once, into the target the pass is drawing to.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/physics/layer_mask.h"
#include "engine/render/material.h"

namespace engine {

class Camera;
class CommandBuffer;
class Renderer;

// Renderers that passed the camera's frustum test (their world bounds), in no particular order.
struct CullingResults {
  std::vector<Renderer*> visibleRenderers;
};

struct RenderQueueRange {
  int lowerBound = 0;
  int upperBound = 5000;
  static constexpr RenderQueueRange all() { return {0, 5000}; }
  static constexpr RenderQueueRange opaque() { return {0, 2500}; }
  static constexpr RenderQueueRange transparent() { return {2501, 5000}; }
};

struct FilteringSettings {
  RenderQueueRange renderQueueRange = RenderQueueRange::all();
  LayerMask layerMask = -1;
  uint32_t renderingLayerMask = 0xFFFFFFFFu;
  // Nothing here draws motion vectors, so no renderer counts as a motion-vector object.
  bool excludeMotionVectorObjects = false;
};

// A shader pass tag ("UniversalForward"): which pass of a shader a drawing uses.
struct ShaderTagId {
  std::string name;
};

enum class SortingCriteria {
  None,
  CommonOpaque,       // by render queue, then front to back
  CommonTransparent,  // by render queue, then back to front
};

struct DrawingSettings {
  // A renderer is drawn once for each of these tags its shader has a pass for, in this order.
  std::span<const ShaderTagId> shaderPassNames;
  SortingCriteria sortingCriteria = SortingCriteria::None;
};

enum class CompareFunction { Always, Less, LessEqual };

// Overrides of the shaders' render state for one drawing; mask Nothing keeps the shaders' own.
struct RenderStateBlock {
  enum class Mask { Nothing, Depth };
  Mask mask = Mask::Nothing;
  bool depthWrite = true;
  CompareFunction depthCompare = CompareFunction::LessEqual;
};

class ScriptableRenderContext {
 public:
  void ExecuteCommandBuffer(const CommandBuffer& buffer);
  void DrawRenderers(const CullingResults& cullingResults, const DrawingSettings& drawingSettings,
                     const FilteringSettings& filteringSettings, const RenderStateBlock& stateBlock);
  // Whether a renderer passes the filter (queue range, layer mask, rendering-layer mask).
  [[nodiscard]] static bool Passes(const Renderer& renderer, const FilteringSettings& filter);
};

}  // namespace engine

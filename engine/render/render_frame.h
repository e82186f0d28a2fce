#pragma once
// One drawn frame (internal to engine/render): every enabled camera through the pipeline, then the
// UI over the picture.
namespace engine {
class RenderTexture;

class RenderFrame {
 public:
  RenderFrame() = delete;
  // Draws every camera; returns the picture's target (the main camera's, else the first drawn,
  // else a black screen-sized one), left bound.
  static RenderTexture* DrawCameras();
  // Draws the enabled canvases over the bound target.
  static void DrawCanvases();
};
}  // namespace engine

#pragma once
// UI canvases and canvas groups.
#include "engine/core/component.h"

namespace engine {

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

class Canvas : public Behaviour {
  ENGINE_OBJECT(Canvas, Behaviour)
 public:
  RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
  int sortingOrder = 0;
  void Reflect(Visitor& v) override;
};

// Opacity and input flags for a UI subtree; nested groups multiply their alpha and combine flags.
class CanvasGroup : public Behaviour {
  ENGINE_OBJECT(CanvasGroup, Behaviour)
 public:
  float alpha = 1.0f;            // 0..1
  bool interactable = true;
  bool blocksRaycasts = true;    // receives touches
  bool ignoreParentGroups = false;
  void Reflect(Visitor& v) override;
};

}  // namespace engine

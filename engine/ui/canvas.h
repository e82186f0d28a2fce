#pragma once
// UI canvases and canvas groups.
//
// A canvas draws the UI objects below it. A root canvas (no canvas above it) in a screen-space
// mode fills the screen and sits at the screen's centre, so world positions below it are screen
// pixels (y up from the bottom-left corner). Its units are pixels, or, with a reference
// resolution, the units of a screen of that size: the canvas is scaled by the smaller of the two
// ratios of the screen to it, so the content laid out for that screen shows whole and alike on
// any other, and its rectangle spans the screen in those units (the longer way gains room).
// ScreenSpaceCamera is drawn as ScreenSpaceOverlay. A disabled canvas hides everything below it.
//
// Drawing order: root canvases (and nested canvases with overrideSorting) by sortingOrder, ties
// in hierarchy order; within one, depth-first in hierarchy order, so later siblings are drawn on
// top. Touches are hit-tested in the reverse of that order (event_system.h).
#include <array>
#include <functional>
#include <span>

#include "engine/core/component.h"
#include "engine/core/reflect.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"

namespace engine {

class RectTransform;

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

template <>
struct EnumNames<RenderMode> {
  static std::span<const char* const> Get() {
    static const char* const names[] = {"ScreenSpaceOverlay", "ScreenSpaceCamera", "WorldSpace"};
    return names;
  }
};

class Canvas : public Behaviour {
  ENGINE_OBJECT(Canvas, Behaviour)
 public:
  RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
  int sortingOrder = 0;
  // A nested canvas sorted by its own sortingOrder instead of drawing in its parent canvas's order.
  bool overrideSorting = false;
  // The screen size the content below is laid out for; zero keeps one unit a pixel.
  Vector2 referenceResolution;

  // Screen pixels per canvas unit of a screen-space root canvas (1 for a world-space canvas).
  [[nodiscard]] float scaleFactor() const;

  [[nodiscard]] bool isRootCanvas() const;
  // The topmost canvas at or above this one; its render mode is the one that counts.
  [[nodiscard]] Canvas* rootCanvas() const;
  // The nearest canvas at or above `t` (enabled or not), or null.
  [[nodiscard]] static Canvas* Of(const Transform* t);

  // Fits screen-space root canvases to the screen and rebuilds the layout groups. The engine does
  // this every frame before touches are processed and again before drawing; call it to read
  // positions at once after changing a hierarchy.
  static void ForceUpdateCanvases();

  // How world-space canvases reach the screen (a camera's world-to-screen: pixels, z the depth,
  // negative behind the camera). Without one they are seen through the main camera, and with no
  // main camera either they take no touches. Null clears it.
  static void SetWorldToScreen(std::function<Vector3(const Vector3&)> projection);
  // The corners of `rect` in screen pixels (bottom-left, top-left, top-right, bottom-right);
  // false when it is on no canvas, or on a world-space canvas that cannot be projected.
  [[nodiscard]] static bool ScreenCorners(const RectTransform& rect, std::array<Vector2, 4>& corners);

  // Enabled canvases, in the order they were enabled.
  [[nodiscard]] static std::span<Canvas* const> EnabledCanvases();

  void OnEnable() override;
  void OnDisable() override;
  void Reflect(Visitor& v) override;

 private:
  void FitToScreen();
};

// Opacity and input flags for a UI subtree; nested groups multiply their alpha and combine flags.
class CanvasGroup : public Behaviour {
  ENGINE_OBJECT(CanvasGroup, Behaviour)
 public:
  float alpha = 1.0f;  // 0..1
  bool interactable = true;
  bool blocksRaycasts = true;  // receives touches
  bool ignoreParentGroups = false;

  // The enabled groups at and above one object, combined.
  struct State {
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
    // The nearest group that makes the object invisible, not interactable or let touches through.
    const CanvasGroup* transparentAt = nullptr;
    const CanvasGroup* nonInteractableAt = nullptr;
    const CanvasGroup* passThroughAt = nullptr;
  };
  [[nodiscard]] static State Evaluate(const Transform* t);

  void Reflect(Visitor& v) override;
};

}  // namespace engine

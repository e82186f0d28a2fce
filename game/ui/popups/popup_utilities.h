#pragma once
// Helpers shared by the popups: drawing order and the scale animations of their panels.
namespace engine {
class Transform;
class RectTransform;
}  // namespace engine

namespace game {

struct PopupUtilities {
  // Makes `transform` the last child of its parent, so it is drawn above its siblings.
  static void BringToFront(engine::Transform* transform);
  // Vertical scale from 0.01 to 1 in 0.25 s, ease out-back (overshoot 1.5), on real time.
  static void AnimateAppear(engine::RectTransform* rectTransform);
  // Vertical scale from 1 to 0.01 in 0.25 s, ease in-cubic, on real time.
  static void AnimateDisappear(engine::RectTransform* rectTransform);
};

}  // namespace game

#include "game/ui/popups/popup_utilities.h"

#include "engine/tween/tween.h"
#include "engine/ui/rect_transform.h"

namespace game {
namespace {
constexpr float kDuration = 0.25f;
constexpr float kFolded = 0.01f;
}  // namespace

void PopupUtilities::BringToFront(engine::Transform* transform) {
  if (!transform || !transform->parent()) return;
  transform->SetSiblingIndex(transform->parent()->childCount() - 1);
}

// Each animation first ends the panel's running one: two scale tweens on one panel would fight
// frame by frame, and the later-started one is the one that must win.
void PopupUtilities::AnimateAppear(engine::RectTransform* rectTransform) {
  if (!rectTransform) return;
  engine::Tween::Kill(rectTransform);
  engine::Tween::ScaleY(rectTransform, 1.0f, kDuration)
      .From(kFolded)
      .SetEase(engine::Ease::OutBack, 1.5f)
      .SetUpdate(true);
}

void PopupUtilities::AnimateDisappear(engine::RectTransform* rectTransform) {
  if (!rectTransform) return;
  engine::Tween::Kill(rectTransform);
  engine::Tween::ScaleY(rectTransform, kFolded, kDuration).From(1.0f).SetEase(engine::Ease::InCubic).SetUpdate(true);
}

}  // namespace game

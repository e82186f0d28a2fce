/*
 * Shows a canvas while the player is in its trigger, and separately fits a rectangle to the
 * screen's safe area. The two classes share no state.
 */
#include "game/ui/views/trigger_canvas.h"

#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"
#include "foundation/utilities/zelto_misc_extensions.h"
#include "game/player/player_accessor.h"

namespace game {
namespace {

// Only whether a PlayerAccessor is found matters; the pointer itself is dropped.
bool IsPlayer(const engine::Collider* other) {
  PlayerAccessor* player = nullptr;
  return zelto::ZeltoMiscExtensions::TryGetRigidbodyComponent(other, player);
}

}  // namespace

void TriggerCanvas::Awake() {
  if (!visibility) visibility = GetComponent<zelto::CanvasVisibilityController>();
  Hide();
  // Hide does not touch the flag, so it is set separately here and in OnTriggerExit.
  isVisible = false;
}

void TriggerCanvas::Hide() {
  if (visibility) visibility->Hide();
}

void TriggerCanvas::OnTriggerEnter(engine::Collider* other) {
  if (!IsPlayer(other)) return;
  if (visibility) visibility->Show();
  isVisible = true;
}

void TriggerCanvas::OnTriggerExit(engine::Collider* other) {
  if (!IsPlayer(other)) return;
  Hide();
  isVisible = false;
}

void TriggerCanvas::Reflect(engine::Visitor& v) {
  Super::Reflect(v);
  v.Field("visibility", visibility);
}

void NotchSafeArea::AdjustSafeArea() {
  auto* rect = GetComponent<engine::RectTransform>();
  const engine::Resolution screen = engine::Screen::currentResolution();
  // Anchors are shares of the screen; a screen of no size has none.
  if (!rect || screen.width <= 0 || screen.height <= 0) return;
  const engine::Rect safe = engine::Screen::safeArea();
  const float W = float(screen.width);
  const float H = float(screen.height);
  rect->SetAnchorMin(engine::Vector2(0, 0));
  rect->SetAnchorMax(engine::Vector2(0, 0));
  float bottom = safe.y;
  float height = safe.height;
  // Height grows by what the bottom gives up, so the top edge stays put: y 100 and height 1800
  // become 0 and 1900.
  if (ignoreBottom) {
    bottom = 0;
    height = safe.height + safe.y;
  }
  // Must follow the bottom adjustment, since the height is measured from the final bottom up to
  // the screen's top.
  if (ignoreTop) height = H - bottom;
  // On a 1000 x 2000 screen, a safe area at y 100, full width and 1800 high, gives anchors (0,
  // 0.05) and (1, 0.95).
  rect->SetAnchorMin(engine::Vector2(safe.x / W, bottom / H));
  rect->SetAnchorMax(engine::Vector2((safe.x + safe.width) / W, (bottom + height) / H));
}

void NotchSafeArea::Reflect(engine::Visitor& v) {
  Super::Reflect(v);
  v.Field("ignoreBottom", ignoreBottom);
  v.Field("ignoreTop", ignoreTop);
}

}  // namespace game

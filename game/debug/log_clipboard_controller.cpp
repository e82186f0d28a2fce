/*
 * Wires the button on its own object so that a click puts whatever text labelToCopy holds at that
 * moment on the clipboard; without a button nothing is subscribed.
 */
#include "game/debug/log_clipboard_controller.h"

#include "engine/core/game_object.h"
#include "engine/core/reflect.h"
#include "engine/platform/clipboard.h"
#include "engine/ui/button.h"

namespace game {

void LogClipboardController::Awake() {
  auto* button = gameObject()->GetComponent<engine::Button>();
  if (!button) return;
  button->onClick.Subscribe(this, [this] {
    if (labelToCopy) engine::Clipboard::SetText(labelToCopy->text);
  });
}

void LogClipboardController::Reflect(engine::Visitor& v) {
  Super::Reflect(v);
  v.Field("labelToCopy", labelToCopy);
}

}  // namespace game

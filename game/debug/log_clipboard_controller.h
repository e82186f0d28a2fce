#pragma once
// A copy button: a click copies its label's text to the clipboard.
#include "engine/core/component.h"
#include "engine/ui/text.h"

namespace game {

class LogClipboardController : public engine::Behaviour {
  ENGINE_OBJECT(LogClipboardController, engine::Behaviour)
 public:
  engine::Ref<engine::Text> labelToCopy;

  void Awake() override;
  void Reflect(engine::Visitor& v) override;
};

}  // namespace game

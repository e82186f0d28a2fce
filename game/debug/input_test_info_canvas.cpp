/*
 * Subscribes to the input manager's three touch events and rewrites one label from the record each
 * event carries. PrintData adds the level flag, touch state and finger position, which it reads
 * from the managers at that moment. InputInfoText then does the formatting from its arguments
 * alone, without looking at the scene.
 */
#include "game/debug/input_test_info_canvas.h"

#include "engine/core/log.h"
#include "engine/core/reflect.h"
#include "engine/math/vector_text.h"
#include "game/flow/game_manager.h"

namespace game {
namespace {
// Indexed by the number of the touch state, so the order must follow that enum and the state must
// lie between 0 and 3.
const char* const kStateNames[] = {"Start", "Continue", "End", "None"};

// Puts the value on an indented line of its own below the label.
std::string Labelled(const std::string& label, const std::string& value) { return label + "\n    " + value; }
}  // namespace

std::string InputInfoText(bool isLevelActive, InputManager::TouchState state, const engine::Vector3& fingerScreenPos,
                          const InputManager::TouchData& data) {
  std::string text = std::string("isLevelActive: ") + (isLevelActive ? "True" : "False") + "\n\n";
  text += Labelled("touchState:", kStateNames[int(state)]) + "\n";
  text += Labelled("fingerScreenPos:", engine::ToFixedString(fingerScreenPos, 0)) + "\n";
  text += Labelled("initialPos:", engine::ToFixedString(data.initialPos, 3)) + "\n";
  text += Labelled("currentPos:", engine::ToFixedString(data.currentPos, 3)) + "\n";
  text += Labelled("absoluteDelta:", engine::ToFixedString(data.absoluteDelta, 3)) + "\n";
  // The last entry ends without a newline, so the label has no empty line at the bottom.
  text += Labelled("frameDelta:", engine::ToFixedString(data.frameDelta, 3));
  return text;
}

void InputTestInfoCanvas::Start() {
  InputManager* input = InputManager::instance.Get();
  // Checked before subscribing, so if either manager is missing, touch events never reach this
  // label.
  if (!input || !GameManager::instance) {
    engine::Debug::LogError(name() + ": needs an InputManager and a GameManager in the scene; showing nothing");
    return;
  }
  input->TouchStartEvent.Subscribe(this, &InputTestInfoCanvas::PrintData);
  input->TouchContinueEvent.Subscribe(this, &InputTestInfoCanvas::PrintData);
  input->TouchEndEvent.Subscribe(this, &InputTestInfoCanvas::PrintData);
  // Fills the label at once instead of leaving it as it was until the first touch.
  PrintData(input->touchData);
}

void InputTestInfoCanvas::PrintData(InputManager::TouchData data) {
  InputManager* input = InputManager::instance.Get();
  GameManager* game = GameManager::instance.Get();
  // The managers are looked up again for each event, since either may have gone after Start.
  if (!infoText || !input || !game) return;
  infoText->text = InputInfoText(game->isLevelActive, input->touchState, input->fingerScreenPos, data);
}

void InputTestInfoCanvas::Reflect(engine::Visitor& v) {
  Super::Reflect(v);
  v.Field("infoText", infoText);
}

}  // namespace game

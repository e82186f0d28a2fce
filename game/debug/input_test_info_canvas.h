#pragma once
// A developer test label: the level flag and the input manager's touch record, refreshed on
// every touch event.
#include "engine/core/component.h"
#include "engine/ui/text.h"
#include "game/input/input_manager.h"

namespace game {

class InputTestInfoCanvas : public engine::Behaviour {
  ENGINE_OBJECT(InputTestInfoCanvas, engine::Behaviour)
 public:
  engine::Ref<engine::Text> infoText;

  void Start() override;
  void PrintData(InputManager::TouchData data);
  void Reflect(engine::Visitor& v) override;
};

// The label's text for a touch record, line by line.
std::string InputInfoText(bool isLevelActive, InputManager::TouchState state, const engine::Vector3& fingerScreenPos,
                          const InputManager::TouchData& data);

}  // namespace game

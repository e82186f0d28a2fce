#include "game/flow/run_summary.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/static_state.h"
#include "game/flow/game_manager.h"
#include "game/input/input_manager.h"
#include "game/input/joystick_manager.h"
#include "game/inventory/inventory_manager.h"

namespace game {
namespace {
struct RunFacts {
  int touches = 0;
  float maxStick = 0;  // the joystick's largest output seen at a touch's continue or end
};
RunFacts& Facts() {
  static RunFacts facts;
  return facts;
}
void NoteStick() {
  if (JoystickManager* stick = JoystickManager::instance.Get())
    Facts().maxStick = std::max(Facts().maxStick, stick->screenDelta.Magnitude());
}
}  // namespace

void WatchRun() {
  engine::StaticState::Register("game.RunFacts", [] { Facts() = RunFacts{}; });
  engine::SceneManager::sceneLoaded.Subscribe([](engine::Scene* scene, engine::LoadSceneMode) {
    engine::Debug::Log("zelto | scene " + std::to_string(scene->buildIndex()) + " '" + scene->name() + "' loaded");
    if (GameManager* manager = GameManager::instance.Get())
      manager->LevelStartedEvent.Subscribe(manager, [] { engine::Debug::Log("zelto | level session started"); });
    if (InputManager* input = InputManager::instance.Get()) {
      input->TouchStartEvent.Subscribe(input, [](InputManager::TouchData) {
        ++Facts().touches;
        engine::Debug::Log("zelto | touch started");
      });
      input->TouchContinueEvent.Subscribe(input, [](InputManager::TouchData) { NoteStick(); });
      input->TouchEndEvent.Subscribe(input, [](InputManager::TouchData) {
        NoteStick();
        engine::Debug::Log("zelto | touch ended");
      });
    }
  });
}

std::string DescribeRun() {
  GameManager* manager = GameManager::instance.Get();
  if (!manager) return "No level session (the game scene was not reached).";
  std::string out = manager->isLevelActive ? "The level session is active." : "The level session is not active.";
  if (InventoryManager::instance) {
    const auto gold = InventoryManager::Resources::GetAvailable(ResourceType::Gold);
    out += " Gold in the inventory: " + std::to_string(gold.amount) + ".";
  }
  if (Facts().touches > 0) {
    char stick[96];
    std::snprintf(stick, sizeof stick, " Touches on the surface: %d; the joystick's largest deflection: %.2f.",
                  Facts().touches, Facts().maxStick);
    out += stick;
  }
  return out;
}

}  // namespace game

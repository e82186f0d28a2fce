#include "game/flow/run_summary.h"

#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "game/flow/game_manager.h"
#include "game/inventory/inventory_manager.h"

namespace game {

void WatchRun() {
  engine::SceneManager::sceneLoaded.Subscribe([](engine::Scene* scene, engine::LoadSceneMode) {
    engine::Debug::Log("zelto | scene " + std::to_string(scene->buildIndex()) + " '" + scene->name() + "' loaded");
    if (GameManager* manager = GameManager::instance.Get())
      manager->LevelStartedEvent.Subscribe(manager, [] { engine::Debug::Log("zelto | level session started"); });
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
  return out;
}

}  // namespace game

#pragma once
// The project's game scene on a 1080 x 1920 screen, with the level session started at the base.
#include <string>

#include "engine/core/application.h"
#include "engine/core/content.h"
#include "engine/core/scene.h"
#include "engine/input/touch_injector.h"
#include "engine/ui/ui_driver.h"
#include "game/flow/game_flow_test.h"
#include "game/flow/game_manager.h"
#include "game/inventory/inventory_manager.h"
#include "game/inventory/stat_manager.h"
#include "game/player/player_accessor.h"
#include "game/player/player_movement.h"
#include "game/world/map_manager.h"

namespace uicontent {

// An item of the project's content, and a stack of it.
inline game::ItemSO* Asset(const std::string& name) {
  return dynamic_cast<game::ItemSO*>(engine::Content::LoadAsset("items/" + name));
}
inline game::Item<game::ItemSO> Stack(int amount, const std::string& name) { return {amount, Asset(name)}; }

class GameContent : public testsupport::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    log.Start();
    LoadGameScene();
    ASSERT_TRUE(RunUntil(LevelActive, 10));
    player = game::PlayerAccessor::instance.Get();
    ASSERT_NE(player, nullptr);
  }


  // Drags the upgrade list as a finger would until the card at `path` stands at the middle of
  // the list's window.
  void ScrollTo(const std::string& path) {
    const engine::Vector2 window = engine::UiDriver::ScreenRectOf("Base/UpgradeArea/UpgradeCanvas/Cards").center();
    const engine::Vector2 card = engine::UiDriver::ScreenRectOf(path).center();
    engine::TouchInjector::Down(0, window);
    Step();
    engine::TouchInjector::Move(0, engine::Vector2(window.x, window.y + window.y - card.y));
    Step();
    engine::TouchInjector::Up(0);
    Step();
  }

  static int Gold() { return game::InventoryManager::Resources::GetAvailable(game::ResourceType::Gold).amount; }
  static int Level(game::StatManager::StatType type) { return game::StatManager::instance->GetStat(type)->GetLevel(); }

  game::PlayerAccessor* player = nullptr;
};

}  // namespace uicontent

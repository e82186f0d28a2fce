#pragma once
// The project's base (with its MapManager and two maps) in a scene of its own.
#include "engine/core/content.h"
#include "game/flow/game_flow_test.h"
#include "game/world/map_manager.h"

namespace worldtest {

class WorldTest : public testsupport::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    UseProjectContent();
  }

  game::MapManager* MakeBase() {
    engine::GameObject* base = engine::Instantiate(engine::Content::LoadPrefab("base"));
    manager = base->GetComponent<game::MapManager>();
    Step();
    return manager;
  }

  game::MapManager* manager = nullptr;
};

}  // namespace worldtest

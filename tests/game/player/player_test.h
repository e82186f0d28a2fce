#pragma once
// The project's game scene as shipped, with its level session started.
#include "engine/core/application.h"
#include "engine/core/content.h"
#include "engine/core/scene.h"
#include "engine/input/touch_injector.h"
#include "game/flow/game_flow_test.h"
#include "game/combat/player_attack.h"
#include "game/flow/game_manager.h"
#include "game/input/joystick_manager.h"
#include "game/player/player_accessor.h"
#include "game/player/player_animator.h"
#include "game/player/player_movement.h"
#include "game/player/player_orientation.h"
#include "game/player/player_point_light.h"
#include "game/player/player_unit.h"
#include "game/world/camera_player_follower.h"
#include "game/world/map_manager.h"

namespace playertest {

class PlayerTest : public testsupport::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    UseProjectContent();
    PrepareContent();
    LoadGameScene();
    ASSERT_TRUE(RunUntil(LevelActive, 10));
    player = game::PlayerAccessor::instance.Get();
    ASSERT_NE(player, nullptr);
    maps = game::MapManager::instance.Get();
    ASSERT_NE(maps, nullptr);
    movement = player->movement.Get();
    unit = player->unit.Get();
    torch = player->pointLight.Get();
  }

  // Overwrites content files before the game scene loads.
  virtual void PrepareContent() {}

  // Takes the bow off the player, for tests that drive the attack and the facing themselves.
  void RemoveBow() {
    engine::Object::DestroyImmediate(player->GetComponent<game::PlayerAttack>());
    ASSERT_EQ(player->GetComponent<game::PlayerAttack>(), nullptr);
  }

  // A held finger dragged `pixels` from where it went down.
  void HoldAndDrag(engine::Vector2 pixels) {
    const engine::Vector2 start(540, 700);
    engine::TouchInjector::Down(0, start);
    Step(2);
    engine::TouchInjector::Move(0, start + pixels);
    Step();
  }
  void Release() {
    engine::TouchInjector::Up(0);
    Step();
  }

  game::PlayerAccessor* player = nullptr;
  game::MapManager* maps = nullptr;
  game::PlayerMovement* movement = nullptr;
  game::PlayerUnit* unit = nullptr;
  game::PlayerPointLight* torch = nullptr;
};

inline float Flat(const engine::Vector3& v) { return engine::Vector3(v.x, 0, v.z).Magnitude(); }

}  // namespace playertest

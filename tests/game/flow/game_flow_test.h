#pragma once
#include "engine/core/application.h"
#include "engine/core/content.h"
#include "engine/core/scene.h"
#include "engine/input/touch_injector.h"
#include "engine/math/vector2.h"
#include "foundation/persistence/save_utility.h"
#include "foundation/persistence/value_database.h"
#include "foundation/register_types.h"
#include "game/flow/game_manager.h"
#include "game/register_types.h"
#include "support/engine_test.h"

namespace testsupport {

// A fixture with every game type registered.
class GameTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    zelto::RegisterFoundationTypes();
    game::RegisterGameTypes();
  }

  // The game scene's level session has started.
  static bool LevelActive() { return game::GameManager::instance && game::GameManager::instance->isLevelActive; }

  // Stores the tutorial as finished, so that it neither blocks the base's trigger areas nor stops
  // the joystick in a test about something else.
  static void MarkTutorialDone() { zelto::SaveUtility::IntegerDatabase().Set("tutorial_state", 3); }

  // On the shipped joystick: holds a finger and drags it `pixels` for `seconds`, then lifts it.
  void Walk(engine::Vector2 pixels, double seconds) {
    const engine::Vector2 start(300, 480);
    engine::TouchInjector::Down(0, start);
    Step(2);
    engine::TouchInjector::Move(0, start + pixels);
    StepSeconds(seconds);
    engine::TouchInjector::Up(0);
    StepSeconds(0.5);
  }

  // Loads the project's game scene as shipped (with the test's overwrites), on a 1080 x 1920 screen;
  // with the tutorial finished unless asked for as stored.
  void LoadGameScene(bool tutorialDone = true) {
    if (tutorialDone) MarkTutorialDone();
    UseProjectContent();
    engine::Screen::SetCurrentResolution({1080, 1920, {60, 1}});
    engine::SceneManager::SetBuildList(engine::Content::LoadBuildList());
    engine::SceneManager::LoadScene(2);
  }
};

}  // namespace testsupport

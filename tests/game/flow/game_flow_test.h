#pragma once
#include "engine/core/application.h"
#include "engine/core/content.h"
#include "engine/core/scene.h"
#include "foundation/register_types.h"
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

  // Loads the project's game scene as shipped (with the test's overwrites), on a 1080 x 1920 screen.
  void LoadGameScene() {
    UseProjectContent();
    engine::Screen::SetCurrentResolution({1080, 1920, {60, 1}});
    engine::SceneManager::SetBuildList(engine::Content::LoadBuildList());
    engine::SceneManager::LoadScene(2);
  }
};

}  // namespace testsupport

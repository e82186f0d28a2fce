#pragma once
#include <filesystem>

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

  // A copy of the project's content becomes the root, so a test may overwrite files before
  // loading them. Once per test.
  void CopyProjectContent() {
    if (contentCopied) return;
    contentCopied = true;
    UseProjectContent();
    std::filesystem::copy(engine::Content::Root(), contentDir,
                          std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
    engine::Content::SetRoot(contentDir);
  }

  // Loads the project's game scene as shipped (with the test's overwrites), on a 1080 x 1920 screen.
  void LoadGameScene() {
    CopyProjectContent();
    engine::Screen::SetCurrentResolution({1080, 1920, {60, 1}});
    engine::SceneManager::SetBuildList(engine::Content::LoadBuildList());
    engine::SceneManager::LoadScene(2);
  }

 private:
  bool contentCopied = false;
};

}  // namespace testsupport

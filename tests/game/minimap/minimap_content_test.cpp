// The minimap and the expanded map as the project's game scene ships them, tapped as a player would.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/application.h"
#include "engine/core/scene.h"
#include "engine/ui/ui_driver.h"
#include "game/flow/game_flow_test.h"
#include "game/flow/game_manager.h"
#include "game/ui/minimap/expanded_map_popup.h"
#include "game/ui/minimap/minimap_manager.h"
#include "game/world/map_manager.h"

using namespace engine;
using game::ExpandedMapPopup;
using game::MinimapManager;

namespace {

// The trailing slash matters, since each use simply appends a child's name to form the full path.
const std::string kMinimap = "HudCanvas/SafeArea/Minimap/";

class MinimapContent : public testsupport::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    // Recording starts before the scene loads, so errors raised while loading are counted by the
    // check at the end of the test.
    log.Start();
    LoadGameScene();
    ASSERT_TRUE(RunUntil(LevelActive, 10));
    minimap = MinimapManager::instance.Get();
    popup = ExpandedMapPopup::instance.Get();
    ASSERT_NE(minimap, nullptr);
    ASSERT_NE(popup, nullptr);
  }
  MinimapManager* minimap = nullptr;
  ExpandedMapPopup* popup = nullptr;
};

TEST_F(MinimapContent, TheShippedMinimapZoomsAndOpensTheExpandedMapOnlyOnAMap) {
  EXPECT_FALSE(minimap->idle()) << log.Dump();
  ASSERT_TRUE(UiDriver::IsVisible(kMinimap + "OpenButton")) << UiDriver::Visibility(kMinimap + "OpenButton").reason;
  // The click itself must succeed at the base. The button is visible and takes the tap, and only
  // the popup stays closed.
  ASSERT_TRUE(UiDriver::Click(kMinimap + "OpenButton"));
  StepSeconds(0.5);
  EXPECT_FALSE(popup->isShown) << "the open button does nothing at the base";

  game::MapManager::instance->LoadMap(1);
  StepSeconds(0.5);
  ASSERT_TRUE(UiDriver::Click(kMinimap + "ZoomInButton"));
  EXPECT_EQ(minimap->zoomSegment, 1);
  ASSERT_TRUE(UiDriver::Click(kMinimap + "ZoomOutButton"));
  ASSERT_TRUE(UiDriver::Click(kMinimap + "ZoomOutButton"));
  // The two taps go from 1 to 0 and then wrap to the last level, so the check holds for whatever
  // number of levels the scene ships, as long as there are at least two.
  EXPECT_EQ(minimap->zoomSegment, int(minimap->zoomSegments.size()) - 1);

  const UiResult opened = UiDriver::Click(kMinimap + "OpenButton");
  ASSERT_TRUE(opened) << opened.reason;
  StepSeconds(0.5);
  ASSERT_TRUE(popup->isShown);
  EXPECT_TRUE(UiDriver::IsVisible("PopupCanvas/ExpandedMapPopup/Panel/PlayerMarker"));
  // The popup must show the picture of the map that is loaded now, which covers both the scene's
  // wiring and the map's own configuration.
  EXPECT_EQ(popup->mapImage->sprite, game::MapManager::instance->GetActiveMapSO()->minimapConfig.sprite);

  ASSERT_TRUE(UiDriver::Click("PopupCanvas/ExpandedMapPopup/CloseButton"));
  StepSeconds(0.5);
  EXPECT_FALSE(popup->isShown) << "a tap closes the expanded map";
  EXPECT_EQ(log.CountOfType(LogType::Error), 0) << log.Dump();
}

}  // namespace

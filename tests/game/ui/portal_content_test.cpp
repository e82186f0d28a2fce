// The base's portal as the project's content builds it: the map button, the map selection on its
// own camera, Go and the camera's way back to the game camera.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/time.h"
#include "game/ui/map_selection/map_selection_popup.h"
#include "game/ui/popups/toast_message_popup.h"
#include "game/ui/views/trigger_canvas.h"
#include "game/world/camera_manager.h"
#include "game_content_test.h"

using namespace engine;
using game::CameraManager;
using game::MapSelectionPopup;
using uicontent::GameContent;

namespace {

const std::string kMapButton = "Base/PortalArea/PortalCanvas/MapButton";
const std::string kGo = "PopupCanvas/MapSelectionPopup/Panel/Go";
const std::string kClose = "PopupCanvas/MapSelectionPopup/Panel/Close";

class Portal : public GameContent {
 protected:
  void SetUp() override {
    GameContent::SetUp();
    game::ToastMessagePopup* toast = game::ToastMessagePopup::instance.Get();
    // The label is read while the event is raised, so the toast must set its text before it shows.
    // The list keeps repeats, which lets a test prove that a message came only once.
    toast->PopupShownEvent.Subscribe([this, toast] { toasts.push_back(toast->messageLabel->text); });
    MapSelectionPopup::instance->CancelledEvent.Subscribe([this] { ++cancels; });
  }
  // From the start into the portal area and onto the opened map selection.
  void OpenSelection() {
    ASSERT_FALSE(UiDriver::IsVisible(kMapButton)) << "closed until the player comes";
    Walk({-300, 0}, 1.2);  // full stick to the left: 6 m, into the area
    ASSERT_TRUE(UiDriver::Find("Base/PortalArea")->GetComponent<game::TriggerCanvas>()->isVisible);
    // Lets the area's canvas fade in, since the button has to take the click; the wait at the end
    // does the same for the popup.
    StepSeconds(0.5);
    ASSERT_TRUE(UiDriver::Click(kMapButton));
    ASSERT_TRUE(MapSelectionPopup::instance->isShown);
    StepSeconds(0.5);
  }
  // The manager's record of the current camera, which changes at the switch and not at the end of
  // a blend.
  static VirtualCamera* Live() { return CameraManager::instance->activeCam.Get(); }
  static VirtualCamera* MapCam() { return UiDriver::Find("CameraRig/MapCam")->GetComponent<VirtualCamera>(); }
  static VirtualCamera* GameCam() { return CameraManager::instance->gameCam.Get(); }

  std::vector<std::string> toasts;
  int cancels = 0;
};

TEST_F(Portal, TheMapButtonFramesTheMapAndGoCutsToTheMapThenBlendsBackTwoFramesLater) {
  OpenSelection();
  EXPECT_EQ(Live(), MapCam());
  EXPECT_EQ(UiDriver::Find("PopupCanvas/MapSelectionPopup/Panel/MapImage")->GetComponent<Image>()->sprite.Get(),
            game::MapManager::instance->maps[0]->minimapConfig.sprite.Get())
      << "the first map's picture";

  ASSERT_TRUE(UiDriver::Click(kGo));
  // Read straight after the click with no frame between: Go loads the map within the click itself.
  game::MapController* map = game::MapManager::instance->GetActiveMap();
  ASSERT_NE(map, nullptr);
  EXPECT_EQ(Live(), map->startCam.Get());
  // A hard switch makes the other switches of its frame cut as well. Returning to the game camera
  // in this same frame would therefore cut too, which is why the start camera is held first.
  EXPECT_EQ(CameraManager::instance->hardCutFrame, Time::frameCount()) << "a cut, not a blend";
  // One frame later the start camera is still live; the second frame hands over to the game
  // camera, now free to blend.
  Step();
  EXPECT_EQ(Live(), map->startCam.Get());
  Step();
  EXPECT_EQ(Live(), GameCam());
  EXPECT_EQ(cancels, 0);
}

// Timeline after Go: at 0.1 s Hide() is refused, at 0.25 s the popup closes itself, and at 0.3 s
// the test finds it closed. The cancel count must stay 0, since a cancel stands for leaving
// without a choice.
TEST_F(Portal, CloseIsRefusedForAQuarterSecondAfterGoAndTheBossHintComesAfterTheFirstGoOnly) {
  OpenSelection();
  ASSERT_TRUE(UiDriver::Click(kGo));
  EXPECT_FALSE(UiDriver::IsVisible(kGo));
  StepSeconds(0.1);
  MapSelectionPopup::instance->Hide();  // the close button or the hide-all signal
  EXPECT_TRUE(MapSelectionPopup::instance->isShown);
  StepSeconds(0.2);
  EXPECT_FALSE(MapSelectionPopup::instance->isShown) << "closed by itself at 0.25 s";
  EXPECT_EQ(cancels, 0) << "going to the map is no cancel";
  EXPECT_EQ(toasts, std::vector<std::string>{"Kill the Boss!"});

  // The second round repeats Go in the same scene. IsAtMap() proves that the trip really happened,
  // so the unchanged toast list means the hint was held back and not that Go failed.
  game::MapManager::instance->LoadBase();
  StepSeconds(1.5);
  MapSelectionPopup::instance->Show();
  StepSeconds(0.5);
  ASSERT_TRUE(UiDriver::Click(kGo));
  StepSeconds(0.5);
  EXPECT_TRUE(game::MapManager::instance->IsAtMap());
  EXPECT_EQ(toasts, std::vector<std::string>{"Kill the Boss!"}) << "once per game scene";
}

// Without Go, closing works at once, raises the cancel event a single time and hands the view back
// to the game camera, while the player stays at the base.
TEST_F(Portal, ClosingTheSelectionBlendsBackToTheGameCamera) {
  OpenSelection();
  ASSERT_TRUE(UiDriver::Click(kClose));
  EXPECT_FALSE(MapSelectionPopup::instance->isShown);
  EXPECT_EQ(cancels, 1);
  EXPECT_EQ(Live(), GameCam());
  EXPECT_TRUE(game::MapManager::instance->IsAtBase());
}

}  // namespace

// The tutorial's portal and minimap steps on the project's game scene.
#include <gtest/gtest.h>

#include "game/player/player_accessor.h"
#include "game/player/player_unit.h"
#include "game/ui/minimap/expanded_map_popup.h"
#include "tutorial_test.h"

using namespace engine;
using game::MapManager;
using game::TutorialManager;
using tutorialtest::TutorialTest;

namespace {

const std::string kMapButton = "Base/PortalArea/PortalCanvas/MapButton";
const std::string kGo = "PopupCanvas/MapSelectionPopup/Panel/Go";
const std::string kMinimapButton = "HudCanvas/SafeArea/Minimap/OpenButton";

// These tests share the scene set up by Begin and add the moves between base, map and expanded map
// that the two later tutorial steps wait for.
class MapSteps : public TutorialTest {
 protected:
  // From the base onto the first map, as the portal does it.
  void EnterMap() {
    MapManager::instance->LoadMap(0);
    Step();
  }
  int BossCamPriority() const { return manager->bossCam->priority; }
  void OpenExpandedMap() {
    // A failed ASSERT leaves only this helper; the calling test goes on and fails at its own
    // checks.
    ASSERT_TRUE(UiDriver::Click(kMinimapButton));
    Step(2);
  }
};

TEST_F(MapSteps, AResumedPortalStepLeadsToTheMapWithTheHandBelowEachButton) {
  // 1 is the value the upgrade step stores when it ends, so the run resumes at the portal step.
  Begin(1);
  EXPECT_FALSE(manager->upgradeTrigger->enabled()) << "the step leaves the upgrade area shut";
  EXPECT_TRUE(manager->portalTrigger->enabled());
  Step();
  EXPECT_EQ(Markers(), 1);
  EXPECT_TRUE(RingShown());
  EXPECT_EQ(game::PlayerArrowController::instance->currentTarget.Get(), manager->portalTarget.Get());

  Walk({-300, 0}, 1.2);  // full stick to the left: into the portal area
  EXPECT_FALSE(JoystickOn());
  EXPECT_FALSE(RingShown());
  ASSERT_TRUE(HandShown());
  ExpectHandAt(kMapButton, TutorialManager::kHandDrop);

  ASSERT_TRUE(UiDriver::Click(kMapButton));
  Step();
  EXPECT_FALSE(HandShown()) << "the popup is open";
  // The hand is hidden while the popup opens and comes back only once Go can be pointed at, so its
  // place is checked after this wait.
  StepSeconds(0.55);
  ASSERT_TRUE(HandShown());
  EXPECT_FALSE(manager->portalCloseButton->activeSelf()) << "no cancelling the popup now";
  ExpectHandAt(kGo, TutorialManager::kHandDrop);

  ASSERT_TRUE(UiDriver::Click(kGo));
  Step();
  EXPECT_TRUE(MapManager::instance->IsAtMap());
  EXPECT_FALSE(HandShown());
  EXPECT_TRUE(JoystickOn());
  EXPECT_TRUE(manager->portalCloseButton->activeSelf());
  // The stick and the close button are free in the frame after the tap, but the stored value is
  // checked one frame later, when the step has ended.
  Step();
  EXPECT_EQ(Stored(), 2);
}

TEST_F(MapSteps, TheBossCameraTakesOverForThreeSecondsAfterOneThenTheHandPointsAtTheMinimap) {
  Begin(2);
  StepSeconds(0.5);
  EXPECT_TRUE(JoystickOn()) << "the step waits at the base";
  EXPECT_FALSE(manager->upgradeTrigger->enabled());
  EXPECT_TRUE(manager->portalTrigger->enabled()) << "a resumed run can still reach a map";
  EnterMap();
  EXPECT_FALSE(JoystickOn());
  // The camera is given its target a few frames after the map loads, while its priority is still
  // 0.
  Step(3);
  ASSERT_TRUE(manager->bossCam->follow) << "the bear of the boss spawner";
  EXPECT_NE(manager->bossCam->follow->gameObject()->name().find("Bear"), std::string::npos)
      << manager->bossCam->follow->gameObject()->name();

  // The samples lie 0.1 s on either side of the changes: the priority rises at 1 s, drops back at
  // 4 s, and the target is let go at 5 s. Keeping the target for that last second means the camera
  // still has something to follow after its priority falls.
  const struct {
    double at;  // seconds after the boss was looked for
    int priority;
    bool following;
  } timeline[] = {{0.9, 0, true}, {1.1, TutorialManager::kBossCamPriority, true},
                  {3.9, TutorialManager::kBossCamPriority, true}, {4.1, 0, true}, {5.1, 0, false}};
  // The few frames stepped since the map load are not subtracted; the 0.1 s margins in the table
  // cover them.
  double now = 0;
  for (const auto& moment : timeline) {
    StepSeconds(moment.at - now);
    now = moment.at;
    EXPECT_EQ(BossCamPriority(), moment.priority) << "at " << moment.at << " s";
    EXPECT_EQ(bool(manager->bossCam->follow), moment.following) << "at " << moment.at << " s";
  }
  ASSERT_TRUE(HandShown());
  EXPECT_FALSE(JoystickOn());
  ExpectHandAt(kMinimapButton, TutorialManager::kHandDrop);

  OpenExpandedMap();
  EXPECT_TRUE(JoystickOn());
  EXPECT_FALSE(HandShown());
  // As with the portal step, the stored value follows one frame after the controls are released.
  Step();
  EXPECT_EQ(Stored(), 3);
  EXPECT_TRUE(manager->upgradeTrigger->enabled());
  EXPECT_TRUE(manager->portalTrigger->enabled());
}

TEST_F(MapSteps, ADeathAndReturnDuringTheMinimapStepFreesTheStickAndWaitsForTheNextMap) {
  Begin(2);
  EnterMap();
  // Past the 5 s the boss camera needs, so the death falls in the part where the hand points at
  // the minimap.
  StepSeconds(5.5);
  ASSERT_TRUE(HandShown());
  game::PlayerAccessor::instance->unit->TakeDamage(100000);
  StepSeconds(1);
  MapManager::instance->LoadBase();
  Step();
  EXPECT_TRUE(JoystickOn());
  EXPECT_FALSE(HandShown());
  // Time spent at the base must neither finish the step nor lock the stick again, which a wait
  // left running from the first visit would do.
  StepSeconds(2);
  EXPECT_EQ(Stored(), 2) << "the step is still to do";
  EXPECT_TRUE(JoystickOn());

  game::PlayerAccessor::instance->unit->SetCurrentHealth(100);
  EnterMap();
  EXPECT_FALSE(JoystickOn());
  // The second visit gets the same time as the first before the hand is expected, and this time
  // opening the map completes the step.
  StepSeconds(5.5);
  ASSERT_TRUE(HandShown());
  OpenExpandedMap();
  Step();
  EXPECT_EQ(Stored(), 3);
  EXPECT_TRUE(JoystickOn());
}

}  // namespace

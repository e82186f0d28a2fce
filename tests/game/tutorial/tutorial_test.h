/*
 * Starts the game scene at a chosen point of the tutorial and gives tests short ways to read what
 * the tutorial has changed. Begin comes first in a test: it writes the saved values, loads the
 * scene, waits for the level session and then fills in the manager that the hand checks read. The
 * other readers look up live singletons or scene objects at the moment of the call, so they too
 * need the loaded scene. Stored reads the save database itself, which lets a test tell a finished
 * step from one that has only changed the scene.
 */
#pragma once
// The project's game scene with the tutorial as stored, on a 1080 x 1920 screen.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/find.h"
#include "engine/core/game_object.h"
#include "engine/input/touch_injector.h"
#include "engine/ui/ui_driver.h"
#include "foundation/persistence/save_utility.h"
#include "foundation/persistence/value_database.h"
#include "game/flow/game_flow_test.h"
#include "game/flow/game_manager.h"
#include "game/input/joystick_manager.h"
#include "game/inventory/stat_manager.h"
#include "game/tutorial/indicator_arrow_controller.h"
#include "game/tutorial/player_arrow_controller.h"
#include "game/tutorial/tutorial_manager.h"
#include "game/ui/upgrades/stat_upgrade_view.h"
#include "game/world/map_manager.h"

namespace tutorialtest {

using game::TutorialManager;

inline const std::string kCards = "Base/UpgradeArea/UpgradeCanvas/Cards/Content/";

class TutorialTest : public testsupport::GameTest {
 protected:
  // Loads the game scene with `stored` under "tutorial_state" (none: a fresh install) and stat
  // levels stored beforehand, and waits for the level session.
  void Begin(std::optional<int> stored, const std::vector<std::pair<std::string, int>>& levels = {}) {
    log.Start();
    // The saved values are written before the scene loads, so that the tutorial and the stats
    // start from them.
    if (stored) zelto::SaveUtility::IntegerDatabase().Set(TutorialManager::SAVE_NAME, *stored);
    if (!levels.empty()) {
      zelto::ValueDatabase<int> statLevels("qv_stat_levels");
      for (const auto& [stat, level] : levels) statLevels.Set(stat, level);
    }
    LoadGameScene(false);
    // A failed ASSERT returns from Begin alone and leaves manager null, so the test body would
    // still run on.
    ASSERT_TRUE(RunUntil(LevelActive, 10));
    manager = TutorialManager::instance.Get();
    ASSERT_NE(manager, nullptr);
  }

  void WalkIntoTheUpgradeArea() { Walk({300, 0}, 1.2); }

  // The stored value; -100 when absent.
  static int Stored() { return zelto::SaveUtility::IntegerDatabase().Get(TutorialManager::SAVE_NAME, -100); }
  bool HandShown() const { return manager->tutorialHand->gameObject()->activeSelf(); }
  static int Markers() { return int(engine::FindObjectsOfType<game::IndicatorArrowController>().size()); }
  static bool RingShown() { return game::PlayerArrowController::instance->cradle->activeSelf(); }
  static bool JoystickOn() { return game::JoystickManager::instance->isActive; }
  static game::StatUpgradeView* Card(const std::string& name) {
    // The name must match an existing card object, as the result of Find is used without a check.
    return engine::UiDriver::Find(kCards + "Card_" + name)->GetComponent<game::StatUpgradeView>();
  }
  static std::vector<game::StatUpgradeView*> Cards() {
    std::vector<game::StatUpgradeView*> cards;
    engine::UiDriver::Find("Base/UpgradeArea")->GetComponentsInChildren(cards, true);
    return cards;
  }
  static int Level(game::StatManager::StatType type) { return game::StatManager::instance->GetStat(type)->GetLevel(); }
  // The hand's place against a rectangle's screen point, `drop` units lower.
  void ExpectHandAt(std::string_view path, float drop) const {
    const engine::Rect rect = engine::UiDriver::ScreenRectOf(path);
    const engine::Vector3 hand = manager->tutorialHand->position();
    EXPECT_NEAR(hand.x, rect.center().x, 2.0f) << path;
    // Screen y grows upwards, so a lower place means subtracting: with a centre at y 900 and a
    // drop of 100 the hand is expected at 800, give or take 2.
    EXPECT_NEAR(hand.y, rect.center().y - drop, 2.0f) << path;
  }

  // Null until Begin succeeds. The object belongs to the scene and is not deleted here.
  TutorialManager* manager = nullptr;
};

}  // namespace tutorialtest

/*
 * Exercises the facade's grouped operations, namely progression, economy and performance tracking,
 * by the log lines they write, the handlers they call and the trackers they create. A level start
 * calls the handlers first and then creates a tracker named after the level; ending the level
 * hands the tracker's snapshots to the performance action and removes it. The Factory looks
 * trackers up by id, which lets tests check that one exists, was kept or is gone. Log comparisons
 * are exact, so the log is cleared after the facade has been set up.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "korval_test.h"
#include "sdk/core/facade/korval.h"
#include "sdk/core/performance/korval_performance_tracker_factory.h"

using namespace korval;
using Factory = KorvalPerformanceTrackerFactory;

namespace {

// The lines an operation writes with no handler registered (level operations aside).
struct LineCase {
  // Becomes the last part of the generated test name, so it must be unique and made of letters and
  // digits.
  const char* name;
  std::function<void(Korval&)> call;
  const char* start;
  const char* end;
};

class FrontLines : public korvaltest::KorvalTest, public ::testing::WithParamInterface<LineCase> {};

// Compares the whole log, not a filtered part, so any extra line from an operation fails the case.
// It also shows that an operation completes when nobody listens.
TEST_P(FrontLines, WriteTheirStartAndEndLines) {
  Korval* korval = Korval::Instance();
  log.Clear();
  GetParam().call(*korval);
  EXPECT_EQ(log.Messages(), (std::vector<std::string>{GetParam().start, GetParam().end}));
}

// Gives the cases short access to operations that are reached through the internal front instead
// of ANALYTICS_ProgressionEvents(). It returns a reference, so calls act on the facade's own
// object.
ProgressionEventsClass& P(Korval& k) { return k.GetInternalProgressionEventsForSDK(); }

// The texts are matched to the character, including the space before some colons and the one that
// ends the FirstInterstitial and FirstBanner start lines. Some arguments are left out of the log:
// FirstPurchase does not write "gems", and the economy lines give the place but neither amount nor
// currency.
INSTANTIATE_TEST_SUITE_P(
    Operations, FrontLines,
    ::testing::Values(
        LineCase{"TutorialStart", [](Korval& k) { k.ANALYTICS_ProgressionEvents().TutorialStart("intro"); },
                 "Korval.ANALYTICS_TutorialStart start tutorialName: intro", "Korval.ANALYTICS_TutorialStart end"},
        LineCase{"TutorialComplete", [](Korval& k) { k.ANALYTICS_ProgressionEvents().TutorialComplete("intro"); },
                 "Korval.ANALYTICS_TutorialComplete start tutorialName: intro", "Korval.ANALYTICS_TutorialComplete end"},
        LineCase{"AreaUnlocked", [](Korval& k) { k.ANALYTICS_ProgressionEvents().AreaUnlocked("cave"); },
                 "Korval.ANALYTICS_AreaUnlocked start areaName : cave", "Korval.ANALYTICS_AreaUnlocked end"},
        LineCase{"CharacterUnlocked", [](Korval& k) { k.ANALYTICS_ProgressionEvents().CharacterUnlocked("mage"); },
                 "Korval.ANALYTICS_CharacterUnlocked start characterName : mage", "Korval.ANALYTICS_CharacterUnlocked end"},
        LineCase{"FeatureUnlocked", [](Korval& k) { k.ANALYTICS_ProgressionEvents().FeatureUnlocked("map"); },
                 "Korval.ANALYTICS_FeatureUnlocked start featureName : map", "Korval.ANALYTICS_FeatureUnlocked end"},
        LineCase{"MinutePlayed", [](Korval& k) { P(k).ANALYTICS_MinutePlayed(15); },
                 "Korval.ANALYTICS_MinutePlayed start minutes: 15", "Korval.ANALYTICS_MinutePlayed end"},
        LineCase{"FirstPurchase", [](Korval& k) { P(k).ANALYTICS_FirstPurchase("gems"); },
                 "Korval.ANALYTICS_FirstPurchase start", "Korval.ANALYTICS_FirstPurchase end"},
        LineCase{"FirstInterstitial", [](Korval& k) { P(k).ANALYTICS_FirstInterstitial(); },
                 "Korval.ANALYTICS_FirstInterstitial start ", "Korval.ANALYTICS_FirstInterstitial end"},
        LineCase{"FirstRewarded", [](Korval& k) { P(k).ANALYTICS_FirstRewarded("revive"); },
                 "Korval.ANALYTICS_FirstRewarded start placement: revive", "Korval.ANALYTICS_FirstRewarded end"},
        LineCase{"FirstBanner", [](Korval& k) { P(k).ANALYTICS_FirstBanner(); }, "Korval.ANALYTICS_FirstBanner start ",
                 "Korval.ANALYTICS_FirstBanner end"},
        LineCase{"EarnedSoft", [](Korval& k) { k.ANALYTICS_GameEconomyEvents.Earned_Soft_Currency(12, "gold", "shop"); },
                 "Korval.ANALYTICS_Earned_Soft_Currency start where: shop", "Korval.ANALYTICS_Earned_Soft_Currency end"},
        LineCase{"SpentSoft", [](Korval& k) { k.ANALYTICS_GameEconomyEvents.Spent_Soft_Currency(12, "gold", "shop"); },
                 "Korval.ANALYTICS_Spent_Soft_Currency start where: shop", "Korval.ANALYTICS_Spent_Soft_Currency end"},
        LineCase{"EarnedHard", [](Korval& k) { k.ANALYTICS_GameEconomyEvents.Earned_Hard_Currency(1, "gems", "iap"); },
                 "Korval.ANALYTICS_Earned_Hard_Currency start where: iap", "Korval.ANALYTICS_Earned_Hard_Currency end"},
        LineCase{"SpentHard", [](Korval& k) { k.ANALYTICS_GameEconomyEvents.Spent_Hard_Currency(1, "gems", "iap"); },
                 "Korval.ANALYTICS_Spent_Hard_Currency start where: iap", "Korval.ANALYTICS_Spent_Hard_Currency end"}),
    [](const auto& info) { return std::string(info.param.name); });

// Creates the facade and notes each hand-over of performance data as type, id and number of
// snapshots, for example "Fps Menu 3".
class Fronts : public korvaltest::KorvalTest {
 protected:
  void SetUp() override {
    KorvalTest::SetUp();
    korval = Korval::Instance();
    Korval::ActionAnalyticsPerformance.Add(
        [this](const std::string& type, const std::string& id, const std::vector<ValueMap>& data) {
          performance.push_back(type + " " + id + " " + std::to_string(data.size()));
        });
  }
  Korval* korval = nullptr;
  std::vector<std::string> performance;
};

TEST_F(Fronts, LevelStartReachesTheHandlersThenStartsTheLevelTrackerUnderTheFacade) {
  // Starts as true so that the test also fails if the handler is not called at all.
  bool trackerSeenByHandler = true;
  Korval::ActionsAnalyticsLevelStart.Add([&](int level) {
    EXPECT_EQ(level, 3);
    // Looks for the tracker while the handlers are still running, when it must not exist yet.
    trackerSeenByHandler = Factory::GetTracker("Level3_FPS") != nullptr;
  });
  korval->ANALYTICS_ProgressionEvents().LevelStart(3);
  EXPECT_FALSE(trackerSeenByHandler);
  // The id is built from the level number, 3 giving "Level3_FPS", and the object's name puts
  // "Tracker_Fps_" in front of it. Code that looks for a level's tracker depends on this form.
  KorvalPerformanceTracker* tracker = Factory::GetTracker("Level3_FPS");
  ASSERT_NE(tracker, nullptr);
  EXPECT_EQ(tracker->gameObject()->name(), "Tracker_Fps_Level3_FPS");
  EXPECT_EQ(tracker->transform()->parent(), korval->transform());
  EXPECT_EQ(log.Messages().back(), "Korval.ANALYTICS_LevelStart end");

  // Two seconds of running collect the 2 snapshots reported at the end of the level. Completing
  // the level also drops the tracker, so the same level can be started afresh.
  StepSeconds(2.0);
  korval->ANALYTICS_ProgressionEvents().LevelComplete(3);
  EXPECT_EQ(performance, (std::vector<std::string>{"Fps Level3_FPS 2"}));
  EXPECT_EQ(Factory::GetTracker("Level3_FPS"), nullptr);
}

// The handlers are told about both starts, but the second one does not replace the tracker. The
// pointer comparison proves that the measurement goes on in the same object, and the log says why
// no new one was made.
TEST_F(Fronts, ASecondLevelStartKeepsTheRunningTracker) {
  int starts = 0;
  Korval::ActionsAnalyticsLevelStart.Add([&](int) { ++starts; });
  korval->ANALYTICS_ProgressionEvents().LevelStart(3);
  KorvalPerformanceTracker* first = Factory::GetTracker("Level3_FPS");
  korval->ANALYTICS_ProgressionEvents().LevelStart(3);
  EXPECT_EQ(starts, 2);
  EXPECT_EQ(Factory::GetTracker("Level3_FPS"), first);
  EXPECT_TRUE(log.Contains("Tracker with ID 'Level3_FPS' already exists. : Tracker_Fps_Level3_FPS (KorvalPerformanceTracker)"));
}

TEST_F(Fronts, LevelFailWithoutATrackerOnlyWritesTheTrackingLines) {
  int fails = 0;
  // Adding up the levels checks the argument and the number of calls together: one call with 7
  // gives 7, two would give 14.
  Korval::ActionsAnalyticsLevelFail.Add([&](int level) { fails += level; });
  log.Clear();
  korval->ANALYTICS_ProgressionEvents().LevelFail(7);
  EXPECT_EQ(fails, 7);
  EXPECT_TRUE(performance.empty());
  // Even without a tracker the tracking step writes its two lines, nested between those of the
  // level operation, and no performance data is handed on.
  EXPECT_EQ(log.Messages(), (std::vector<std::string>{"Korval.ANALYTICS_LevelFail start level: 7",
                                                      "KorvalProgression.ANALYTICS_PerformanceTrackingEnd start for Level7_FPS",
                                                      "KorvalProgression.ANALYTICS_PerformanceTrackingEnd end for Level7_FPS",
                                                      "Korval.ANALYTICS_LevelFail end"}));
}

// An exception from a handler is not caught on the way, so it reaches the caller and ends the
// operation there. Whoever adds a handler must know that throwing costs the level its tracker.
TEST_F(Fronts, AThrowingLevelHandlerSkipsTheTrackerStepAndTheEndLine) {
  Korval::ActionsAnalyticsLevelStart.Add([](int) { throw std::runtime_error("adapter down"); });
  EXPECT_THROW(korval->ANALYTICS_ProgressionEvents().LevelStart(4), std::runtime_error);
  EXPECT_EQ(Factory::GetTracker("Level4_FPS"), nullptr);
  EXPECT_FALSE(log.Contains("Korval.ANALYTICS_LevelStart end"));
}

// One action serves all the economy operations, so the key is what tells earning from spending and
// soft from hard currency. It begins with a colon, ready to be appended to a prefix.
TEST_F(Fronts, EconomyHandlersGetTheOperationAsTheirKey) {
  std::vector<std::string> got;
  Korval::ActionsAnalyticsGameEconomyChanged.Add(
      [&](const std::string& key, int amount, const std::string& type, const std::string& where) {
        got.push_back(key + " " + std::to_string(amount) + " " + type + " " + where);
      });
  korval->ANALYTICS_GameEconomyEvents.Earned_Soft_Currency(12, "gold", "levelComplete");
  korval->ANALYTICS_GameEconomyEvents.Spent_Hard_Currency(2, "gems", "revive");
  EXPECT_EQ(got, (std::vector<std::string>{":Earned_Soft_Currency 12 gold levelComplete", ":Spent_Hard_Currency 2 gems revive"}));
}

// The second argument decides what happens to the snapshots. With false they are returned and
// stay, so asking again still gives 3; with true they are returned, sent to the performance action
// and removed, leaving a count of 0.
TEST_F(Fronts, GetDataLeavesTheSnapshotsUnlessAskedToHandThemOn) {
  auto& tracking = korval->GetInternalProgressionEventsForSDK().ANALYTICS_PerformanceTracking;
  tracking.PerformanceTrackingStart("Menu", TrackingType::Fps, SaveDataType::Periodic, 1);
  StepSeconds(3.0);
  EXPECT_EQ(tracking.PerformanceTrackingGetData("Menu", false).size(), 3u);
  EXPECT_TRUE(performance.empty());
  EXPECT_EQ(tracking.PerformanceTrackingGetData("Menu", true).size(), 3u);
  EXPECT_EQ(performance, (std::vector<std::string>{"Fps Menu 3"}));
  EXPECT_EQ(Factory::GetTracker("Menu")->SnapshotCount(), 0u);
  // One more second gives 1 snapshot and not 4, which shows both that the list was emptied and
  // that the tracker was not stopped.
  StepSeconds(1.0);
  EXPECT_EQ(tracking.PerformanceTrackingGetData("Menu", false).size(), 1u);  // it keeps running

  // An unknown id gives an empty list and a log line instead of an error, even when a hand-over is
  // asked for.
  EXPECT_TRUE(tracking.PerformanceTrackingGetData("Nothing", true).empty());
  EXPECT_TRUE(log.Contains("KorvalProgression.ANALYTICS_PerformanceTrackingGet: Nothing does not exist"));
}

// A single SaveMetrics call leaves 2 snapshots, so one was there before it. The call with the
// unknown id adds nothing and writes no warning.
TEST_F(Fronts, SaveMetricsTakesASnapshotOfAKnownTrackerOnly) {
  auto& tracking = korval->GetInternalProgressionEventsForSDK().ANALYTICS_PerformanceTracking;
  tracking.PerformanceTrackingStart("Power", TrackingType::Battery, SaveDataType::Manual, 1);
  MoveClock(std::chrono::seconds(5));
  tracking.SaveMetrics("Power");
  tracking.SaveMetrics("Unknown");
  EXPECT_EQ(Factory::GetTracker("Power")->SnapshotCount(), 2u);
  EXPECT_EQ(log.CountOfType(engine::LogType::Warning), 0);
}

TEST_F(Fronts, DoNothingInTheEditor) {
  // The facade already exists from SetUp, so the operations must look at the editor setting when
  // they are called, not just when the facade is created.
  engine::Application::SetIsEditor(true);
  int calls = 0;
  Korval::ActionsAnalyticsLevelStart.Add([&](int) { ++calls; });
  // A generic lambda that accepts any arguments, since only the number of calls matters here.
  Korval::ActionsAnalyticsGameEconomyChanged.Add([&](auto&&...) { ++calls; });
  log.Clear();
  korval->ANALYTICS_ProgressionEvents().LevelStart(1);
  korval->ANALYTICS_GameEconomyEvents.Earned_Soft_Currency(1, "gold", "shop");
  auto& tracking = korval->GetInternalProgressionEventsForSDK().ANALYTICS_PerformanceTracking;
  tracking.PerformanceTrackingStart("Menu", TrackingType::Fps, SaveDataType::Manual, 1);
  // The start above created no tracker, so there is nothing to return. The empty log checked at
  // the end means that not even the line about a missing tracker may be written in the editor.
  EXPECT_TRUE(tracking.PerformanceTrackingGetData("Menu", true).empty());
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(Factory::GetTracker("Level1_FPS"), nullptr);
  EXPECT_EQ(Factory::GetTracker("Menu"), nullptr);
  EXPECT_TRUE(log.Messages().empty());
}

}  // namespace

/*
 * Checks the play-time clock and the facade's session time-out by moving fake time and reading the
 * effects. Play time is the stored preference plus the wall-clock time since it was loaded, so
 * both frames and MoveClock add to it, while a pause saves it and a resume carries on from the
 * saved value. Session time-outs depend on the engine's real clock instead, which the second
 * fixture replaces with a plain number. The two meet in the last test, where a time-out restarts
 * the session and makes the play-time clock reload.
 */
#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/content.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/prefs.h"
#include "engine/core/time.h"
#include "korval_test.h"
#include "sdk/core/config/korval_config_object.h"
#include "sdk/core/facade/korval.h"
#include "sdk/core/lifetime/korval_lifetime.h"

using namespace korval;
using engine::PlayerPrefs;

namespace {

class Lifetime : public korvaltest::KorvalTest {
 protected:
  void SetUp() override {
    KorvalTest::SetUp();
    Korval::ActionsAnalyticsMinutePlayed.Add([this](int m) {
      // Both vectors grow together, so reportTimes[i] is the game time at which reported[i]
      // arrived.
      reported.push_back(m);
      reportTimes.push_back(engine::Time::timeAsDouble());
    });
  }
  // The clock as the bootstrap scene has it: created before the facade.
  KorvalLifetime* Start(std::optional<int> stored = std::nullopt) {
    // The preference has to be written before the component is created, because the clock starts
    // counting from what it finds there. With no argument the key stays absent, which is the
    // first-run case and not the same as a stored 0.
    if (stored) PlayerPrefs::SetInt(KorvalLifetime::PlayTimeKey, *stored);
    auto* clock = engine::GameObject::Create("Lifetime")->AddComponent<KorvalLifetime>();
    Korval::Instance();
    return clock;
  }
  std::vector<int> reported;
  std::vector<double> reportTimes;
};

TEST_F(Lifetime, AFirstRunStoresZeroAtOnceAndReportsMinuteOneAtSixtySeconds) {
  Start();
  // The default of -1 tells a stored 0 from a missing key.
  EXPECT_EQ(PlayerPrefs::GetInt(KorvalLifetime::PlayTimeKey, -1), 0);
  EXPECT_TRUE(std::filesystem::exists(dataDir / "prefs.json"));
  // The limit is in frames: 60 * 61 frames of 1/60 s give the clock 61 s to reach the first
  // minute.
  ASSERT_TRUE(RunUntil([&] { return !reported.empty(); }, 60 * 61));
  EXPECT_EQ(reported, (std::vector<int>{1}));
  EXPECT_NEAR(reportTimes[0], 60.0, 1.0 / 60 + 1e-9);
  EXPECT_EQ(KorvalLifetime::TotalPlaytime(), 60);
  EXPECT_EQ(PlayerPrefs::GetInt(KorvalLifetime::PlayTimeKey), 60);
  // Play time is now about 90 s, still within minute one, so the same minute must not be reported
  // again.
  StepSeconds(30);
  EXPECT_EQ(reported.size(), 1u);
}

struct MilestoneCase {
  int stored;
  std::vector<int> reported;  // in the first second after the boot
};

class Milestones : public Lifetime, public ::testing::WithParamInterface<MilestoneCase> {};

// The boot ends 2.9 s after the facade's creation. Stopping at 2.8 s and again at 3.8 s puts its
// end between the two checks, which shows that a milestone already reached is held back until
// then.
TEST_P(Milestones, AreReportedOnceTheFacadeIsInitialised) {
  Start(GetParam().stored);
  StepSeconds(2.8);
  EXPECT_TRUE(reported.empty());  // the boot is still running
  StepSeconds(1.0);
  EXPECT_EQ(reported, GetParam().reported);
  if (!reported.empty()) {
    EXPECT_NEAR(reportTimes[0], 2.9 + 1.0 / 60, 1e-6);  // the first frame after the boot
  }
}

// The minute is the whole part of the total divided by 60: 200 s plus the boot is still minute 3,
// and 14400 s is minute 240. Minutes 2, 4 and 241 are reached as well but are no milestones, so
// those cases expect an empty list.
INSTANTIATE_TEST_SUITE_P(StoredSeconds, Milestones,
                         ::testing::Values(MilestoneCase{200, {3}},   // reported in an earlier run: again
                                           MilestoneCase{179, {3}},   // 180 s passed during the boot
                                           MilestoneCase{120, {}}, MilestoneCase{240, {}},
                                           MilestoneCase{14400, {240}}, MilestoneCase{14460, {}}));

class DebugSwitch : public Lifetime, public ::testing::WithParamInterface<bool> {};

TEST_P(DebugSwitch, GatesOnlyTheMilestoneLine) {
  auto* config = engine::Content::CreateAsset<KorvalConfigObject>();
  config->korvalytics_debugMode = GetParam();
  Korval::KorvalConfigObject = config;
  // 179 s plus the 2.9 s boot is 181.9 s, which counts as 181 whole seconds and lies in minute 3.
  Start(179);
  StepSeconds(3.5);
  EXPECT_EQ(reported, (std::vector<int>{3}));
  EXPECT_EQ(log.Contains("Total Playtime Reached: 3 minutes"), GetParam());
  EXPECT_EQ(PlayerPrefs::GetInt(KorvalLifetime::PlayTimeKey), 181);  // saved in the milestone frame, 2.9 s on
}

INSTANTIATE_TEST_SUITE_P(On, DebugSwitch, ::testing::Bool());

TEST_F(Lifetime, TimeInTheBackgroundIsNotCounted) {
  Start(1000);
  StepSeconds(10);
  engine::Engine::SetApplicationPaused(true);
  const int atPause = PlayerPrefs::GetInt(KorvalLifetime::PlayTimeKey);
  EXPECT_EQ(atPause, 1010);
  // The clock jumps while the application is paused. The resume must drop these two hours by
  // starting again from the value saved at the pause.
  MoveClock(std::chrono::hours(2));
  engine::Engine::SetApplicationPaused(false);
  EXPECT_EQ(KorvalLifetime::TotalPlaytime(), atPause);
}

TEST_F(Lifetime, SavesEverySixtySecondsOfGameTimeAndAtQuit) {
  Start(1000);  // minutes 16 to 18 are no milestones: only the interval saves
  // At double speed the two time bases separate: the save interval runs on scaled game time, while
  // the total counts unscaled seconds. A save is therefore due every 30 s of play and adds 30, not
  // 60.
  engine::Time::SetTimeScale(2.0f);
  // 29.9 s at double speed is 59.8 s of game time, just short of the interval, so the stored value
  // has not moved.
  StepSeconds(29.9);
  EXPECT_EQ(PlayerPrefs::GetInt(KorvalLifetime::PlayTimeKey), 1000);
  StepSeconds(0.2);  // 60 s of game time (the float sum may need a frame more)
  EXPECT_EQ(PlayerPrefs::GetInt(KorvalLifetime::PlayTimeKey), 1030);
  StepSeconds(30);
  EXPECT_EQ(PlayerPrefs::GetInt(KorvalLifetime::PlayTimeKey), 1060);

  StepSeconds(10);
  engine::Engine::Quit();
  EXPECT_EQ(PlayerPrefs::GetInt(KorvalLifetime::PlayTimeKey), 1070);
  // Reading the file itself shows that quitting wrote the value to disk and not just to the
  // preferences in memory.
  std::ifstream file(dataDir / "prefs.json");
  const auto stored = nlohmann::json::parse(file);
  EXPECT_EQ(stored[KorvalLifetime::PlayTimeKey]["value"], 1070) << stored.dump();
}

TEST_F(Lifetime, TheClockNeverRunsBackwardsNorPastTheIntegerRange) {
  EXPECT_EQ(KorvalLifetime::TotalPlaytime(), 0);  // before any load: the stored value, here none
  PlayerPrefs::SetInt(KorvalLifetime::PlayTimeKey, 500);
  EXPECT_EQ(KorvalLifetime::TotalPlaytime(), 500);

  Start(500);
  StepSeconds(100);
  EXPECT_EQ(KorvalLifetime::TotalPlaytime(), 600);
  // A wall clock set back a day must not lower the total. Counting then goes on from the new clock
  // position, so the next 10 s give 610 rather than waiting for the clock to catch up.
  MoveClock(-std::chrono::hours(24));
  EXPECT_EQ(KorvalLifetime::TotalPlaytime(), 600);
  StepSeconds(10);
  EXPECT_EQ(KorvalLifetime::TotalPlaytime(), 610);

  // A hundred years of 365 days are 3,153,600,000 s, more than INT_MAX (2,147,483,647), so the
  // total stops at the limit instead of wrapping to a negative number.
  MoveClock(std::chrono::hours(24 * 365 * 100));
  EXPECT_EQ(KorvalLifetime::TotalPlaytime(), INT_MAX);
}

TEST_F(Lifetime, ANegativeStoredValueReadsAsZero) {
  Start(-40);
  EXPECT_EQ(KorvalLifetime::TotalPlaytime(), 0);
}

TEST_F(Lifetime, AValueNearTheIntegerLimitSaturates) {
  Start(INT_MAX - 5);
  StepSeconds(10);
  EXPECT_EQ(KorvalLifetime::TotalPlaytime(), INT_MAX);
}

class SessionTimeout : public korvaltest::KorvalTest {
 protected:
  void SetUp() override {
    KorvalTest::SetUp();
    // The engine's real clock now returns this member, so it moves only when a test assigns it;
    // frames and MoveClock leave it alone.
    engine::Time::SetRealClock([this] { return real; });
    Korval::ActionsAnalyticsOnPauseStateChange.Add([this](bool p) { states.push_back(p); });
    Korval::ActionsAnalyticSessionTimeout.Bind([this] { ++timeouts; });
    korval = Korval::Instance();
  }
  void Pause(double at) {
    // The time is set before the engine is told, because the facade reads the clock while it
    // handles the change. Resume depends on the same order.
    real = at;
    engine::Engine::SetApplicationPaused(true);
  }
  void Resume(double at) {
    real = at;
    engine::Engine::SetApplicationPaused(false);
  }
  double real = 0;
  int timeouts = 0;
  std::vector<bool> states;
  Korval* korval = nullptr;
};

// The limit itself is still the same session: 1900 - 100 is exactly 1800 and does not time out,
// while 1900.5 - 100 does.
TEST_F(SessionTimeout, OnlyAResumeMoreThan1800SecondsAfterThePauseTimesOut) {
  Pause(100);
  Resume(1900);  // exactly 1800 s
  EXPECT_EQ(timeouts, 0);
  Pause(100);
  Resume(1900.5);
  EXPECT_EQ(timeouts, 1);
  EXPECT_EQ(states, (std::vector<bool>{true, false, true, false}));
  EXPECT_EQ(log.Count("Korval (singleton) game lost focus"), 2);
  EXPECT_EQ(log.Count("Korval (singleton) game gained focus"), 2);
}

// The facade was created at real time 0, which is the first reference. The resume at 1800 does not
// move it, or the one at 1800.5 would measure half a second. The restart at 2000 does move it, so
// 3800 is again exactly 1800 s later.
TEST_F(SessionTimeout, WithoutAPauseTheResumeIsComparedWithTheLastSessionReset) {
  Resume(1800);
  EXPECT_EQ(timeouts, 0);
  Resume(1800.5);
  EXPECT_EQ(timeouts, 1);
  real = 2000;
  Korval::ActionOnSessionRestart.Invoke();
  Resume(3800);
  EXPECT_EQ(timeouts, 1);
}

TEST_F(SessionTimeout, TheNewSessionClearsTheFirstAdFlagsAndReloadsTheClock) {
  PlayerPrefs::SetInt(KorvalLifetime::PlayTimeKey, 1000);
  engine::GameObject::Create("Lifetime")->AddComponent<KorvalLifetime>();
  std::vector<int> playtimeAtRestart;
  // Added after the clock component exists, so that this entry sees the total as the clock's own
  // restart handling leaves it.
  Korval::ActionOnSessionRestart.Add([&] { playtimeAtRestart.push_back(KorvalLifetime::TotalPlaytime()); });
  std::vector<std::string> firsts;
  Korval::ActionsAnalyticsFirstRewarded.Add([&](const std::string& p) { firsts.push_back(p); });
  // The analytics-service client opens a new session on a time-out, then calls the restart list.
  Korval::ActionsAnalyticSessionTimeout.Bind([] { Korval::ActionOnSessionRestart.Invoke(); });
  korval->MEDIATION_ShowRewarded("revive", nullptr, nullptr);
  for (int session = 0; session < 2; ++session) {
    StepSeconds(10);
    // Each round is away for 1900 s of real time, enough to time out: 100 to 2000, then 5100 to
    // 7000.
    Pause(100 + session * 5000);
    MoveClock(std::chrono::hours(1));  // in the background: not playtime
    Resume(2000 + session * 5000);
    korval->MEDIATION_ShowRewarded("revive", nullptr, nullptr);
  }
  EXPECT_EQ(firsts, (std::vector<std::string>{"revive", "revive", "revive"}));
  // The lifetime clock reloaded what each pause saved, before the restart's later entries ran.
  EXPECT_EQ(playtimeAtRestart, (std::vector<int>{1010, 1020}));
  EXPECT_EQ(PlayerPrefs::GetInt(KorvalLifetime::PlayTimeKey), 1020);
}

}  // namespace

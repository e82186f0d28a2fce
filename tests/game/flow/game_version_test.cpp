/*
 * Checks how GameVersionHandler tells a fresh install, a later run and an update apart, and how it
 * converts old saves and reads the install date. The state between runs lives in PlayerPrefs,
 * under one key for the version and one for the date. A handler does its work as soon as it is on
 * an active object, so stored values and converters must be in place before that. A new run is
 * imitated by destroying the handler and making another while the stored values stay.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/prefs.h"
#include "engine/platform/local_time.h"
#include "engine/platform/wall_clock.h"
#include "game/flow/game_flow_test.h"
#include "game/flow/game_version_handler.h"

using engine::PlayerPrefs;
using game::GameVersionHandler;

namespace {

// 2026-12-30 10:55:14 UTC.
const engine::WallClock::TimePoint kNow = engine::WallClock::TimePoint(std::chrono::seconds(1798628114));

class GameVersion : public testsupport::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    // The zone and the regional settings are the device's; fixed here.
    setenv("TZ", "UTC", 1);
    setenv("LC_ALL", "C", 1);
    // Changing TZ with setenv does not by itself update the C library's zone data; tzset makes it
    // read the variable again.
    tzset();
    engine::WallClock::SetSource([] { return kNow; });
  }
  GameVersionHandler* MakeHandler() {
    engine::GameObject* go = engine::GameObject::Create("GameVersionHandler");
    return go->AddComponent<GameVersionHandler>();
  }
};

TEST_F(GameVersion, AFreshInstallThenALaterRun) {
  EXPECT_FALSE(GameVersionHandler::GetVersionInfo().firstInstall);  // no handler: all false
  MakeHandler();
  GameVersionHandler::Info info = GameVersionHandler::GetVersionInfo();
  EXPECT_TRUE(info.firstInstall);
  EXPECT_FALSE(info.wasUpdated);
  EXPECT_EQ(info.loadedVersion, 0);
  EXPECT_EQ(info.currentVersion, 0);
  // The default of -5 tells a missing key from a stored version 0.
  EXPECT_EQ(PlayerPrefs::GetInt("zelto_game_version", -5), 0);
  EXPECT_EQ(PlayerPrefs::GetString("zelto_install_date"), "12/30/26 10:55:14");  // short date, long time
  EXPECT_EQ(GameVersionHandler::GetInstallDate(), kNow);

  // The next run, a day later.
  engine::Object::DestroyImmediate(GameVersionHandler::instance->gameObject());
  // With the clock a day ahead, an install date written again by the second run would show as
  // 12/31/26.
  engine::WallClock::SetSource([] { return kNow + std::chrono::hours(24); });
  MakeHandler();
  EXPECT_FALSE(GameVersionHandler::GetVersionInfo().firstInstall);
  EXPECT_EQ(PlayerPrefs::GetString("zelto_install_date"), "12/30/26 10:55:14");
  EXPECT_EQ(GameVersionHandler::GetInstallDate(), kNow);
}

// The lowest stored version reaches the same end without a step per version in between.
TEST_F(GameVersion, SavesFromBeforeVersionZeroRunTheirConvertersInOrder) {
  for (const int stored : {-1, std::numeric_limits<int>::min()}) {
    SCOPED_TRACE(stored);
    log.Clear();
    PlayerPrefs::SetInt("zelto_game_version", stored);
    PlayerPrefs::SetString("zelto_install_date", "01/02/25 03:04:05");
    engine::GameObject* go = engine::GameObject::Create("GameVersionHandler");
    // On an active object the handler would run inside AddComponent, before any converter is
    // registered. Keeping the object inactive delays that until SetActive(true).
    go->SetActive(false);
    auto* handler = go->AddComponent<GameVersionHandler>();
    std::vector<int> ran;
    for (const int from : {std::numeric_limits<int>::min(), -1})
      handler->converterDict[from] = [&ran, from] { ran.push_back(from); };
    go->SetActive(true);
    // Converters run upwards from the stored version. From -1 the one for the lowest int lies
    // below the start and is skipped; from the lowest int both run, that one first.
    const std::vector<int> expected = stored == -1 ? std::vector<int>{-1} : std::vector<int>{stored, -1};
    EXPECT_EQ(ran, expected);
    const GameVersionHandler::Info info = GameVersionHandler::GetVersionInfo();
    EXPECT_TRUE(info.wasUpdated);
    EXPECT_FALSE(info.firstInstall);
    EXPECT_EQ(info.loadedVersion, stored);
    for (const std::string& line :
         {std::string("GameVersionHandler | Update detected, we'll try to convert saves..."),
          std::string("GameVersionHandler | Running converter for version -1..."),
          "GameVersionHandler | Saves converted from " + std::to_string(stored) + " to 0."})
      EXPECT_TRUE(log.Contains(line)) << line << "\n" << log.Dump();
    EXPECT_EQ(PlayerPrefs::GetInt("zelto_game_version", -5), 0);
    // Removed at once, so that the next round begins without an earlier handler.
    engine::Object::DestroyImmediate(go);
  }
}

TEST_F(GameVersion, AnInstallDateWrittenUnderOtherRegionalSettingsNeverFailsTheRun) {
  struct Case {
    const char* stored;
    engine::WallClock::TimePoint expected;
    bool warns;
  };
  const auto day = engine::WallClock::TimePoint(std::chrono::seconds(1735787045));  // 2025-01-02 03:04:05 UTC
  // No handler is made here: GetInstallDate is static and reads the stored text at each call. Text
  // such as "02.01.2025 03:04:05" fits neither accepted form, so the result is the current time,
  // which the fixed clock makes exactly kNow, along with a warning.
  for (const Case& c : {Case{"01/02/25 03:04:05", day, false},     // the current settings
                        Case{"01/02/2025 03:04:05", day, false},   // the invariant form
                        Case{"02.01.2025 03:04:05", kNow, true},   // another region's
                        Case{"", kNow, true}}) {
    PlayerPrefs::SetString("zelto_install_date", c.stored);
    log.Clear();
    EXPECT_EQ(GameVersionHandler::GetInstallDate(), c.expected) << c.stored;
    EXPECT_EQ(log.Contains("cannot be read; using the current time"), c.warns) << c.stored;
    EXPECT_EQ(PlayerPrefs::GetString("zelto_install_date"), c.stored);  // kept as it was
  }
}

}  // namespace

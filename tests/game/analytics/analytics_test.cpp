/*
 * Checks which analytics events the game sends and when, by binding recorders to the Korval
 * actions and to the product-analytics and social-network links. The fixture stores each custom
 * event with its frame number, along with level starts and design events. Tests then act out a
 * launch, a failed ad, a level start, a death or an app resume and compare the records.
 * MakeEntryObjects and EndRun together imitate separate runs of the game inside one test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/prefs.h"
#include "engine/core/time.h"
#include "game/ads/ad_test_integration.h"
#include "game/ads/ads_manager.h"
#include "game/analytics/analytics.h"
#include "game/analytics/analytics_string_extensions.h"
#include "game/analytics/partner_links.h"
#include "game/flow/game_flow_test.h"
#include "game/flow/game_version_handler.h"
#include "game/flow/sdk_initializer.h"
#include "game/player/player_accessor.h"
#include "game/player/player_unit.h"
#include "game/world/map_manager.h"
#include "sdk/core/facade/korval.h"
#include "sdk/core/register_types.h"

using namespace engine;
using korval::Korval;
using korval::ValueMap;

namespace {

std::string Text(const ValueMap& map, const char* key) {
  const korval::Value* v = map.Find(key);
  return v && std::holds_alternative<std::string>(*v) ? std::get<std::string>(*v) : "<none>";
}

class GameAnalytics : public testsupport::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    korval::RegisterCoreTypes();
    Korval::ActionsAnalyticsCustomEventDictionary.Add([this](const std::string& key, const ValueMap& parameters) {
      events.push_back({key, parameters, Time::frameCount()});
    });
    Korval::ActionsAnalyticsLevelStart.Add([this](int level) { levels.push_back(level); });
    // The call returns a reference to a stored function, which is replaced here. It reads
    // productRequested each time it is asked, so a test can open this gate in the middle of a run.
    game::ProductAnalyticsLink::IsInitializationRequested() = [this] { return productRequested; };
    game::ProductAnalyticsLink::SendDesignEvent() = [this](const std::string& id) { designEvents.push_back(id); };
  }
  // The entry scene's analytics objects, as one run makes them.
  void MakeEntryObjects() {
    GameObject::Create("SDKInitializer")->AddComponent<game::SDKInitializer>();
    GameObject::Create("GameVersionHandler")->AddComponent<game::GameVersionHandler>();
    GameObject::Create("Analytics")->AddComponent<game::Analytics>();
    GameObject::Create("GameEvents")->AddComponent<game::GameEvents>();
  }
  void EndRun() {
    // The objects are looked up by name, so this list has to match the names used in
    // MakeEntryObjects. What the game has stored is left alone, which is why the next run no
    // longer counts as the first.
    for (const char* name : {"SDKInitializer", "GameVersionHandler", "Analytics", "GameEvents"})
      if (GameObject* go = GameObject::Find(name)) Object::DestroyImmediate(go);
    events.clear();
    designEvents.clear();
  }
  struct Sent {
    std::string key;
    ValueMap parameters;
    int frame;
  };
  std::vector<Sent> events;
  std::vector<int> levels;
  std::vector<std::string> designEvents;
  bool productRequested = false;
};

// Two runs in a row share the stored state, so their order matters: the first reports FirstLaunch
// as True with the marker First, the second False with Regular. The custom event needs only the
// launch gate, while the design event also waits for the product-analytics SDK.
TEST_F(GameAnalytics, TheFirstRunLaunchesAsFirstAndLaterRunsAsRegular) {
  struct Run {
    const char* firstLaunch;
    const char* marker;
  };
  for (const Run& run : {Run{"True", "GameLaunched:First"}, Run{"False", "GameLaunched:Regular"}}) {
    // The first run leaves this flag set. Without the reset the second run would send its marker
    // early and the check for an empty list would fail.
    productRequested = false;
    MakeEntryObjects();
    // A gate that never opens leaves -1 here, which the check for a frame above 0 catches.
    int gateFrame = -1;
    game::SDKInitializer::instance->InitLaunchedEvent.Subscribe([&] { gateFrame = Time::frameCount(); });
    ASSERT_TRUE(RunUntil([&] { return !events.empty(); }, 10)) << run.firstLaunch;
    EXPECT_GT(events[0].frame, gateFrame + 0);  // a frame after the gate opened, never in its frame
    EXPECT_GT(gateFrame, 0);
    ASSERT_EQ(events.size(), 1u) << run.firstLaunch;
    EXPECT_EQ(events[0].key, "Korval_Custom:GameLaunched");
    EXPECT_EQ(Text(events[0].parameters, "FirstLaunch"), run.firstLaunch);
    EXPECT_TRUE(game::Analytics::IsAllSDKsInitilaized());

    Step(3);
    EXPECT_TRUE(designEvents.empty());  // waits for the product-analytics SDK
    productRequested = true;
    Step(2);
    EXPECT_EQ(designEvents, (std::vector<std::string>{run.marker}));
    // The records have to be emptied between runs, because the wait at the top of the loop ends as
    // soon as there is an event.
    EndRun();
  }
}

TEST_F(GameAnalytics, AStrayAnalyticsLogsTheDuplicateLineAndSendsNothing) {
  // Logging works before any Analytics object exists; the line is then marked as not initialized.
  game::Analytics::Log("early");
  EXPECT_TRUE(log.Contains("(Analytics - Not Initialized) early"));
  MakeEntryObjects();
  productRequested = true;
  // The real object finishes its launch reports first, so any further event after this point could
  // only come from the duplicate.
  Step(6);
  ASSERT_EQ(designEvents.size(), 1u);
  GameObject::Create("Analytics 2")->AddComponent<game::Analytics>();
  EXPECT_TRUE(log.Contains("(Analytics) Duplicate Analytics object. Are you loading EntryScene twice?"));
  Step(6);
  // The stray object removes itself, and both counts stay at 1, so the launch is not reported
  // twice.
  EXPECT_EQ(GameObject::Find("Analytics 2"), nullptr);
  EXPECT_EQ(designEvents.size(), 1u);
  EXPECT_EQ(events.size(), 1u);
}

TEST_F(GameAnalytics, AFailedRewardedAdIsReportedAfterTheRequestersCallback) {
  GameObject* go = GameObject::Create("AdsManager");
  go->SetActive(false);
  go->AddComponent<game::AdTestIntegration>()->rewardedResult = game::AdsIntegration::AdResult::Fail;
  go->AddComponent<game::AdsIntegration::AdsManager>();
  go->AddComponent<game::AdsEventManager>();
  go->SetActive(true);
  GameObject::Create("Analytics")->AddComponent<game::Analytics>();
  // The starting value 99 cannot be a real count here. Reading 0 afterwards proves both that the
  // callback ran and that no event had been sent by then.
  size_t eventsAtCallback = 99;
  game::AdsIntegration::AdsManager::ShowAd({game::AdsIntegration::AdType::Rewarded, "revive"},
                                           [&](game::AdsIntegration::AdResult) { eventsAtCallback = events.size(); });
  // The test provider takes several frames to answer, so the test waits for the event instead of
  // counting steps.
  ASSERT_TRUE(RunUntil([&] { return !events.empty(); }, 10));
  EXPECT_EQ(eventsAtCallback, 0u);
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].key, "Korval_Custom:AdResult");
  EXPECT_EQ(Text(events[0].parameters, "Type"), "Rewarded");
  EXPECT_EQ(Text(events[0].parameters, "Result"), "Fail");
  EXPECT_EQ(events[0].parameters.size(), 2u);  // the placement is not sent
}

TEST_F(GameAnalytics, LevelStartsAndDeathsCarryTheActiveMapsIndexPlusOne) {
  LoadGameScene();
  Step(3);
  game::MapManager::instance->LoadMap(1);  // nothing sent without GameEvents
  EXPECT_TRUE(levels.empty());
  // Going back to the base makes the second LoadMap a new level start, this time with GameEvents
  // there to report it.
  game::MapManager::instance->LoadBase();
  Step(3);
  GameObject::Create("GameEvents")->AddComponent<game::GameEvents>();
  game::MapManager::instance->LoadMap(1);
  // Map indexes count from 0 and reported levels from 1, so map 1 is sent as level 2. The death
  // below carries the same number, but as a string.
  EXPECT_EQ(levels, (std::vector<int>{2}));
  Step(3);
  game::PlayerAccessor::instance->unit->TakeDamage(1e6f);
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].key, "Korval_Custom:PlayerDeath");
  EXPECT_EQ(Text(events[0].parameters, "Level"), "2");
}

// The activation belongs to the resume and not to the pause, and the state of the social network
// is asked at that moment: the first resume finds it down and is not made up for later.
TEST_F(GameAnalytics, AResumeRecordsAnAppActivationWhileTheSocialNetworkIsUp) {
  GameObject::Create("Analytics")->AddComponent<game::Analytics>();
  int activations = 0;
  bool socialUp = false;
  game::SocialNetworkLink::IsInitialized() = [&] { return socialUp; };
  game::SocialNetworkLink::ActivateApp() = [&] { ++activations; };
  Engine::SetApplicationPaused(true);
  Engine::SetApplicationPaused(false);
  EXPECT_EQ(activations, 0);
  socialUp = true;
  Engine::SetApplicationPaused(true);  // going to the background does nothing
  EXPECT_EQ(activations, 0);
  Engine::SetApplicationPaused(false);
  EXPECT_EQ(activations, 1);
  EXPECT_TRUE(log.Contains("(Analytics) Game resumed, app activation recorded with the social network SDK"));
}

TEST(AnalyticsStrings, SanitizeForEventIsDefinedForEveryByte) {
  struct Case {
    std::string in, out;
  };
  // Whitespace, dots and colons are dropped and a hyphen becomes an underscore, so "Level 1 -
  // Boss.Fight:Start" turns into "Level1_BossFightStart". Bytes from 0x80 up pass through
  // unchanged; they matter because they are negative where char is signed, and the C character
  // functions are undefined for such values.
  for (const Case& c : {Case{"Level 1 - Boss.Fight:Start", "Level1_BossFightStart"},
                        Case{" \t\r\n\v\fa", "a"},
                        Case{"caf\xc3\xa9-\xff\x80", "caf\xc3\xa9_\xff\x80"},
                        Case{"", ""}})
    EXPECT_EQ(game::AnalyticsStringExtensions::SanitizeForEvent(c.in), c.out) << c.in;
}

}  // namespace

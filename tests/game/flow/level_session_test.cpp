/*
 * Tests when a level session starts and ends, and how a GameStarter sets off the start. The
 * fixture subscribes to four events of the manager and adds one text per call to a single list, so
 * a test sees both which events came and in which order. The starter tests step frames or pass in
 * taps, while the others call StartGame and EndGame directly and check without a step.
 */
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "game/flow/game_manager.h"
#include "game/flow/game_starter.h"
#include "game_flow_test.h"

using namespace engine;
using game::GameManager;
using game::GameStarter;

namespace {

class LevelSession : public testsupport::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    manager = GameObject::Create("GameManager")->AddComponent<GameManager>();
    // The frame number goes into the entry, so a test can pin the exact frame of the start.
    manager->LevelStartedEvent.Subscribe([this] { calls.push_back("started@" + std::to_string(Time::frameCount())); });
    manager->LevelEndedEvent.Subscribe([this](bool ok) { calls.push_back(ok ? "ended(true)" : "ended(false)"); });
    manager->LevelSuccessEvent.Subscribe([this] { calls.push_back("success"); });
    manager->LevelFailedEvent.Subscribe([this] { calls.push_back("failed"); });
  }
  GameStarter* MakeStarter(bool autoStart) {
    GameObject* go = GameObject::Create("Surface");
    // The object is inactive until autoStart is set, so the starter becomes active with its final
    // value.
    go->SetActive(false);
    auto* s = go->AddComponent<GameStarter>();
    s->autoStart = autoStart;
    go->SetActive(true);
    return s;
  }
  GameManager* manager = nullptr;
  std::vector<std::string> calls;
};

TEST_F(LevelSession, AutoStartRaisesStartedInTheSecondFrameAfterStartOnceAndIgnoresTaps) {
  auto* starter = MakeStarter(true);
  Step();  // start step runs in this frame
  const int startFrame = Time::frameCount();
  starter->OnPointerDown({});
  Step(3);
  // With the start step in frame N the one entry must read N + 2; neither the tap nor the third
  // frame adds another.
  EXPECT_EQ(calls, (std::vector<std::string>{"started@" + std::to_string(startFrame + 2)}));
  EXPECT_TRUE(manager->isLevelActive);
  EXPECT_TRUE(log.entries().empty()) << log.Dump();
}

TEST_F(LevelSession, WithoutAutoStartTheFirstTapStartsAndLaterTapsDoNothing) {
  auto* starter = MakeStarter(false);
  Step(5);
  EXPECT_TRUE(calls.empty());
  starter->OnPointerDown({});
  starter->OnPointerDown({});
  EXPECT_EQ(calls.size(), 1u);
  EXPECT_TRUE(log.entries().empty()) << "a second tap logs nothing: " << log.Dump();
}

TEST_F(LevelSession, EndRaisesEndedThenOutcomeAndANewSessionCanStart) {
  manager->StartGame();
  manager->EndGame(false);
  EXPECT_FALSE(manager->isLevelActive);
  EXPECT_FALSE(manager->isLevelSuccessful);
  manager->StartGame();
  manager->EndGame(true);
  EXPECT_TRUE(manager->isLevelSuccessful);
  ASSERT_EQ(calls.size(), 6u);
  // Entries 0 and 3 hold a varying frame number, so only the pair after each is compared.
  EXPECT_EQ(std::vector<std::string>(calls.begin() + 1, calls.begin() + 3),
            (std::vector<std::string>{"ended(false)", "failed"}));
  EXPECT_EQ(std::vector<std::string>(calls.begin() + 4, calls.end()), (std::vector<std::string>{"ended(true)", "success"}));
}

TEST_F(LevelSession, StartingTwiceOrEndingWhenInactiveWarnsAndChangesNothing) {
  // One refused end and one refused start make the two warnings; only the middle call raises an
  // event.
  manager->EndGame(true);
  manager->StartGame();
  manager->StartGame();
  EXPECT_EQ(calls.size(), 1u);
  EXPECT_TRUE(log.Contains("Can't end game: Level is not active!"));
  EXPECT_TRUE(log.Contains("Can't start game: Level is already started!"));
  EXPECT_EQ(log.CountOfType(LogType::Warning), 2);
}

TEST_F(LevelSession, HandlersSeeTheStateAlreadyChanged) {
  bool seen = false;
  manager->LevelStartedEvent.Subscribe([&] { seen = manager->isLevelActive; });
  manager->StartGame();
  EXPECT_TRUE(seen);
}

}  // namespace

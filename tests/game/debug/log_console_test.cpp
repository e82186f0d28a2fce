// The developer console as the project's content builds it.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/application.h"
#include "engine/core/content.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/platform/clipboard.h"
#include "engine/ui/event_system.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_driver.h"
#include "game/debug/fps_counter.h"
#include "game/debug/log_display_manager.h"
#include "game/debug/log_element_controller.h"
#include "game/flow/game_flow_test.h"

using namespace engine;
using game::LogDisplayManager;
using game::LogElementController;

namespace {

// Instantiate adds "(Clone)" to the prefab's name. The trailing slash lets the tests append a
// child's name directly.
const std::string kView = "LogConsole(Clone)/SafeArea/ScrollView/";

class LogConsole : public testsupport::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    UseProjectContent();
    // A fixed portrait screen keeps the layout, and with it the places that the clicks hit, the
    // same on each run.
    Screen::SetCurrentResolution({1080, 1920, {60, 1}});
  }
  void TearDown() override {
    Application::SetIsDevelopmentBuild(false);
    GameTest::TearDown();
  }
  // The console prefab in a development run (or not), shown, one frame on.
  void Open(bool dev = true) {
    // Set before the prefab is instantiated, because the console decides from this flag whether it
    // runs or switches itself off.
    Application::SetIsDevelopmentBuild(dev);
    GameObject::Create("EventSystem")->AddComponent<EventSystem>();
    Instantiate(Content::LoadPrefab("log_console"));
    Step();
    // The braces keep the macro's hidden else from pairing with the outer if. A failed assertion
    // leaves Open, not the test that called it.
    if (dev) { ASSERT_TRUE(UiDriver::Click("LogConsole(Clone)/SafeArea/ShowButton")) << "the list opens"; }
    StepSeconds(0.5);  // the list fades in
  }
  LogDisplayManager* console() const { return LogDisplayManager::instance.Get(); }
  const auto& lines() const { return console()->logStringElements(); }
  // at() throws on a missing line, so the tests assert the size first where the number of lines is
  // in question.
  LogElementController* line(size_t i) const { return lines().at(i).Get(); }
  static std::string Label(const std::string& toggle) { return UiDriver::TextOf(kView + toggle + "/Label"); }
};

TEST_F(LogConsole, RepeatsMergeIntoOneLineWhoseCounterStopsAt99Plus) {
  Open();
  for (int i = 1; i <= 150; ++i) {
    Debug::LogWarning("low torch");
    // The label is sampled on both sides of its limit. The Step lets the console take in the
    // messages logged so far before the text is read.
    if (i == 99 || i == 100) {
      Step();
      EXPECT_EQ(line(0)->stackText->text, i == 99 ? "99" : "99+");
    }
  }
  Step();
  ASSERT_EQ(lines().size(), 1u);
  EXPECT_EQ(line(0)->fullLog(), "[Warning] : low torch\n");
  // The count itself goes on to 150; just its display stops at "99+".
  EXPECT_EQ(line(0)->stackCount(), 150);
  EXPECT_EQ(line(0)->stackText->text, "99+");
  EXPECT_EQ(Label("WarningToggle"), "W: 99+");
  EXPECT_EQ(Label("ErrorToggle"), "E: 0");
  const Color yellow{1, 0.92156863f, 0.015686275f, 1};
  EXPECT_EQ(line(0)->logText->color, yellow);
}

TEST_F(LogConsole, ALineIsCutAtItsLengthOnACharacterBoundaryWithTheSuffix) {
  Open();
  Debug::Log("x");
  Step();
  LogElementController* l = line(0);
  // Lowered from the prefab's value so that short strings reach the cut.
  l->maxCharCount = 5;
  // The length counts characters, not bytes: the fourth case keeps five characters in six bytes,
  // and a cut by bytes would lose one of them. In the last case six three-byte characters, 18
  // bytes, become five, 15 bytes, plus the dots.
  struct Case {
    std::string text, shown;
  } cases[] = {
      {"abcd", "abcd"},
      {"abcde", "abcde..."},  // exactly the length is cut too
      {"abcdefgh", "abcde..."},
      {"h\xC3\xA9llo w\xC3\xB6rld", "h\xC3\xA9llo..."},  // two-byte characters count once
      {"\xE2\x82\xAC\xE2\x82\xAC\xE2\x82\xAC\xE2\x82\xAC\xE2\x82\xAC\xE2\x82\xAC",
       "\xE2\x82\xAC\xE2\x82\xAC\xE2\x82\xAC\xE2\x82\xAC\xE2\x82\xAC..."},
  };
  for (const Case& c : cases) {
    // Called directly instead of through Debug::Log, so fullLog holds the bare text without the
    // "[Log] : " prefix and the line break.
    l->SetLogText(c.text, LogType::Log);
    EXPECT_EQ(l->logText->text, c.shown) << c.text;
    EXPECT_EQ(l->fullLog(), c.text);
  }
}

TEST_F(LogConsole, TheOldestLineGoesWhenTheListIsFull) {
  Open();
  // Set before anything is logged: the fourth message then exceeds the limit by one and pushes out
  // "one".
  console()->maxElementCount = 3;
  for (const char* m : {"one", "two", "three", "four"}) Debug::Log(m);
  Step();
  ASSERT_EQ(lines().size(), 3u);
  EXPECT_EQ(line(0)->fullLog(), "[Log] : two\n");
  EXPECT_EQ(line(2)->fullLog(), "[Log] : four\n");
  // The list drops its entry at once, while the destroyed object may stay in the hierarchy a
  // little longer, so the child count is checked after a wait.
  StepSeconds(0.2);
  EXPECT_EQ(UiDriver::Find(kView + "Viewport/Content")->transform()->childCount(), 3) << "the evicted line is destroyed";
}

TEST_F(LogConsole, TheErrorFilterHidesErrorsAndExceptionsButNeverAsserts) {
  Open();
  Debug::LogError("broken");
  Debug::LogException("thrown");
  Debug::LogWarning("careful");
  Debug::LogAssertion("asserted");
  Step();
  ASSERT_EQ(lines().size(), 4u);
  // The count of 2 covers the error and the exception; the assertion is left out of it, in line
  // with the filter ignoring asserts.
  EXPECT_EQ(Label("ErrorToggle"), "E: 2") << "exceptions count as errors";

  ASSERT_TRUE(UiDriver::Click(kView + "ErrorToggle"));
  EXPECT_TRUE(console()->blockError);
  EXPECT_FALSE(line(0)->gameObject()->activeSelf());
  EXPECT_FALSE(line(1)->gameObject()->activeSelf());
  EXPECT_TRUE(line(2)->gameObject()->activeSelf());
  Debug::LogError("broken again");
  Debug::LogAssertion("asserted again");
  Step();
  EXPECT_FALSE(line(4)->gameObject()->activeSelf()) << "new errors start hidden";
  EXPECT_TRUE(line(5)->gameObject()->activeSelf()) << "asserts are never filtered";

  ASSERT_TRUE(UiDriver::Click(kView + "ErrorToggle"));
  EXPECT_FALSE(console()->blockError);
  EXPECT_TRUE(line(0)->gameObject()->activeSelf());
  EXPECT_TRUE(line(1)->gameObject()->activeSelf());
}

TEST_F(LogConsole, ClearEmptiesTheListAndZeroesEveryLabel) {
  Open();
  Debug::Log("hello");
  Debug::LogWarning("careful");
  Debug::LogError("broken");
  Step();
  auto clicked = UiDriver::Click(kView + "ClearButton");
  ASSERT_TRUE(clicked) << clicked.reason;
  EXPECT_TRUE(lines().empty());
  // After a clear the labels read a bare "0" without their letter; the next message brings the
  // prefix back, as "I: 1" shows below.
  for (const char* toggle : {"ErrorToggle", "WarningToggle", "LogToggle"}) EXPECT_EQ(Label(toggle), "0") << toggle;
  StepSeconds(0.2);
  EXPECT_EQ(UiDriver::Find(kView + "Viewport/Content")->transform()->childCount(), 0);
  // The same text as before the clear. If the record used for merging outlived the list, this
  // would add to a removed line instead of making a new one.
  Debug::Log("hello");
  Step();
  ASSERT_EQ(lines().size(), 1u) << "an earlier message makes a new line";
  EXPECT_EQ(line(0)->stackCount(), 1);
  EXPECT_EQ(Label("LogToggle"), "I: 1");
}

TEST_F(LogConsole, ALineOpensItsFullTextWhichTheCopyButtonCopies) {
  Open();
  Debug::LogError(std::string(300, 'e'));
  Step();
  // The line shows 120 characters and three dots, out of a full text of 311: a 10-character
  // prefix, the 300 letters and a line break.
  EXPECT_EQ(line(0)->logText->text.size(), 120u + 3u);
  ASSERT_TRUE(UiDriver::Click(UiDriver::PathOf(line(0)->gameObject())));
  StepSeconds(0.5);
  const std::string full = "[Error] : " + std::string(300, 'e') + "\n";
  EXPECT_EQ(UiDriver::TextOf("LogConsole(Clone)/SafeArea/PopUp/FullText"), full);
  ASSERT_TRUE(UiDriver::Click("LogConsole(Clone)/SafeArea/PopUp/CopyButton"));
  // The clipboard must receive the full text, including the prefix and the line break, and not the
  // shortened line.
  EXPECT_EQ(Clipboard::GetText(), full);
  ASSERT_TRUE(UiDriver::Click("LogConsole(Clone)/SafeArea/HideButton"));
  StepSeconds(0.5);
  EXPECT_FALSE(UiDriver::IsVisible("LogConsole(Clone)/SafeArea/PopUp/FullText"));
  EXPECT_TRUE(UiDriver::IsVisible("LogConsole(Clone)/SafeArea/ShowButton"));
}

TEST_F(LogConsole, MessagesLoggedWhilePrintingAreListedNextFrame) {
  Open();
  // A handler that logs about the console's own lines: printing a line can log again.
  int logged = 0;
  LogHub::AddHandler(
      [&](const LogEntry& e) {
        // "second" does not match the test, and the counter lets just the first match log again,
        // so the handler cannot feed itself without end.
        if (e.message == "first" && logged++ == 0) Debug::Log("second");
      },
      false);
  Debug::Log("first");
  // The first frame prints "first", during which "second" may arrive; the second frame is there to
  // list it.
  Step();
  Step();
  ASSERT_EQ(lines().size(), 2u);
  EXPECT_EQ(line(1)->fullLog(), "[Log] : second\n");
}

TEST_F(LogConsole, ItSurvivesSceneLoadsAtTheSceneRoot) {
  Open();
  // An object kept across scene loads has to be a root, so both its missing parent and the scene
  // it moved to are checked.
  EXPECT_EQ(console()->transform()->parent(), nullptr);
  EXPECT_EQ(console()->gameObject()->scene()->name(), "DontDestroyOnLoad");
  EXPECT_EQ(game::DescribeConsole(), "Debug console: 0 lines (E: 0, W: 0, I: 0).");
}

TEST_F(LogConsole, OutsideDevelopmentRunsItSwitchesItselfOffAndListensToNothing) {
  Open(false);
  Debug::LogError("broken");
  Step();
  // The instance stays reachable although its object is inactive, which lets the test inspect a
  // console that is switched off.
  EXPECT_FALSE(console()->gameObject()->activeSelf());
  EXPECT_TRUE(lines().empty());
  EXPECT_EQ(Label("ErrorToggle"), "E: 0") << "the toggles were never enabled";
  EXPECT_EQ(game::DescribeConsole(), "Debug console: off.");
}

TEST_F(LogConsole, TheFrameRateTextsShowTheLastIntervalOfJustOverASecond) {
  auto* go = GameObject::Create("Fps");
  auto* counter = go->AddComponent<game::FPSCounter>();
  counter->fpsText = GameObject::Create("FpsText")->AddComponent<Text>();
  counter->frameTimeText = GameObject::Create("FrameTimeText")->AddComponent<Text>();
  Step();
  // Starts at 1 because the Step above was already a frame of the first interval. The loop's limit
  // of 200 stops a counter that does not refresh.
  int frames = 1;
  for (; counter->fpsText->text == "---" && frames < 200; ++frames) {
    EXPECT_EQ(counter->frameTimeText->text, "---ms");
    Step();
  }
  EXPECT_GT(frames, 60) << "refreshed only once the timer passed 1 s";
  EXPECT_LE(frames, 62);
  // The text is the number of frames in the interval, not that number divided by its slightly
  // longer duration. The frame time is 1000 / 60 = 16.67 ms.
  EXPECT_EQ(counter->fpsText->text, std::to_string(frames));
  EXPECT_EQ(counter->frameTimeText->text, "16.67ms");
}

}  // namespace

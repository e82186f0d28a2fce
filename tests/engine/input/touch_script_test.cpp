/*
 * Follows a touch script from text to input: parsing into events, exact messages for malformed
 * lines, replay against the frame clock, and the limits on which files are read. Parsing keeps
 * positions as pixels or fractions and resolves them only when given a screen extent. Replay then
 * feeds the loaded events to the input system, frame by frame. The parser tests work on strings,
 * while replay needs the engine fixture and a known resolution.
 */
#include "engine/input/touch_script.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/application.h"
#include "engine/input/input.h"
#include "engine/input/touch_replay.h"
#include "support/engine_test.h"

using namespace engine;

namespace {

// The text mixes comments, a blank line, a trailing comment and a CRLF ending, none of which may
// disturb the events. Two events share the time 1.25, so times may repeat but not go back.
TEST(TouchScript, ParsesEventsWithPixelsAndScreenFractions) {
  const TouchScript s = ParseTouchScript(
      "# a tap and a drag\n"
      "at 0 down 0 540 960\n"
      "\n"
      "at 0.5 up 0   # where it is\n"
      "at 1.25 down 1 50% 25%\r\n"
      "at 1.25 move 1 10.5 20\n"
      "at 2 up 1 0 0\n",
      "taps.txt");
  ASSERT_EQ(s.events.size(), 5u);
  EXPECT_EQ(s.source, "taps.txt");
  const TouchScriptEvent& down = s.events[0];
  EXPECT_EQ(down.action, TouchAction::Down);
  EXPECT_EQ(down.line, 2);
  // A plain number ignores the extent passed in; a percentage is scaled by it, as in 25% of 1920 =
  // 480 below.
  EXPECT_EQ(down.x.Pixels(1080), 540.0f);
  EXPECT_FALSE(s.events[1].hasPosition);
  EXPECT_EQ(s.events[1].line, 4);
  EXPECT_EQ(s.events[2].time, 1.25);
  EXPECT_EQ(s.events[2].fingerId, 1);
  EXPECT_EQ(s.events[2].x.Pixels(1080), 540.0f);
  EXPECT_EQ(s.events[2].y.Pixels(1920), 480.0f);
  EXPECT_EQ(s.events[3].x.Pixels(1080), 10.5f);
  // Explicit zeros still count as a position, unlike an 'up' that gives no coordinates.
  EXPECT_TRUE(s.events[4].hasPosition);
}

// The error is the whole message, with the source name and line, and is compared exactly. A change
// of wording in the parser therefore has to be repeated in the table.
struct BadScript {
  const char* name;
  const char* text;
  const char* error;
};

class BadTouchScript : public ::testing::TestWithParam<BadScript> {};

TEST_P(BadTouchScript, FailsNamingTheLine) {
  try {
    (void)ParseTouchScript(GetParam().text, "s.txt");
    FAIL() << "expected a TouchScriptError";
  } catch (const TouchScriptError& e) {
    EXPECT_EQ(std::string(e.what()), GetParam().error);
  }
}

// DownTwice shows that state is kept per finger across lines, with the comment line counted. 1e39
// fits a double but not a float, and 1e309 does not even fit a double. The long word is cut after
// 32 bytes, two of them escaped. Its literal is split after \xff because a hex escape would
// otherwise swallow the digits that follow.
INSTANTIATE_TEST_SUITE_P(
    Faults, BadTouchScript,
    ::testing::Values(
        BadScript{"NotAt", "at 0 down 0 1 1\ntap 0 1 1\n", "s.txt:2: expected 'at <seconds> down|move|up <finger> <x> <y>', got 'tap'"},
        BadScript{"UnknownAction", "\n\nat 1 press 0 1 1", "s.txt:3: unknown action 'press' (expected down, move or up)"},
        BadScript{"BadTime", "at soon down 0 1 1", "s.txt:1: time 'soon' is not a number of seconds >= 0"},
        BadScript{"NegativeTime", "at -1 down 0 1 1", "s.txt:1: time '-1' is not a number of seconds >= 0"},
        BadScript{"TimeGoesBack", "at 2 down 0 1 1\nat 1 up 0", "s.txt:2: time 1 is earlier than the event before it; events go in time order"},
        BadScript{"BadFinger", "at 0 down one 1 1", "s.txt:1: finger 'one' is not a whole number >= 0"},
        BadScript{"MissingCoordinate", "at 0 down 0 1", "s.txt:1: down needs both coordinates: <x> <y>"},
        BadScript{"Incomplete", "at 0 down", "s.txt:1: incomplete event: expected 'at <seconds> down|move|up <finger> <x> <y>'"},
        BadScript{"BadNumber", "at 0 down 0 1 x9", "s.txt:1: y 'x9' is not a number of pixels or a percentage like 50%"},
        BadScript{"Negative", "at 0 down 0 -4 1", "s.txt:1: x -4 is off the screen (below 0)"},
        BadScript{"BeyondScreen", "at 0 down 0 101% 1", "s.txt:1: x 101% is off the screen (above 100%)"},
        BadScript{"Trailing", "at 0 down 0 1 1 1", "s.txt:1: unexpected '1' after the event"},
        BadScript{"DownTwice", "at 0 down 0 1 1\n# hold\nat 1 down 0 2 2", "s.txt:3: finger 0 is already down (since line 1)"},
        BadScript{"MoveWithoutDown", "at 0 move 4 1 1", "s.txt:1: finger 4 is not down (no 'down' for it before this line)"},
        BadScript{"UpTwice", "at 0 down 0 1 1\nat 1 up 0\nat 2 up 0", "s.txt:3: finger 0 is not down (no 'down' for it before this line)"},
        BadScript{"TooLargeForAFloat", "at 5 down 0 1 1\nat 5.1 move 0 1e39 1", "s.txt:2: x 1e39 is too large for a pixel position"},
        BadScript{"OutsideTheDoubleRange", "at 1e309 down 0 1 1", "s.txt:1: time '1e309' is not a number of seconds >= 0"},
        BadScript{"LongRawWordIsQuotedShortAndEscaped", "at 0 down 0 1 \x01\xff" "23456789012345678901234567890123456789",
                  "s.txt:1: y '\\x01\\xFF234567890123456789012345678901...' is not a number of pixels or a percentage like 50%"}),
    [](const auto& info) { return std::string(info.param.name); });

class TouchReplayTest : public testsupport::EngineTest {};

// With 60 frames a second, frame n is at n/60 s. An event shows in the input state of the same
// frame that injects it, so the replay has to run before that frame's input phase.
TEST_F(TouchReplayTest, InjectsEachEventInTheFirstFrameAtItsTime) {
  Screen::SetCurrentResolution({1000, 2000, {60, 1}});
  const auto file = dataDir / "script.txt";
  // The temporary stream closes at the end of this statement, so the text is on disk before it is
  // loaded.
  std::ofstream(file) << "at 0 down 0 10% 50%\nat 0.5 move 0 200 1000\nat 1 up 0\n";
  TouchReplay::Start(LoadTouchScript(file));
  EXPECT_TRUE(TouchReplay::isPlaying());
  Step();
  ASSERT_EQ(Input::touchCount(), 1);
  // 10% of 1000 and 50% of 2000.
  EXPECT_EQ(Input::GetTouch(0).position, Vector2(100, 1000));
  Step(28);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary) << "frame 29 is at 0.483 s";
  Step();
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved) << "frame 30 is at 0.5 s";
  EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(100, 0));
  // Brings the count to frame 60, at 1 s, where the lift is due. Once that last event is injected,
  // playing ends.
  Step(30);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
  EXPECT_FALSE(TouchReplay::isPlaying());
}

// Refused at once, naming the file: nothing is waited on (a FIFO without a writer) or read without end.
TEST(TouchScript, OnlyARegularFileOfAtMostTheCapIsRead) {
  // The process id keeps test processes running at the same time out of each other's directory.
  const std::filesystem::path dir = std::filesystem::temp_directory_path() / ("touch-files-" + std::to_string(getpid()));
  std::filesystem::create_directories(dir);
  const std::filesystem::path fifo = dir / "fifo", large = dir / "large.txt";
  // Opening a FIFO for reading normally blocks until a writer appears, so the file type has to be
  // checked before the open.
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  // Creates the empty file, because resizing needs one that exists.
  std::ofstream(large).close();
  std::filesystem::resize_file(large, kMaxTouchScriptBytes + 1);  // sparse: costs no disk
  struct Case {
    std::string file, error;
  };
  // /dev/zero never reaches an end, so its type must be refused before reading. The large file is
  // one byte over the cap: 16 * 1024 * 1024 + 1 = 16777217.
  for (const Case& c : {Case{"/nonexistent/touches.txt", "/nonexistent/touches.txt: file does not exist"},
                        Case{"/dev/zero", "/dev/zero: not a regular file"},
                        Case{fifo.string(), fifo.string() + ": not a regular file"},
                        Case{large.string(), large.string() + ": 16777217 bytes, more than the 16 MiB it may hold"}}) {
    try {
      (void)LoadTouchScript(c.file);
      // Unlike FAIL, this does not return, so the remaining cases and the cleanup still run.
      ADD_FAILURE() << "expected a TouchScriptError for " << c.file;
    } catch (const TouchScriptError& e) {
      EXPECT_EQ(std::string(e.what()), "touch script: cannot read " + c.error);
    }
  }
  std::filesystem::remove_all(dir);
}

}  // namespace

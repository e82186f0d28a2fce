/*
 * Drives the injector and reads back what the input system reports, one frame at a time. Injected
 * events are queued and take effect only in the input phase of a step, so each test injects, steps
 * and then checks. The rules covered are the order of phases, how several events for one finger
 * spread over frames, the listing order of fingers, and cancellation when focus is lost.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/engine.h"
#include "engine/input/input.h"
#include "engine/input/touch_injector.h"
#include "support/engine_test.h"

using namespace engine;

namespace {

class Touches : public testsupport::EngineTest {};

TEST_F(Touches, AFingerGoesThroughItsPhasesFrameByFrame) {
  TouchInjector::Down(3, {100, 200});
  EXPECT_EQ(Input::touchCount(), 0) << "injected touches wait for the next input phase";
  Step();
  ASSERT_EQ(Input::touchCount(), 1);
  Touch t = Input::GetTouch(0);
  EXPECT_TRUE(t.valid);
  EXPECT_EQ(t.fingerId, 3);
  EXPECT_EQ(t.phase, TouchPhase::Began);
  EXPECT_EQ(t.position, Vector2(100, 200));
  // A touch that has just begun has not moved yet, wherever it lands.
  EXPECT_EQ(t.deltaPosition, Vector2::zero);

  Step();
  EXPECT_EQ(Input::GetFingerTouch(3).phase, TouchPhase::Stationary);

  TouchInjector::Move(3, {104, 190});
  // Moves waiting for the same frame merge: from (100, 200) to the last position (110, 180) gives
  // (10, -20).
  TouchInjector::Move(3, {110, 180});  // two moves in one frame: one delta
  Step();
  t = Input::GetFingerTouch(3);
  EXPECT_EQ(t.phase, TouchPhase::Moved);
  EXPECT_EQ(t.position, Vector2(110, 180));
  EXPECT_EQ(t.deltaPosition, Vector2(10, -20));
  EXPECT_EQ(t.startPosition, Vector2(100, 200));

  // Without a position, the lift reuses the last known one.
  TouchInjector::Up(3);
  Step();
  t = Input::GetFingerTouch(3);
  EXPECT_EQ(t.phase, TouchPhase::Ended);
  EXPECT_EQ(t.position, Vector2(110, 180)) << "lifted where it was";

  // An ended touch stays readable for one frame and is then dropped. Asking for it afterwards
  // yields a touch marked invalid.
  Step();
  EXPECT_EQ(Input::touchCount(), 0);
  EXPECT_FALSE(Input::GetFingerTouch(3).valid);
  EXPECT_FALSE(Input::GetTouch(0).valid);
}

// Both events are queued before the first step. If they were merged like moves, the tap would
// never be seen, so the lift waits a frame and brings its own delta from (5, 5) to (6, 5).
TEST_F(Touches, ATapWithinOneFrameStillShowsBeganThenEnded) {
  TouchInjector::Down(0, {5, 5});
  TouchInjector::Up(0, {6, 5});
  Step();
  EXPECT_EQ(Input::GetFingerTouch(0).phase, TouchPhase::Began);
  Step();
  EXPECT_EQ(Input::GetFingerTouch(0).phase, TouchPhase::Ended);
  EXPECT_EQ(Input::GetFingerTouch(0).deltaPosition, Vector2(1, 0));
  Step();
  EXPECT_EQ(Input::touchCount(), 0);
}

// Queues are kept per finger. Three taps need six frames for finger 0, while finger 1's move is
// not held up behind them.
TEST_F(Touches, ABacklogOfTapsPlaysOneStateAFrameInOrderWhileOtherFingersGoOn) {
  for (int tap = 0; tap < 3; ++tap) {
    TouchInjector::Down(0, {float(tap), 0});
    TouchInjector::Up(0);
  }
  TouchInjector::Down(1, {50, 50});
  Step();
  // Queued while five states of finger 0 still wait, so it has to show as the seventh phase.
  TouchInjector::Down(0, {9, 9});  // after the backlog, not before it
  TouchInjector::Move(1, {60, 50});
  std::vector<TouchPhase> finger0;
  for (int frame = 0; frame < 8; ++frame) {
    // Read before stepping, so entry 0 is the frame already stepped above.
    finger0.push_back(Input::GetFingerTouch(0).phase);
    if (frame == 1) {
      EXPECT_EQ(Input::GetFingerTouch(1).phase, TouchPhase::Moved);
    }
    Step();
  }
  using P = TouchPhase;
  EXPECT_EQ(finger0, (std::vector<P>{P::Began, P::Ended, P::Began, P::Ended, P::Began, P::Ended, P::Began, P::Stationary}));
  EXPECT_EQ(Input::GetFingerTouch(0).position, Vector2(9, 9));
  EXPECT_EQ(Input::touchCount(), 2);
}

// Ids do not decide the order: 7 went down first and is listed before 2. A move for a finger that
// is not down creates no touch.
TEST_F(Touches, FingersListInTheOrderTheyWentDownAndDropMovesOfFingersNotDown) {
  TouchInjector::Down(7, {1, 1});
  Step();
  TouchInjector::Down(2, {2, 2});
  TouchInjector::Move(9, {3, 3});  // never went down
  Step();
  ASSERT_EQ(Input::touchCount(), 2);
  EXPECT_EQ(Input::GetTouch(0).fingerId, 7);
  EXPECT_EQ(Input::GetTouch(1).fingerId, 2);
  EXPECT_FALSE(Input::GetFingerTouch(9).valid);
}

TEST_F(Touches, LosingFocusCancelsEveryTouch) {
  TouchInjector::Down(0, {1, 1});
  TouchInjector::Down(1, {2, 2});
  Step();
  Engine::SetApplicationFocus(false);
  // Must neither turn the cancelled touch into an ended one nor linger in the queue and end the
  // new touch of the same finger further down.
  TouchInjector::Up(0);  // the platform's late lift of a cancelled finger
  Step();
  ASSERT_EQ(Input::touchCount(), 2);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Canceled);
  EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Canceled);
  Step();
  EXPECT_EQ(Input::touchCount(), 0);
  Engine::SetApplicationFocus(true);
  TouchInjector::Down(0, {4, 4});
  Step();
  EXPECT_EQ(Input::GetFingerTouch(0).phase, TouchPhase::Began) << "a new touch after focus returns";
}

}  // namespace

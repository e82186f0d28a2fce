// Routines: when each kind of wait resumes, and when a routine ends.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/routine.h"
#include "engine/core/time.h"
#include "probe.h"
#include "support/engine_test.h"

using namespace engine;
using testsupport::Calls;
using testsupport::Mark;

namespace {

using List = std::vector<std::string>;

// Owns routines and has no frame step of its own.
class Runner : public Behaviour {
  ENGINE_OBJECT(Runner, Behaviour)
 public:
  // Holds the routine's own handle, so that StopsItself can reach it while running.
  RoutineHandle handle;
};

// Marks Update and LateUpdate, so a routine's resumption can be placed within the frame.
class Clock : public Behaviour {
  ENGINE_OBJECT(Clock, Behaviour)
 public:
  void Update() override {
    Mark("Update");
    // exchange empties onUpdate before the call, so the callback runs once and may itself set a
    // new one.
    if (onUpdate) std::exchange(onUpdate, nullptr)(this);
  }
  void LateUpdate() override { Mark("LateUpdate"); }
  std::function<void(Clock*)> onUpdate;  // runs once, in the next Update
};

// Marks FixedUpdate and Update.
class FixedClock : public Behaviour {
  ENGINE_OBJECT(FixedClock, Behaviour)
 public:
  void FixedUpdate() override { Mark("FixedUpdate"); }
  void Update() override {
    Mark("Update");
    if (onUpdate) std::exchange(onUpdate, nullptr)(this);
  }
  std::function<void(FixedClock*)> onUpdate;
};

// Marks when the coroutine frame holding it is destroyed.
struct FrameGuard {
  std::string name;
  // The guard is a local of a coroutine, so it is destroyed both when the body ends and when a
  // suspended routine is dropped.
  ~FrameGuard() { Mark(name + ".freed"); }
};

// The name is taken by value, here and in the coroutines below, because the body goes on after the
// caller's argument is gone. With frames 0 it ends without waiting at all.
Routine Frames(std::string name, int frames) {
  Mark(name + ".begin");
  for (int i = 0; i < frames; ++i) {
    co_await NextFrame{};
    Mark(name + ".next");
  }
}

Routine Seconds(std::string name, float seconds) {
  Mark(name + ".wait");
  co_await WaitForSeconds{seconds};
  Mark(name + ".resume");
}

Routine RealSeconds(std::string name, float seconds) {
  Mark(name + ".wait");
  co_await WaitForSecondsRealtime{seconds};
  Mark(name + ".resume");
}

Routine Until(std::string name, std::function<bool()> condition) {
  Mark(name + ".wait");
  co_await WaitUntil{std::move(condition)};
  Mark(name + ".resume");
}

Routine While(std::string name, std::function<bool()> condition) {
  Mark(name + ".wait");
  co_await WaitWhile{std::move(condition)};
  Mark(name + ".resume");
}

Routine EndOfFrames(std::string name, int count) {
  Mark(name + ".begin");
  for (int i = 0; i < count; ++i) {
    co_await WaitForEndOfFrame{};
    Mark(name + ".eof");
  }
}

Routine FixedSteps(std::string name, int count) {
  Mark(name + ".begin");
  for (int i = 0; i < count; ++i) {
    co_await WaitForFixedUpdate{};
    Mark(name + ".fixed");
  }
}

Routine Parent(std::string name, int childFrames) {
  Mark(name + ".begin");
  // The child is created and awaited in one expression, with no StartRoutine of its own; the
  // caller goes on once the child has ended.
  co_await Frames(name + ".child", childFrames);
  Mark(name + ".after");
  co_await NextFrame{};
  Mark(name + ".next");
}

Routine AwaitHandle(std::string name, RoutineHandle handle) {
  Mark(name + ".begin");
  co_await handle;
  Mark(name + ".after");
}

Routine Guarded(std::string name) {
  // Its destruction marks the moment the coroutine frame is freed, whether or not the wait below
  // was completed.
  FrameGuard guard{name};
  Mark(name + ".begin");
  co_await WaitForSeconds{1.0f};
  Mark(name + ".resumed");
}

Routine Ticking(std::string name) {
  for (;;) {
    co_await NextFrame{};
    Mark(name + ".tick");
  }
}

Routine ThrowsAfterAFrame(std::string name) {
  Mark(name + ".begin");
  co_await NextFrame{};
  throw std::runtime_error("boom in routine");
}

Routine ThrowsAtOnce() {
  throw std::runtime_error("boom at start");
  // Never reached, but it makes the function a coroutine. Without it the throw would happen in the
  // plain call, before StartRoutine could catch it.
  co_return;
}

Routine StopsItself(Runner* runner, std::string name) {
  Mark(name + ".begin");
  // This wait lets StartRoutine return and the test store the handle that is used next.
  co_await NextFrame{};
  runner->StopRoutine(runner->handle);
  // A running routine is not cut off in the middle: the body goes on to its next co_await, which
  // does not return.
  Mark(name + ".after stop");
  co_await NextFrame{};
  Mark(name + ".never");
}

Routine StopsAll(Runner* runner, std::string name) {
  co_await NextFrame{};
  runner->StopAllRoutines();
  Mark(name + ".after stop");
  co_await NextFrame{};
  Mark(name + ".never");
}

// Deactivates `go` after `frames` frames (0: at once, before its first wait).
Routine Deactivates(GameObject* go, std::string name, int frames) {
  FrameGuard guard{name};
  // With frames 0 the loop never waits, so SetActive is called while StartRoutine is still on the
  // stack.
  for (int i = 0; i < frames; ++i) co_await NextFrame{};
  go->SetActive(false);
  Mark(name + ".deactivated");
  co_await NextFrame{};
  Mark(name + ".never");
}

Routine AwaitsDeactivator(GameObject* go, std::string name, int frames) {
  FrameGuard guard{name};
  co_await Deactivates(go, name + ".child", frames);
  Mark(name + ".never");
}

class Routines : public testsupport::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // The list is a static shared by the tests, so anything recorded by earlier ones or by the
    // base set-up must go.
    Calls().clear();
  }
  template <class T = Runner>
  T* Make(const std::string& name) {
    return GameObject::Create(name)->AddComponent<T>();
  }
};

TEST_F(Routines, StartRunsAtOnceToTheFirstWaitAndNextFrameResumesAfterUpdateOfTheNextFrame) {
  auto* clock = Make<Clock>("C");
  clock->StartRoutine(Frames("a", 2));
  EXPECT_EQ(Calls(), (List{"a.begin@0"}));
  Step();
  // b starts inside Update of frame 2, before that frame's turn for NextFrame waits, yet it is not
  // resumed until frame 3. a, which was already waiting, is resumed in frame 2.
  clock->onUpdate = [](Clock* c) { c->StartRoutine(Frames("b", 1)); };
  Step(2);
  EXPECT_EQ(Calls(), (List{"a.begin@0",                                           //
                           "Update@1", "a.next@1", "LateUpdate@1",                 //
                           "Update@2", "b.begin@2", "a.next@2", "LateUpdate@2",    //
                           "Update@3", "b.next@3", "LateUpdate@3"}));
  EXPECT_EQ(RoutineScheduler::RunningCount(), 0u);
}

TEST_F(Routines, WaitForSecondsResumesInTheFrameWhoseTimeReachesTheEnd) {
  ASSERT_DOUBLE_EQ(Engine::frameDelta(), 1.0 / 60.0);
  auto* r = Make("R");
  // 0.25 s at 1/60 s a frame is 15 frames, so a ends in frame 15 and b, started in frame 3, in
  // frame 18.
  r->StartRoutine(Seconds("a", 0.25f));
  Step(3);
  r->StartRoutine(Seconds("b", 0.25f));
  Step(20);
  EXPECT_EQ(Calls(), (List{"a.wait@0", "b.wait@3", "a.resume@15", "b.resume@18"}));
}

TEST_F(Routines, RealtimeWaitGoesOnAtTimeScaleZeroWhileScaledWaitStops) {
  auto* r = Make("R");
  // Scaled time stands still for 30 frames. The realtime wait of 0.1 s ends after 6 frames, the
  // scaled one 6 frames after the scale returns to 1, in frame 36.
  Time::SetTimeScale(0.0f);
  r->StartRoutine(Seconds("scaled", 0.1f));
  r->StartRoutine(RealSeconds("real", 0.1f));
  Step(30);
  EXPECT_EQ(Calls(), (List{"scaled.wait@0", "real.wait@0", "real.resume@6"}));
  Time::SetTimeScale(1.0f);
  Step(10);
  EXPECT_EQ(Calls().back(), "scaled.resume@36");
  EXPECT_EQ(Calls().size(), 4u);
}

TEST_F(Routines, ConditionWaitsAreTestedFromTheNextFrame) {
  auto* clock = Make<Clock>("C");
  int tested = 0;
  clock->StartRoutine(Until("already", [&] {
    ++tested;
    return true;
  }));
  // Starting the routine does not test the condition, although it would already be true. The first
  // test comes in frame 1, and the final check on tested shows that there is no second.
  EXPECT_EQ(tested, 0);
  bool go = false, hold = true;
  Step();
  // Runs in Update of frame 2, ahead of that frame's turn for waits, so the third routine shows
  // that a wait begun in a frame is first tested in the next one.
  clock->onUpdate = [&](Clock* c) {
    c->StartRoutine(Until("until", [&] { return go; }));
    c->StartRoutine(While("while", [&] { return hold; }));
    c->StartRoutine(Until("true in frame 2", [] { return true; }));
  };
  Step(3);
  // Changed between frames 4 and 5, so both waits end in frame 5.
  go = true;
  hold = false;
  Step();
  EXPECT_EQ(Calls(), (List{"already.wait@0",                                               //
                           "Update@1", "already.resume@1", "LateUpdate@1",                  //
                           "Update@2", "until.wait@2", "while.wait@2", "true in frame 2.wait@2",
                           "LateUpdate@2",                                                  //
                           "Update@3", "true in frame 2.resume@3", "LateUpdate@3",          //
                           "Update@4", "LateUpdate@4",                                      //
                           "Update@5", "until.resume@5", "while.resume@5", "LateUpdate@5"}));
  EXPECT_EQ(tested, 1);
}

TEST_F(Routines, WaitForEndOfFrameResumesInTheSameFrameAfterLateUpdate) {
  auto* clock = Make<Clock>("C");
  // The first wait ends in the frame it began, since LateUpdate is yet to come. The second begins
  // after LateUpdate of frame 1, so it ends in frame 2, not again in frame 1.
  clock->onUpdate = [](Clock* c) { c->StartRoutine(EndOfFrames("e", 2)); };
  Step(3);
  EXPECT_EQ(Calls(), (List{"Update@1", "e.begin@1", "LateUpdate@1", "e.eof@1",  //
                           "Update@2", "LateUpdate@2", "e.eof@2",               //
                           "Update@3", "LateUpdate@3"}));
}

TEST_F(Routines, WaitForFixedUpdateResumesAfterTheNextFixedStep) {
  // Frames of 1/60 s and fixed steps of 0.02 s: frames 2 to 6 and 8 hold a fixed step, 1 and 7 none.
  ASSERT_FLOAT_EQ(Time::fixedDeltaTime(), 0.02f);
  // By frame n the steps due are n / 60 / 0.02, rounded down: 0 in frame 1, 1 in frame 2, 5 in
  // both frames 6 and 7, and 6 in frame 8.
  auto* clock = Make<FixedClock>("C");
  clock->StartRoutine(FixedSteps("a", 2));
  Step(5);
  // Starts b in Update of frame 6, after that frame's fixed step; frame 7 has none, so the wait
  // lasts until frame 8.
  clock->onUpdate = [](FixedClock* c) { c->StartRoutine(FixedSteps("b", 1)); };
  Step(3);
  EXPECT_EQ(Calls(), (List{"a.begin@0",                                         //
                           "Update@1",                                           //
                           "FixedUpdate@2", "a.fixed@2", "Update@2",             //
                           "FixedUpdate@3", "a.fixed@3", "Update@3",             //
                           "FixedUpdate@4", "Update@4",                          //
                           "FixedUpdate@5", "Update@5",                          //
                           "FixedUpdate@6", "Update@6", "b.begin@6",             //
                           "Update@7",                                           //
                           "FixedUpdate@8", "b.fixed@8", "Update@8"}));
}

TEST_F(Routines, AwaitingAChildResumesTheCallerInTheFrameTheChildEnds) {
  auto* clock = Make<Clock>("C");
  // p's child ends in frame 2 and p goes on in that same frame; its own NextFrame then takes it to
  // frame 3. w likewise goes on in frame 3, when h ends.
  clock->StartRoutine(Parent("p", 2));
  clock->StartRoutine(Parent("q", 0));  // the child ends at once: no wait at all
  RoutineHandle h = clock->StartRoutine(Frames("h", 3));
  clock->StartRoutine(AwaitHandle("w", h));
  Step(4);
  clock->StartRoutine(AwaitHandle("late", h));  // already over: carries on at once
  EXPECT_EQ(Calls(), (List{"p.begin@0", "p.child.begin@0",                                        //
                           "q.begin@0", "q.child.begin@0", "q.after@0",                           //
                           "h.begin@0", "w.begin@0",                                              //
                           "Update@1", "p.child.next@1", "q.next@1", "h.next@1", "LateUpdate@1",  //
                           "Update@2", "p.child.next@2", "p.after@2", "h.next@2", "LateUpdate@2",  //
                           "Update@3", "p.next@3", "h.next@3", "w.after@3", "LateUpdate@3",        //
                           "Update@4", "LateUpdate@4",                                             //
                           "late.begin@4", "late.after@4"}));
  EXPECT_EQ(RoutineScheduler::RunningCount(), 0u);
}

TEST_F(Routines, DeactivationEndsRoutinesButDisablingTheComponentDoesNot) {
  GameObject* parent = GameObject::Create("Parent");
  auto* child = Make("Child");
  child->transform()->SetParent(parent->transform());
  auto* disabled = Make("Disabled");
  RoutineHandle h = child->StartRoutine(Ticking("child"));
  disabled->StartRoutine(Ticking("disabled"));
  Step();
  // Disabling leaves the routine alone, so it ticks on in frames 2 and 3 and is the one still
  // counted at the end.
  disabled->SetEnabled(false);
  parent->SetActive(false);  // the routine's object goes inactive through its parent
  EXPECT_FALSE(h.IsRunning());
  Step();
  parent->SetActive(true);  // does not restart it
  Step();
  EXPECT_EQ(Calls(), (List{"child.tick@1", "disabled.tick@1", "disabled.tick@2", "disabled.tick@3"}));
  EXPECT_EQ(RoutineScheduler::RunningCount(), 1u);
}

TEST_F(Routines, ARoutineWhoseObjectIsDestroyedMidWaitNeverResumes) {
  auto* a = Make("A");
  auto* b = Make("B");
  auto* c = Make("C");
  a->StartRoutine(Guarded("a"));
  b->StartRoutine(Guarded("b"));
  c->StartRoutine(Guarded("c"));
  Step(5);
  // Destroy waits for the end of the next frame, so a and c are freed in frame 6. DestroyImmediate
  // later frees b at once, still in frame 6 because no step lies between.
  Object::Destroy(a->gameObject());
  Object::Destroy(c);                   // the component alone
  Step();                               // the frame ends, the objects and their routines with it
  Object::DestroyImmediate(b->gameObject());
  // 120 frames are 2 s, beyond the 1 s waits, so a routine left alive would have marked .resumed.
  Step(120);
  EXPECT_EQ(Calls(), (List{"a.begin@0", "b.begin@0", "c.begin@0", "a.freed@6", "c.freed@6", "b.freed@6"}));
  EXPECT_EQ(RoutineScheduler::RunningCount(), 0u);
}

TEST_F(Routines, AnErrorEscapingARoutineIsLoggedAndEndsOnlyThatRoutine) {
  auto* r = Make("R");
  RoutineHandle bad = r->StartRoutine(ThrowsAfterAFrame("bad"));
  RoutineHandle good = r->StartRoutine(Frames("good", 3));
  // The error is raised inside StartRoutine, which logs it and returns normally with a handle that
  // is no longer running.
  RoutineHandle atOnce = r->StartRoutine(ThrowsAtOnce());
  EXPECT_FALSE(atOnce.IsRunning());
  EXPECT_TRUE(bad.IsRunning());
  Step(3);
  EXPECT_FALSE(bad.IsRunning());
  EXPECT_FALSE(good.IsRunning());  // ended by itself after its third frame
  EXPECT_EQ(Calls(), (List{"bad.begin@0", "good.begin@0", "good.next@1", "good.next@2", "good.next@3"}));
  EXPECT_EQ(log.Count("Routine of Runner on 'R' failed: boom in routine"), 1) << log.Dump();
  EXPECT_EQ(log.Count("Routine of Runner on 'R' failed: boom at start"), 1) << log.Dump();
  EXPECT_EQ(log.CountOfType(LogType::Exception), 2) << log.Dump();
  EXPECT_TRUE(r->isActiveAndEnabled());
}

TEST_F(Routines, StopRoutineFromInsideEndsItAtItsNextWait) {
  auto* r = Make("R");
  r->handle = r->StartRoutine(StopsItself(r, "self"));
  auto* s = Make("S");
  // Started before the sibling, so in frame 1 it stops the sibling before that one's first tick.
  s->StartRoutine(StopsAll(s, "all"));
  s->StartRoutine(Ticking("sibling"));
  Step();
  EXPECT_FALSE(r->handle.IsRunning());
  Step(3);
  EXPECT_EQ(Calls(), (List{"self.begin@0", "self.after stop@1", "all.after stop@1"}));
  EXPECT_EQ(RoutineScheduler::RunningCount(), 0u);
}

TEST_F(Routines, StartingOnAnInactiveObjectLogsAnErrorAndRunsNothing) {
  auto* r = Make("Sleeper");
  r->gameObject()->SetActive(false);
  // Calling Frames only creates the routine; its body would start in StartRoutine, which refuses
  // here. So not even x.begin is marked, and the handle is empty.
  RoutineHandle h = r->StartRoutine(Frames("x", 1));
  EXPECT_FALSE(h);
  EXPECT_FALSE(h.IsRunning());
  Step(2);
  EXPECT_TRUE(Calls().empty());
  EXPECT_EQ(log.Count("Routine couldn't be started because the game object 'Sleeper' is inactive"), 1) << log.Dump();
  EXPECT_EQ(log.CountOfType(LogType::Error), 1);
}

// A child routine that deactivates its own object ends its caller too: neither runs past its
// next wait, and the caller is never resumed.
TEST_F(Routines, AChildThatDeactivatesItsObjectEndsTheWholeChain) {
  auto* r = Make("R");
  r->StartRoutine(AwaitsDeactivator(r->gameObject(), "later", 1));
  Step(3);
  // The caller ends inside SetActive; the child, which is running, at its next wait.
  EXPECT_EQ(Calls(), (List{"later.freed@1", "later.child.deactivated@1", "later.child.freed@1"}));
  EXPECT_EQ(RoutineScheduler::RunningCount(), 0u);

  Calls().clear();
  // StartRoutine refuses an inactive object, so it is switched on again first.
  r->gameObject()->SetActive(true);
  // Neither coroutine has waited yet when the child calls SetActive inside StartRoutine, so
  // neither is freed there. The child goes at its next wait and the caller after it, all in frame
  // 3, the count left by the first three steps.
  r->StartRoutine(AwaitsDeactivator(r->gameObject(), "atonce", 0));
  Step(3);
  EXPECT_EQ(Calls(), (List{"atonce.child.deactivated@3", "atonce.child.freed@3", "atonce.freed@3"}));
  EXPECT_EQ(RoutineScheduler::RunningCount(), 0u);
}

}  // namespace

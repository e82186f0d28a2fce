/*
 * Tests a system that updates a packed array of behaviours once per frame. AddBehaviour and
 * RemoveBehaviour only queue a change; the routine in TickSystem applies the queues in a rebuild
 * and then walks the filled slots, so a change shows up in the next pass. Ticker records its calls
 * in a shared list, which tells what was called, while Array tells where each behaviour sits.
 * Several tests add, remove, destroy or throw in the middle of a pass.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "foundation/systems/mono_system.h"
#include "foundation/systems/system_behaviour.h"
#include "support/engine_test.h"

using namespace engine;

namespace {

struct TickArgs {
  int frame = 0;
};

// One list serves all the tests, so SetUp has to empty it or the records of an earlier test would
// leak into the next.
std::vector<std::string>& Updates() {
  static std::vector<std::string> updates;
  return updates;
}

class Ticker : public zelto::SystemBehaviour<TickArgs> {
  ENGINE_OBJECT(Ticker, zelto::SystemBehaviour<TickArgs>)
 public:
  void SystemUpdate(TickArgs args) override {
    // Recorded before the callback, so a behaviour that throws still appears in the list. A call
    // on A in frame 12 is stored as A@12.
    Updates().push_back(name() + "@" + std::to_string(args.frame));
    if (onUpdate) onUpdate();
  }
  std::function<void()> onUpdate;
};

// The system is a template argument of its own base, so it must be declared first. The alias also
// keeps the commas of the template arguments out of ENGINE_OBJECT, where the preprocessor would
// split them into separate macro arguments.
class TickSystem;
using TickSystemBase = zelto::MonoSystem<TickSystem, Ticker, TickArgs>;

class TickSystem : public TickSystemBase {
  ENGINE_OBJECT(TickSystem, TickSystemBase)
 public:
  int cursorNow() const { return cursor; }
  Ticker* slot(int i) const { return behaviours[size_t(i)]; }
  size_t pendingCount() const { return behavioursToAdd.size() + behavioursToRemove.size(); }

 protected:
  Routine SystemRoutine() override {
    for (;;) {
      // Rebuilding first lets changes queued since the last frame count in this frame's pass. With
      // an empty array the pass is skipped altogether.
      RebuildBehaviourArray();
      if (cursor > 0) UpdateBehaviours(TickArgs{Time::frameCount()});
      co_await NextFrame{};
    }
  }
};

class MonoSystems : public testsupport::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Updates().clear();
    system = GameObject::Create("Enemies")->AddComponent<TickSystem>();
  }
  Ticker* Make(const std::string& name) { return GameObject::Create(name)->AddComponent<Ticker>(); }

  // Slots 0..cursor-1 by name, checking that every index matches its slot.
  std::vector<std::string> Array() const {
    std::vector<std::string> out;
    for (int i = 0; i < system->cursorNow(); ++i) {
      Ticker* t = system->slot(i);
      EXPECT_NE(t, nullptr) << "hole at " << i;
      if (!t) continue;
      EXPECT_EQ(t->GetSystemIndex(), i) << t->name();
      out.push_back(t->name());
    }
    // The slot just past the filled ones must be empty, or a removal has left a stale pointer
    // behind. Call this after a Step: changes that are still pending count as a failure.
    EXPECT_EQ(system->slot(system->cursorNow()), nullptr);
    EXPECT_EQ(system->pendingCount(), 0u);
    return out;
  }
  std::vector<std::string> UpdatesOfFrame() {
    std::vector<std::string> out;
    // Cleared just before a single step, so only this frame counts. The frame number is cut from
    // the returned copies, A@12 becoming A, while the shared list keeps it for tests that compare
    // frames.
    Updates().clear();
    Step();
    for (auto& u : Updates()) out.push_back(u.substr(0, u.find('@')));
    return out;
  }

  TickSystem* system = nullptr;
};

TEST_F(MonoSystems, AdditionsTakeSlotsInCallOrderFromTheNextRebuild) {
  Ticker* a = Make("A");
  Ticker* b = Make("B");
  Ticker* c = Make("C");
  system->AddBehaviour(a);
  system->AddBehaviour(b);
  system->AddBehaviour(c);
  EXPECT_EQ(a->GetSystemIndex(), -1) << "joining waits for the rebuild";
  EXPECT_EQ(UpdatesOfFrame(), (std::vector<std::string>{"A", "B", "C"}));
  EXPECT_EQ(Array(), (std::vector<std::string>{"A", "B", "C"}));
  // Every behaviour gets the same record, built for the frame.
  EXPECT_EQ(Updates()[0].substr(2), Updates()[2].substr(2));
}

struct RemovalCase {
  std::string name;
  std::vector<std::string> start;
  std::vector<std::string> remove;
  std::vector<std::string> after;
};

class Removals : public MonoSystems, public ::testing::WithParamInterface<RemovalCase> {};

// The last behaviour fills the hole that a removal leaves. Removing B and then A from A, B, C, D
// first moves D into slot 1, giving A, D, C, and then C into slot 0, giving C, D. The expected
// order therefore depends on the order of the removal calls.
TEST_P(Removals, SwapRemoveKeepsTheArrayPacked) {
  std::map<std::string, Ticker*> made;
  for (auto& n : GetParam().start) system->AddBehaviour(made[n] = Make(n));
  Step();
  for (auto& n : GetParam().remove) system->RemoveBehaviour(made[n]);
  const auto updated = UpdatesOfFrame();
  EXPECT_EQ(Array(), GetParam().after);
  EXPECT_EQ(updated, GetParam().after);
  for (auto& n : GetParam().remove) EXPECT_EQ(made[n]->GetSystemIndex(), -1) << n;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Removals,
    ::testing::Values(RemovalCase{"FirstOfThreeTakesTheLast", {"A", "B", "C"}, {"A"}, {"C", "B"}},
                      RemovalCase{"LastOfThree", {"A", "B", "C"}, {"C"}, {"A", "B"}},
                      RemovalCase{"OnlyOne", {"A"}, {"A"}, {}},
                      RemovalCase{"TwoInOneFrame", {"A", "B", "C", "D"}, {"B", "A"}, {"C", "D"}},
                      RemovalCase{"All", {"A", "B", "C"}, {"A", "B", "C"}, {}}),
    [](const auto& info) { return info.param.name; });

TEST_F(MonoSystems, AddedAndRemovedInOneFrameIsNeverUpdated) {
  Ticker* a = Make("A");
  system->AddBehaviour(a);
  // The index is still -1 here because the addition is only queued, so -1 alone does not mean that
  // the behaviour is unknown to the system.
  system->RemoveBehaviour(a);
  EXPECT_TRUE(UpdatesOfFrame().empty());
  EXPECT_EQ(a->GetSystemIndex(), -1);
  EXPECT_TRUE(Array().empty());
}

TEST_F(MonoSystems, BehaviourLeavingDuringItsOwnUpdateFinishesThePass) {
  Ticker* a = Make("A");
  Ticker* b = Make("B");
  Ticker* c = Make("C");
  for (Ticker* t : {a, b, c}) system->AddBehaviour(t);
  Step();
  b->onUpdate = [&] {
    system->RemoveBehaviour(b);
    system->AddBehaviour(Make("D"));
  };
  EXPECT_EQ(UpdatesOfFrame(), (std::vector<std::string>{"A", "B", "C"}));
  b->onUpdate = nullptr;
  // The order shows that additions are applied before removals: A, B, C, D, then D takes the slot
  // of B. The other way round, C would have moved up and D come last.
  EXPECT_EQ(UpdatesOfFrame(), (std::vector<std::string>{"A", "D", "C"}));
}

TEST_F(MonoSystems, DevelopmentBuildReportsMisuseAndTheArrayStaysSound) {
  Application::SetIsDevelopmentBuild(true);
  Ticker* a = Make("A");
  Ticker* outside = Make("Outside");
  system->AddBehaviour(a);
  Step();
  system->AddBehaviour(a);            // already inside
  system->RemoveBehaviour(outside);   // never added
  EXPECT_TRUE(log.Contains("MnSys-TickSystem | index is not -1! A")) << log.Dump();
  EXPECT_TRUE(log.Contains("MnSys-TickSystem | index is -1! Outside")) << log.Dump();
  // The reported calls must have no effect: A keeps its single slot and Outside does not get in.
  EXPECT_EQ(UpdatesOfFrame(), (std::vector<std::string>{"A"}));
  EXPECT_EQ(Array(), (std::vector<std::string>{"A"}));
  EXPECT_EQ(outside->GetSystemIndex(), -1);

  system->RemoveBehaviour(a);
  system->RemoveBehaviour(a);
  EXPECT_TRUE(log.Contains("MnSys-TickSystem | this entity is already scheduled to be removed: A")) << log.Dump();
  Step();
  EXPECT_TRUE(Array().empty());
}

TEST_F(MonoSystems, MisuseIsSilentOutsideDevelopmentBuilds) {
  Ticker* a = Make("A");
  system->AddBehaviour(a);
  // The second addition comes while the first is still queued, when the index is -1 for both
  // calls. The array must still receive A only once.
  system->AddBehaviour(a);
  Step();
  EXPECT_EQ(Array(), (std::vector<std::string>{"A"}));
  EXPECT_TRUE(log.entries().empty()) << log.Dump();
}

TEST_F(MonoSystems, AdditionsBeyondTheArrayAreRefused) {
  GameObject* crowd = GameObject::Create("Crowd");
  std::vector<Ticker*> all;
  // The loop goes one past the capacity, so exactly the last component is left without a slot. A
  // component reports the name of its object, which is why the refusal below names Crowd.
  for (int i = 0; i <= TickSystem::MAIN_BUFFER_SIZE; ++i) all.push_back(crowd->AddComponent<Ticker>());
  for (Ticker* t : all) system->AddBehaviour(t);
  Application::SetIsDevelopmentBuild(true);  // after queueing: the queue-time checks are quadratic
  Step();
  EXPECT_TRUE(system->IsAtMaxCapacity());
  EXPECT_EQ(system->cursorNow(), TickSystem::MAIN_BUFFER_SIZE);
  EXPECT_EQ(all.back()->GetSystemIndex(), -1);
  EXPECT_EQ(all[TickSystem::MAIN_BUFFER_SIZE - 1]->GetSystemIndex(), TickSystem::MAIN_BUFFER_SIZE - 1);
  EXPECT_EQ(log.Count("MnSys-TickSystem | the array is full, this entity was not added: Crowd"), 1);
  // Its later removal is refused too, and the array is untouched.
  system->RemoveBehaviour(all.back());
  Step();
  EXPECT_EQ(system->cursorNow(), TickSystem::MAIN_BUFFER_SIZE);
}

TEST_F(MonoSystems, DestroyedBehaviourIsSkippedAndDroppedAtTheNextRebuild) {
  std::vector<Ticker*> t;
  for (const char* n : {"A", "B", "C", "D"}) {
    t.push_back(Make(n));
    system->AddBehaviour(t.back());
  }
  Step();
  Object::Destroy(t[1]->gameObject());  // never leaves the system; gone at the end of the frame
  EXPECT_EQ(UpdatesOfFrame(), (std::vector<std::string>{"A", "B", "C", "D"}));
  // B is gone by this rebuild. D, the last in the array, moves into slot 1, which gives A, D, C.
  EXPECT_EQ(UpdatesOfFrame(), (std::vector<std::string>{"A", "D", "C"}));
  EXPECT_EQ(Array(), (std::vector<std::string>{"A", "D", "C"}));

  // Destroyed at once during the pass, by a behaviour walked before it: not called.
  t[0]->onUpdate = [&] {
    // C sits in slot 2 and has not been reached when A, in slot 0, destroys it. The pass must
    // notice the dead entry and skip it; the slot itself is given up in the next rebuild.
    Object::DestroyImmediate(t[2]->gameObject());
    t[0]->onUpdate = nullptr;
  };
  EXPECT_EQ(UpdatesOfFrame(), (std::vector<std::string>{"A", "D"}));
  Step();
  EXPECT_EQ(Array(), (std::vector<std::string>{"A", "D"}));
}

TEST_F(MonoSystems, DestroyedWhilePendingIsForgotten) {
  Ticker* joining = Make("Joining");
  Ticker* leaving = Make("Leaving");
  system->AddBehaviour(leaving);
  Step();
  system->AddBehaviour(joining);
  system->RemoveBehaviour(leaving);  // as a behaviour does in its tear-down, before it is destroyed
  Object::DestroyImmediate(joining->gameObject());
  Object::DestroyImmediate(leaving->gameObject());
  // When the rebuild runs, one destroyed behaviour is waiting to join and another to leave. Array
  // also checks that both queues were emptied and hold no dead entries.
  EXPECT_TRUE(UpdatesOfFrame().empty());
  EXPECT_TRUE(Array().empty());
}

TEST_F(MonoSystems, SystemDestroyedFirstLeavesItsBehavioursSound) {
  Ticker* a = Make("A");
  system->AddBehaviour(a);
  Step();
  Object::DestroyImmediate(system->gameObject());
  // The system resets the index of its members as it goes, so a behaviour that outlives it no
  // longer claims a slot.
  EXPECT_EQ(a->GetSystemIndex(), -1);
  Object::DestroyImmediate(a->gameObject());  // must not reach the gone system
  Step();
}

TEST_F(MonoSystems, AFailingBehaviourIsLoggedAndDoesNotStopTheSystem) {
  Ticker* a = Make("A");
  Ticker* b = Make("B");
  system->AddBehaviour(a);
  system->AddBehaviour(b);
  Step();
  a->onUpdate = [] { throw std::runtime_error("bad brain"); };
  // The failure is caught per behaviour: B, walked after A, still gets its call. A stays in the
  // array, so it fails again in the second frame, which makes two log entries.
  EXPECT_EQ(UpdatesOfFrame(), (std::vector<std::string>{"A", "B"}));
  EXPECT_EQ(UpdatesOfFrame(), (std::vector<std::string>{"A", "B"}));
  EXPECT_EQ(log.Count("Ticker.SystemUpdate on 'A' failed: bad brain"), 2) << log.Dump();
}

TEST_F(MonoSystems, MarkersAndLoggerAreNamedAfterTheSystemType) {
  // The names come from the derived type, so systems built on the same base do not share a marker
  // name.
  EXPECT_EQ(TickSystem::systemUpdateMarker().name(), "TickSystem.SystemUpdate");
  EXPECT_EQ(TickSystem::arrayRebuildMarker().name(), "TickSystem.ArrayRebuild");
}

}  // namespace

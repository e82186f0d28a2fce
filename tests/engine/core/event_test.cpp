// Events: raise order, changes during a raise, member handlers, owners, errors.
#include "engine/core/event.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "probe.h"
#include "support/engine_test.h"

using namespace engine;
using testsupport::Calls;

namespace {

using List = std::vector<std::string>;

// An engine object, so a subscription made with it as owner ends with the object's life. Each
// method records the object's name, the method and the argument, which lets the expected lists
// tell apart two listeners or two methods.
class Listener : public Behaviour {
  ENGINE_OBJECT(Listener, Behaviour)
 public:
  void OnHit(int n) { Calls().push_back(name() + ".OnHit " + std::to_string(n)); }
  void OnOther(int n) { Calls().push_back(name() + ".OnOther " + std::to_string(n)); }
};

// Not an engine object: its subscriptions have no owner to watch.
struct Plain {
  std::string tag;
  void OnHit(int n) { Calls().push_back(tag + ".OnHit " + std::to_string(n)); }
};

class Events : public testsupport::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Calls().clear();
  }
  static Event<int>::Handler Rec(std::string name) {
    // The name is captured by value because the handler outlives the parameter of Rec.
    return [name](int n) { Calls().push_back(name + " " + std::to_string(n)); };
  }
  Listener* MakeListener(const std::string& name) { return GameObject::Create(name)->AddComponent<Listener>(); }
};

TEST_F(Events, RaiseCallsHandlersInSubscriptionOrder) {
  Event<int> e;
  auto* l = MakeListener("L");
  e.Subscribe(Rec("a"));
  e.Subscribe(l, &Listener::OnHit);
  // Passing l with a plain function ties the lambda to l as its owner, yet it keeps its place in
  // the order like the ones without an owner.
  e.Subscribe(l, Rec("owned"));
  e.Subscribe(Rec("b"));
  e.Raise(1);
  e(2);
  EXPECT_EQ(Calls(), (List{"a 1", "L.OnHit 1", "owned 1", "b 1", "a 2", "L.OnHit 2", "owned 2", "b 2"}));
  EXPECT_EQ(e.SubscriberCount(), 4u);
}

TEST_F(Events, AHandlerAddedDuringARaiseIsCalledFromTheNextRaise) {
  Event<int> e;
  e.Subscribe([&](int n) {
    Calls().push_back("adder " + std::to_string(n));
    // The n == 1 guard keeps raise 2 from subscribing another copy. Raise 1 does not reach "added"
    // although it joins the list while that raise is still running.
    if (n == 1) e.Subscribe(Rec("added"));
  });
  e.Subscribe(Rec("after"));
  e.Raise(1);
  e.Raise(2);
  EXPECT_EQ(Calls(), (List{"adder 1", "after 1", "adder 2", "after 2", "added 2"}));
}

TEST_F(Events, HandlersRemovedDuringARaiseAreStillCalledByThatRaise) {
  Event<int> e;
  // Both handles are declared ahead of the lambdas, which capture them by reference, and get their
  // values before the first Raise reads them.
  Connection self, later;
  self = e.Subscribe([&](int n) {
    Calls().push_back("self " + std::to_string(n));
    e.Unsubscribe(self);
  });
  e.Subscribe([&](int n) {
    Calls().push_back("remover " + std::to_string(n));
    if (n == 1) e.Unsubscribe(later);
  });
  later = e.Subscribe(Rec("later"));
  e.Subscribe(Rec("last"));
  e.Raise(1);
  e.Raise(2);
  // "later 1" appears although "remover" had already unsubscribed it. Removal counts from raise 2,
  // where only "remover" and "last" are left.
  EXPECT_EQ(Calls(), (List{"self 1", "remover 1", "later 1", "last 1", "remover 2", "last 2"}));
  EXPECT_EQ(e.SubscriberCount(), 2u);
}

TEST_F(Events, UnsubscribingAMemberHandlerRemovesTheLatestSuchSubscription) {
  Event<int> e;
  auto* l = MakeListener("L");
  auto* m = MakeListener("M");
  Plain p{"P"};
  e.Subscribe(Rec("first"));
  e.Subscribe(l, &Listener::OnHit);
  e.Subscribe(Rec("mid"));
  // The second OnHit subscription of the same object, with "mid" between the two. In raise 1
  // "L.OnHit 1" comes before "mid 1", which shows that the one after "mid" was taken out. The
  // handlers of M, OnOther and Plain must stay, as they differ in object or method.
  e.Subscribe(l, &Listener::OnHit);
  e.Subscribe(m, &Listener::OnHit);
  e.Subscribe(l, &Listener::OnOther);
  e.Subscribe(&p, &Plain::OnHit);
  e.Subscribe(Rec("last"));
  e.Unsubscribe(l, &Listener::OnHit);
  e.Raise(1);
  e.Unsubscribe(l, &Listener::OnHit);
  e.Unsubscribe(l, &Listener::OnHit);  // none left: nothing happens
  e.Unsubscribe(&p, &Plain::OnHit);
  e.Raise(2);
  EXPECT_EQ(Calls(), (List{"first 1", "L.OnHit 1", "mid 1", "M.OnHit 1", "L.OnOther 1", "P.OnHit 1", "last 1",
                           "first 2", "mid 2", "M.OnHit 2", "L.OnOther 2", "last 2"}));
}

TEST_F(Events, AHandlerWhoseOwnerIsDestroyedIsSkipped) {
  Event<int> e;
  auto* l = MakeListener("L");
  auto* gone = MakeListener("Gone");
  auto* later = MakeListener("Later");
  e.Subscribe(gone, &Listener::OnHit);
  // Both kinds of owned handler are covered: this lambda never touches the object, but it still
  // goes quiet with its owner.
  e.Subscribe(gone, Rec("gone's lambda"));
  e.Subscribe(later, &Listener::OnHit);
  e.Subscribe(l, &Listener::OnHit);
  Object::DestroyImmediate(gone->gameObject());
  e.Raise(1);
  Object::Destroy(later->gameObject());  // takes effect at the end of the frame
  e.Raise(2);
  // Ends the frame, so the pending destruction of Later happens here. That is why Later still
  // answers raise 2 but not raise 3.
  Step();
  e.Raise(3);
  // The slots are reused by new objects; the old subscriptions still do not fire.
  MakeListener("New1");
  MakeListener("New2");
  e.Raise(4);
  EXPECT_EQ(Calls(), (List{"Later.OnHit 1", "L.OnHit 1", "Later.OnHit 2", "L.OnHit 2", "L.OnHit 3", "L.OnHit 4"}));
  // No Unsubscribe was called: the three subscriptions of destroyed owners have stopped counting,
  // which leaves the one of L.
  EXPECT_EQ(e.SubscriberCount(), 1u);
}

TEST_F(Events, AHandlerDestroyingAnotherHandlersOwnerDuringTheRaiseSkipsIt) {
  Event<int> e;
  auto* victim = MakeListener("Victim");
  // Has no owner itself and runs first. Unlike an explicit Unsubscribe, which lets the current
  // raise still call the handler, the loss of the owner takes effect within the same raise.
  e.Subscribe([&](int) { Object::DestroyImmediate(victim->gameObject()); });
  e.Subscribe(victim, &Listener::OnHit);
  e.Subscribe(Rec("after"));
  e.Raise(1);
  EXPECT_EQ(Calls(), (List{"after 1"}));
}

TEST_F(Events, AThrowingHandlerEndsTheRaiseAndTheErrorReachesTheRaiser) {
  Event<int> e;
  e.Subscribe(Rec("before"));
  e.Subscribe([](int n) {
    if (n == 1) throw std::runtime_error("handler failed");
  });
  e.Subscribe([&](int n) {
    Calls().push_back("after " + std::to_string(n));
    // Adds a handler in a raise that follows the failed one. It is first heard in raise 4, so
    // additions made during a raise are still held back correctly after the exception.
    if (n == 3) e.Subscribe(Rec("added during 3"));
  });
  EXPECT_THROW(
      {
        try {
          e.Raise(1);
        } catch (const std::runtime_error& err) {
          EXPECT_STREQ(err.what(), "handler failed");
          // Rethrown so that EXPECT_THROW can check the type after the message was checked here.
          throw;
        }
      },
      std::runtime_error);
  // The event is whole again: later raises behave as usual.
  e.Raise(2);
  e.Raise(3);
  e.Raise(4);
  EXPECT_EQ(Calls(), (List{"before 1", "before 2", "after 2", "before 3", "after 3", "before 4", "after 4",
                           "added during 3 4"}));
  // The error belongs to the raiser alone; the event does not log it as well.
  EXPECT_TRUE(log.entries().empty()) << log.Dump();
}

TEST_F(Events, ClearAndHasSubscribers) {
  Event<int> e;
  EXPECT_FALSE(e.HasSubscribers());
  Connection c = e.Subscribe(Rec("a"));
  // A Connection tests true when it stands for a subscription that was made.
  EXPECT_TRUE(c);
  EXPECT_TRUE(e.HasSubscribers());
  e.Clear();
  EXPECT_FALSE(e.HasSubscribers());
  e.Raise(1);
  EXPECT_TRUE(Calls().empty());
}

}  // namespace

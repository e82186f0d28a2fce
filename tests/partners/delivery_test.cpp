/*
 * Checks how a Deliverer hands over callbacks: at once, a frame later, on another thread, when
 * released, or not at all. Each test picks a mode per name with Set, passes callbacks to Deliver,
 * and then uses Step, FlushForeign or ReleaseHeld to let the waiting ones run.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/static_state.h"
#include "partners/common/delivery.h"
#include "support/engine_test.h"

using partners::Deliverer;
using partners::Delivery;

namespace {

using DeliveryTest = testsupport::EngineTest;

TEST_F(DeliveryTest, EachCallbackIsDeliveredAsChosen) {
  Deliverer deliverer;
  std::vector<std::string> seen;
  deliverer.Set("later", Delivery::NextFrame);
  deliverer.Set("never", Delivery::Dropped);
  deliverer.Set("held", Delivery::Held);
  // No mode was set for this name, so the callback runs inside Deliver itself.
  deliverer.Deliver("now", [&] { seen.push_back("now"); });
  deliverer.Deliver("later", [&] { seen.push_back("later"); });
  deliverer.Deliver("never", [&] { seen.push_back("never"); });
  deliverer.Deliver("held", [&] { seen.push_back("held"); });
  EXPECT_EQ(seen, (std::vector<std::string>{"now"}));
  Step();
  EXPECT_EQ(seen, (std::vector<std::string>{"now", "later"}));
  deliverer.ReleaseHeld();
  EXPECT_EQ(seen, (std::vector<std::string>{"now", "later", "held"}));
  // A dropped callback never runs, but its name is kept so that a test can still see the request.
  EXPECT_EQ(deliverer.dropped(), (std::vector<std::string>{"never"}));
}

TEST_F(DeliveryTest, ForeignDeliveriesRunInOrderOffTheMainThreadAndCanBeAwaited) {
  Deliverer deliverer;
  deliverer.Set("away", Delivery::ForeignThread);
  std::vector<int> order;  // written by the worker only, read after the flush
  std::atomic<int> onMain{0};
  const std::thread::id main = std::this_thread::get_id();
  for (int i = 0; i < 50; ++i)
    deliverer.Deliver("away", [&, i] {
      order.push_back(i);
      if (std::this_thread::get_id() == main) ++onMain;
    });
  // Waits until the queued callbacks have run; without it the vector could be read while the
  // worker is still appending to it.
  deliverer.FlushForeign();
  ASSERT_EQ(order.size(), 50u);
  for (int i = 0; i < 50; ++i) EXPECT_EQ(order[size_t(i)], i);
  EXPECT_EQ(onMain.load(), 0);
}

TEST_F(DeliveryTest, AResetForgetsWhatWasNotDeliveredYet) {
  Deliverer deliverer;
  int calls = 0;
  deliverer.Set("later", Delivery::NextFrame);
  deliverer.Set("held", Delivery::Held);
  deliverer.Deliver("later", [&] { ++calls; });
  deliverer.Deliver("held", [&] { ++calls; });
  deliverer.Reset();
  // The step and the release below are the two moments at which the forgotten callbacks would
  // otherwise have run.
  Step();
  deliverer.ReleaseHeld();
  EXPECT_EQ(calls, 0);
  deliverer.Deliver("later", [&] { ++calls; });  // modes are forgotten too: at once
  EXPECT_EQ(calls, 1);
}

}  // namespace

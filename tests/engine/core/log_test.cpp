/*
 * Drives the log hub through the Debug calls and checks which handlers receive an entry, on which
 * thread and in what order. The hub is static state shared by the tests, so the fixture resets it
 * around each one and names the test's thread as the main one. An entry logged on another thread
 * reaches threaded handlers at once, while the others get it when DeliverQueued runs on the main
 * thread. Tests with workers join them before reading the results.
 */
#include "engine/core/log.h"

#include <gtest/gtest.h>

#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/application.h"
#include "engine/core/static_state.h"

namespace engine {
namespace {

class LogHubTest : public ::testing::Test {
 protected:
  void SetUp() override {
    StaticState::ResetAll();
    LogHub::Reset();
    // Comes after the resets so that the thread running the test counts as the main one; otherwise
    // entries logged by the test body could be queued instead of delivered directly.
    LogHub::SetMainThread();
  }
  void TearDown() override {
    // Handlers added by Record hold a pointer to this fixture, so they must be gone before it is
    // destroyed.
    LogHub::Reset();
    StaticState::ResetAll();
  }

  // Records "<name>:<message>" for each call.
  int Record(const std::string& name, bool threaded = false) {
    return LogHub::AddHandler(
        [this, name](const LogEntry& e) {
          // A threaded handler runs on whichever thread logs, so two calls may append at the same
          // time.
          std::lock_guard lock(mutex_);
          calls_.push_back(name + ":" + e.message);
        },
        threaded);
  }
  std::vector<std::string> Calls() {
    std::lock_guard lock(mutex_);
    return calls_;
  }

  std::mutex mutex_;
  std::vector<std::string> calls_;
};

TEST_F(LogHubTest, DebugFrontSendsEachSeverityWithItsName) {
  struct Case {
    void (*log)(std::string_view);
    LogType type;
    const char* name;
  };
  const Case cases[] = {{&Debug::Log, LogType::Log, "Log"},
                        {&Debug::LogWarning, LogType::Warning, "Warning"},
                        {&Debug::LogError, LogType::Error, "Error"},
                        {&Debug::LogException, LogType::Exception, "Exception"},
                        {&Debug::LogAssertion, LogType::Assert, "Assert"}};
  std::vector<LogEntry> got;
  LogHub::AddHandler([&](const LogEntry& e) { got.push_back(e); }, false);
  for (const Case& c : cases) {
    got.clear();
    c.log(std::string("text for ") + c.name);
    ASSERT_EQ(got.size(), 1u) << c.name;
    EXPECT_EQ(got[0].type, c.type) << c.name;
    EXPECT_EQ(got[0].message, std::string("text for ") + c.name);
    EXPECT_STREQ(LogTypeName(c.type), c.name);
  }
}

TEST_F(LogHubTest, HandlersRunInOrderAddedWhateverTheirKind) {
  Record("a", false);
  Record("b", true);
  Record("c", false);
  Debug::Log("x");
  EXPECT_EQ(Calls(), (std::vector<std::string>{"a:x", "b:x", "c:x"}));
}

TEST_F(LogHubTest, RemovedHandlerStopsAtOnceEvenMidDispatch) {
  // Both ids are captured by reference and filled in after the handler is registered, so they must
  // hold their final values before the first Log.
  int later = 0;
  int self = 0;
  self = LogHub::AddHandler(
      [&](const LogEntry& e) {
        calls_.push_back("self:" + e.message);
        LogHub::RemoveHandler(later);
        LogHub::RemoveHandler(self);
      },
      false);
  Record("middle");
  later = Record("later");
  // Entry 1 reaches the first handler, which removes later before its turn and also itself; middle
  // still runs. Entry 2 finds middle alone.
  Debug::Log("1");
  Debug::Log("2");
  EXPECT_EQ(Calls(), (std::vector<std::string>{"self:1", "middle:1", "middle:2"}));
}

TEST_F(LogHubTest, HandlerAddedInsideHandlerSeesOnlyLaterEntries) {
  bool added = false;
  LogHub::AddHandler(
      [&](const LogEntry&) {
        if (!added) {
          added = true;
          Record("new");
        }
      },
      false);
  Debug::Log("1");
  Debug::Log("2");
  EXPECT_EQ(Calls(), (std::vector<std::string>{"new:2"}));
}

TEST_F(LogHubTest, ThrowingHandlerDoesNotStopTheOthers) {
  Record("before");
  LogHub::AddHandler([](const LogEntry&) { throw std::runtime_error("handler failure"); }, false);
  // Throwing an int covers exceptions not derived from std::exception, which a catch of that type
  // alone would miss; the true flag covers a threaded handler too.
  LogHub::AddHandler([](const LogEntry&) { throw 42; }, true);
  Record("after");
  EXPECT_NO_THROW(Debug::LogError("x"));
  EXPECT_EQ(Calls(), (std::vector<std::string>{"before:x", "after:x"}));
}

TEST_F(LogHubTest, OtherThreadEntriesReachMainHandlersOnlyAtDeliverQueued) {
  std::thread::id mainId = std::this_thread::get_id();
  std::vector<std::thread::id> mainHandlerThreads;
  std::thread::id threadedHandlerThread;
  LogHub::AddHandler([&](const LogEntry&) { mainHandlerThreads.push_back(std::this_thread::get_id()); }, false);
  LogHub::AddHandler([&](const LogEntry&) { threadedHandlerThread = std::this_thread::get_id(); }, true);
  ASSERT_TRUE(LogHub::IsMainThread());

  std::thread::id workerId;
  // Starts as true so that the false expected below can only have come from the worker.
  bool workerIsMain = true;
  std::thread worker([&] {
    workerId = std::this_thread::get_id();
    workerIsMain = LogHub::IsMainThread();
    Debug::Log("from worker");
  });
  worker.join();

  EXPECT_FALSE(workerIsMain);
  EXPECT_EQ(threadedHandlerThread, workerId) << "threaded handler runs at once on the logging thread";
  EXPECT_TRUE(mainHandlerThreads.empty()) << "main-thread handler must wait for DeliverQueued";
  LogHub::DeliverQueued();
  ASSERT_EQ(mainHandlerThreads.size(), 1u);
  EXPECT_EQ(mainHandlerThreads[0], mainId);
  LogHub::DeliverQueued();
  EXPECT_EQ(mainHandlerThreads.size(), 1u) << "queued entries are delivered once";
}

TEST_F(LogHubTest, QueuedEntriesKeepEachThreadsOrder) {
  constexpr int kThreads = 4;
  constexpr int kPerThread = 500;
  std::vector<std::vector<int>> seen(kThreads);
  LogHub::AddHandler(
      [&](const LogEntry& e) {
        // An entry such as "3:42" gives thread 3 and number 42, so the parsing holds only while
        // thread numbers have one digit. seen needs no lock because this handler runs on the main
        // thread, inside DeliverQueued.
        int thread = e.message[0] - '0';
        seen[thread].push_back(std::stoi(e.message.substr(2)));
      },
      false);
  int threadedCount = 0;
  std::mutex countMutex;
  LogHub::AddHandler(
      [&](const LogEntry&) {
        std::lock_guard lock(countMutex);
        ++threadedCount;
      },
      true);
  std::vector<std::thread> workers;
  for (int t = 0; t < kThreads; ++t) {
    workers.emplace_back([t] {
      for (int i = 0; i < kPerThread; ++i) Debug::Log(std::to_string(t) + ":" + std::to_string(i));
    });
  }
  for (auto& w : workers) w.join();
  EXPECT_EQ(threadedCount, kThreads * kPerThread);
  // The 2000 entries waiting here must fit in LogHub::kMaxQueued, or the size checks below would
  // fail.
  LogHub::DeliverQueued();
  for (int t = 0; t < kThreads; ++t) {
    ASSERT_EQ(seen[t].size(), size_t(kPerThread)) << "thread " << t;
    for (int i = 0; i < kPerThread; ++i) ASSERT_EQ(seen[t][i], i) << "thread " << t;
  }
}

TEST_F(LogHubTest, OverfullQueueDropsExcessAndSaysHowMany) {
  std::vector<LogEntry> got;
  LogHub::AddHandler([&](const LogEntry& e) { got.push_back(e); }, false);
  const size_t extra = 5;
  std::thread worker([&] {
    // Logs 5 entries more than the queue holds. Delivery then hands over kMaxQueued entries and
    // one closing warning that names the 5 lost ones.
    for (size_t i = 0; i < LogHub::kMaxQueued + extra; ++i) Debug::Log("x");
  });
  worker.join();
  LogHub::DeliverQueued();
  ASSERT_EQ(got.size(), LogHub::kMaxQueued + 1);
  EXPECT_EQ(got.back().type, LogType::Warning);
  EXPECT_NE(got.back().message.find(std::to_string(extra) + " entries"), std::string::npos) << got.back().message;
}

TEST_F(LogHubTest, EntryLoggedByHandlerIsDeliveredAfterTheCurrentOne) {
  LogHub::AddHandler(
      [&](const LogEntry& e) {
        calls_.push_back("a:" + e.message);
        // The inner entry waits until b has had outer, so both handlers see the entries in the
        // same order. The test on the text keeps inner from logging again.
        if (e.message == "outer") Debug::Log("inner");
      },
      false);
  Record("b");
  Debug::Log("outer");
  EXPECT_EQ(Calls(), (std::vector<std::string>{"a:outer", "b:outer", "a:inner", "b:inner"}));
}

TEST_F(LogHubTest, HandlerThatLogsOnEveryEntryStopsAfterOneLevel) {
  int calls = 0;
  LogHub::AddHandler(
      [&](const LogEntry& e) {
        ++calls;
        // Entry start raises calls to 1 and its echo to 2; the echo logged during that second call
        // is discarded, which ends the chain.
        Debug::LogWarning("echo of " + e.message);
      },
      false);
  Debug::Log("start");
  EXPECT_EQ(calls, 2) << "the original and its echo; the echo's echo is not dispatched";
  Debug::Log("again");
  EXPECT_EQ(calls, 4) << "the guard is released after each dispatch";
}

TEST_F(LogHubTest, ReentrantLoggingOnAWorkerThreadIsBoundedToo) {
  int threadedCalls = 0;
  LogHub::AddHandler(
      [&](const LogEntry& e) {
        ++threadedCalls;
        // Logged on the worker, so it runs this handler again there and is also queued for the
        // main-thread handler. The echo logged during the second call reaches neither.
        Debug::Log("echo");
      },
      true);
  int mainCalls = 0;
  LogHub::AddHandler([&](const LogEntry&) { ++mainCalls; }, false);
  std::thread([] { Debug::Log("start"); }).join();
  EXPECT_EQ(threadedCalls, 2);
  LogHub::DeliverQueued();
  EXPECT_EQ(mainCalls, 2) << "the start entry and its echo both reach the main thread";
}

TEST_F(LogHubTest, ResetDropsHandlersAndQueuedEntries) {
  Record("old");
  std::thread([] { Debug::Log("queued"); }).join();
  LogHub::Reset();
  Record("new");
  // Had the queued entry survived Reset, new would receive it here.
  LogHub::DeliverQueued();
  Debug::Log("fresh");
  EXPECT_EQ(Calls(), (std::vector<std::string>{"new:fresh"}));
}

TEST_F(LogHubTest, SetMainThreadMovesMainThreadDelivery) {
  Record("main");
  std::thread([&] {
    LogHub::SetMainThread();
    EXPECT_TRUE(LogHub::IsMainThread());
    Debug::Log("on new main");
  }).join();
  EXPECT_FALSE(LogHub::IsMainThread());
  // The test's thread is no longer the main one, so this entry is queued until SetMainThread takes
  // the role back and DeliverQueued runs.
  Debug::Log("on old main");
  LogHub::SetMainThread();
  LogHub::DeliverQueued();
  EXPECT_EQ(Calls(), (std::vector<std::string>{"main:on new main", "main:on old main"}));
}

TEST_F(LogHubTest, DebugBuildFollowsDevelopmentFlag) {
  EXPECT_FALSE(Debug::isDebugBuild());
  Application::SetIsDevelopmentBuild(true);
  EXPECT_TRUE(Debug::isDebugBuild());
}

}  // namespace
}  // namespace engine

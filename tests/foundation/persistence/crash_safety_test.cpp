#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <string>
#include <thread>

#include <nlohmann/json.hpp>

#include "foundation/persistence/value_database.h"
#include "persistence_test_support.h"

namespace {

using Clock = std::chrono::steady_clock;

// The child: counts up from the stored value, saving every step, and acknowledges each value on
// the pipe only after Set returned with the file written.
[[noreturn]] void SaveInALoop(int ackFd) {
  zelto::ValueDatabase<int> db("crash");
  int value = db.Get("counter", 0);
  for (;;) {
    db.Set("counter", ++value);
    if (db.HasUnsavedChanges()) _exit(3);
    if (::write(ackFd, &value, sizeof value) != ssize_t(sizeof value)) _exit(4);
  }
}

// The last value the child acknowledged, or `previous` when it acknowledged none.
int DrainAcks(int fd, int previous) {
  int value = 0;
  int last = previous;
  for (;;) {
    ssize_t n = ::read(fd, &value, sizeof value);
    if (n == ssize_t(sizeof value)) {
      last = value;
      continue;
    }
    if (n < 0 && errno == EINTR) continue;
    return last;  // end of the pipe (a torn last value can only be an unacknowledged one)
  }
}

using CrashSafety = testsupport::EngineTest;

TEST_F(CrashSafety, KillAtAnyMomentLeavesAParsableFileWithAnAcknowledgedValue) {
  { zelto::ValueDatabase<int> created("crash"); }  // the file exists before the first kill
  std::mt19937 rng(std::random_device{}());
  std::uniform_int_distribution<int> delayMicros(0, 8000);
  const auto deadline = Clock::now() + std::chrono::seconds(4);
  int acknowledged = 0;
  int rounds = 0;
  for (; rounds < 150 && Clock::now() < deadline; ++rounds) {
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      ::close(fds[0]);
      SaveInALoop(fds[1]);
    }
    ::close(fds[1]);
    std::this_thread::sleep_for(std::chrono::microseconds(delayMicros(rng)));
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the child stopped by itself with " << WEXITSTATUS(status);
    const int acked = DrainAcks(fds[0], acknowledged);
    ::close(fds[0]);

    const auto text = testsupport::ReadDataFile(dataDir, "crash.zelto");
    ASSERT_TRUE(text) << "round " << rounds << ": the file is gone";
    nlohmann::json doc;
    ASSERT_NO_THROW(doc = nlohmann::json::parse(*text)) << "round " << rounds << ": " << *text;
    int stored = 0;
    if (!doc["data"].empty()) {
      ASSERT_EQ(doc.dump(), R"({"data":[{"key":"counter","value":)" + std::to_string(doc["data"][0]["value"].get<int>()) + "}]}")
          << *text;
      stored = doc["data"][0]["value"].get<int>();
    }
    // The acknowledged value, or the next one when the kill came between the write and the ack.
    EXPECT_TRUE(stored == acked || stored == acked + 1)
        << "round " << rounds << ": file holds " << stored << ", last acknowledged " << acked;
    ASSERT_GE(stored, acknowledged) << "an acknowledged value was lost";
    acknowledged = stored;
  }
  EXPECT_GE(rounds, 20);
  EXPECT_GT(acknowledged, 0) << "the child never got a save through";
  for (auto& entry : std::filesystem::directory_iterator(dataDir))
    EXPECT_EQ(entry.path().filename().string().find(".corrupt-"), std::string::npos) << entry.path();
}

}  // namespace

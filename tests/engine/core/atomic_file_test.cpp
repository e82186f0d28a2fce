/*
 * Tests whole-file replacement and reading on a real temporary folder. A write must either put the
 * complete new content in place or leave the old, and must not leave temporary files behind. The
 * simpler tests cover exact bytes, missing folders and error texts. The harder ones use content
 * that can prove itself whole, first with several threads writing one file, then with child
 * processes killed in the middle of writing.
 */
#include "engine/core/atomic_file.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

namespace engine {
namespace {

namespace fs = std::filesystem;

class AtomicFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and test name together give each test its own folder, even when several test
    // processes run at once.
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    dir_ = fs::temp_directory_path() /
           ("zelto-atomic-" + std::to_string(::getpid()) + "-" + info->name());
    // Process ids are reused, so a folder from an earlier run may still be there.
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  // Everything in the folder except `keep`, so stray temporary files show up by name.
  std::vector<std::string> Others(const fs::path& folder, const std::string& keep) {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(folder)) {
      if (e.path().filename() != keep) names.push_back(e.path().filename().string());
    }
    return names;
  }

  // A failed read is recorded without stopping the test, and the caller then gets whatever text
  // holds, which starts empty.
  std::string Read(const fs::path& path) {
    std::string text;
    FileResult r = ReadFile(path, text);
    EXPECT_TRUE(r) << r.error;
    return text;
  }

  fs::path dir_;
};

TEST_F(AtomicFileTest, ReplacesContentExactlyAndLeavesNoTemporaryFiles) {
  const fs::path file = dir_ / "save.bin";
  // The explicit length of 6 is needed because the second byte is zero and would otherwise end the
  // string.
  const std::string binary("a\0b\xff\n\r", 6);
  // Each content is shorter than the one before, ending with an empty one, so an old tail left in
  // the file would show.
  for (const std::string& content : {std::string("old content, longer than the next"), binary, std::string()}) {
    FileResult r = WriteFileAtomic(file, content);
    ASSERT_TRUE(r) << r.error;
    EXPECT_EQ(Read(file), content);
  }
  EXPECT_TRUE(Others(dir_, "save.bin").empty());
}

TEST_F(AtomicFileTest, CreatesMissingParentFolders) {
  const fs::path file = dir_ / "a" / "b" / "c" / "prefs.json";
  FileResult r = WriteFileAtomic(file, "{}");
  ASSERT_TRUE(r) << r.error;
  EXPECT_EQ(Read(file), "{}");
}

TEST_F(AtomicFileTest, FailureNamesThePathAndRemovesTheTemporaryFile) {
  const fs::path regular = dir_ / "regular";
  ASSERT_TRUE(WriteFileAtomic(regular, "x"));
  const fs::path folderTarget = dir_ / "folder";
  fs::create_directories(folderTarget / "inside");

  struct Case {
    const char* name;
    fs::path path;
  };
  // The first path needs folders below a regular file, which cannot exist; the second would
  // replace a folder that has something in it.
  const Case cases[] = {
      {"parent is a regular file", regular / "sub" / "file.json"},
      {"target is a non-empty folder", folderTarget},
  };
  for (const Case& c : cases) {
    FileResult r = WriteFileAtomic(c.path, "data");
    EXPECT_FALSE(r) << c.name;
    EXPECT_NE(r.error.find(c.path.string()), std::string::npos) << c.name << ": " << r.error;
  }
  // The two known entries are the regular file, which is skipped, and the folder, so anything else
  // in the list is a leftover.
  std::vector<std::string> left = Others(dir_, "regular");
  EXPECT_EQ(left, std::vector<std::string>{"folder"}) << "a temporary file was left behind";
  EXPECT_EQ(Read(regular), "x");
}

TEST_F(AtomicFileTest, ReadFileSaysWhetherMissingOrUnreadable) {
  std::string out = "untouched";
  FileResult missing = ReadFile(dir_ / "nope.json", out);
  EXPECT_FALSE(missing);
  EXPECT_NE(missing.error.find((dir_ / "nope.json").string()), std::string::npos) << missing.error;
  EXPECT_NE(missing.error.find("does not exist"), std::string::npos) << missing.error;

  // A folder exists but cannot be read as a file, so the message must differ from the one for a
  // missing path.
  FileResult folder = ReadFile(dir_, out);
  EXPECT_FALSE(folder);
  EXPECT_NE(folder.error.find(dir_.string()), std::string::npos) << folder.error;
  EXPECT_EQ(folder.error.find("does not exist"), std::string::npos) << folder.error;
  // Neither failure may touch the caller's string.
  EXPECT_EQ(out, "untouched");
}

TEST_F(AtomicFileTest, ConcurrentWritersEachLandWhole) {
  const fs::path file = dir_ / "shared.txt";
  // Letter and length identify a write: writer 2 with n = 7 gives 4096 + 200 + 7 = 4303 times 'c'.
  auto content = [](int writer, int n) { return std::string(4096 + writer * 100 + n, char('a' + writer)); };
  std::vector<std::thread> writers;
  // One slot per thread, so the writers need no lock to report errors.
  std::vector<std::string> errors(4);
  for (int w = 0; w < 4; ++w) {
    // The index is captured by value because the loop changes it while the threads run.
    writers.emplace_back([&, w] {
      for (int n = 0; n < 25; ++n) {
        if (FileResult r = WriteFileAtomic(file, content(w, n)); !r) errors[w] = r.error;
      }
    });
  }
  for (auto& t : writers) t.join();
  for (const auto& e : errors) EXPECT_EQ(e, "");
  std::string text = Read(file);
  ASSERT_GE(text.size(), 4096u);
  int w = text[0] - 'a';
  ASSERT_TRUE(w >= 0 && w < 4);
  // Works n out from the length, as in 4303 - 4096 - 200 = 7, and rebuilds the content. A file
  // mixed from two writers would contain a second letter and not match.
  EXPECT_EQ(text, content(w, int(text.size()) - 4096 - w * 100));
  EXPECT_TRUE(Others(dir_, "shared.txt").empty());
}

// A counter record that is only valid when complete: "<n> <filler> <n>\n".
std::string EncodeCounter(uint64_t n) {
  // The number stands at both ends and also picks the filler letter: 27 gives 'b', since 27 % 26
  // is 1. A record cut short or joined from two writes therefore cannot match.
  return std::to_string(n) + " " + std::string(16384, char('a' + n % 26)) + " " + std::to_string(n) + "\n";
}

// Reads the leading number, encodes it again and compares the whole text, so every byte is checked
// and not just the two numbers.
std::optional<uint64_t> DecodeCounter(const std::string& text) {
  size_t first = text.find(' ');
  if (first == std::string::npos) return std::nullopt;
  uint64_t n = std::stoull(text.substr(0, first));
  if (text != EncodeCounter(n)) return std::nullopt;
  return n;
}

// In each round a child process writes rising counters and reports each finished write through a
// pipe until the parent kills it. The file must then be whole, at least as new as the last report,
// and at most one write ahead of it.
TEST_F(AtomicFileTest, KillAtAnyMomentLeavesAWholeFileNoOlderThanTheLastAcknowledged) {
  const fs::path file = dir_ / "counter.txt";
  ASSERT_TRUE(WriteFileAtomic(file, EncodeCounter(0)));
  uint64_t lastAck = 0;
  // A fixed seed repeats the same delays in each run, though where a kill lands still depends on
  // scheduling.
  std::mt19937 rng(20240611);
  std::uniform_int_distribution<int> delayMs(1, 20);

  for (int round = 0; round < 30; ++round) {
    std::optional<uint64_t> current = DecodeCounter(Read(file));
    ASSERT_TRUE(current) << "round " << round << ": file is torn before the child starts";
    // The child continues from what is on disk, which can be one higher than the last acknowledged
    // number.
    const uint64_t start = *current + 1;

    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    pid_t child = ::fork();
    ASSERT_GE(child, 0) << "fork failed";
    if (child == 0) {
      ::close(fds[0]);
      ::prctl(PR_SET_PDEATHSIG, SIGKILL);
      // The loop has no normal end. The child leaves through _exit on failure, which skips the
      // exit handlers it inherited from the test process.
      for (uint64_t n = start;; ++n) {
        if (!WriteFileAtomic(file, EncodeCounter(n))) ::_exit(3);
        // Sent only after the write has returned, so a number in the pipe stands for a completed
        // write.
        if (::write(fds[1], &n, sizeof n) != sizeof n) ::_exit(4);
      }
    }
    ::close(fds[1]);
    std::this_thread::sleep_for(std::chrono::milliseconds(delayMs(rng)));
    ::kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // A child that exited with 3 or 4 had a failed write or report, so the round would not test a
    // kill.
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
        << "round " << round << ": child ended on its own, status " << status;

    // Acks are 8-byte pipe writes, which are atomic; read until the dead child's end closes.
    std::optional<uint64_t> ackedThisRound;
    uint64_t ack = 0;
    while (::read(fds[0], &ack, sizeof ack) == sizeof ack) ackedThisRound = ack;
    ::close(fds[0]);
    // A child killed early may have reported nothing; the number from an earlier round then still
    // binds.
    if (ackedThisRound) lastAck = *ackedThisRound;

    std::optional<uint64_t> value = DecodeCounter(Read(file));
    ASSERT_TRUE(value) << "round " << round << ": file is torn after the kill";
    EXPECT_GE(*value, lastAck) << "round " << round << ": an acknowledged write was lost";
    // The kill can fall between a write and its report. With start 41 and reports up to 45 the
    // file may hold 45 or 46; with no reports it may hold at most 41.
    const uint64_t newestAttempted = ackedThisRound ? *ackedThisRound + 1 : start;
    EXPECT_LE(*value, newestAttempted) << "round " << round;
  }
  EXPECT_GT(lastAck, 0u) << "no child ever completed a write; the test proved nothing";
}

}  // namespace
}  // namespace engine

/*
 * Checks that the preference store keeps typed values across restarts, writes only when something
 * changed, and copes with files that are damaged, oversized or cannot be written. The store loads
 * prefs.json from the data folder on first access and keeps it in static state, so tests imitate a
 * new run by resetting that state and pointing DataFolder at the same temporary folder again. What
 * the store reports arrives through a LogHub handler and is compared by type and text. A second
 * group checks how the data folder itself is chosen, created and cleaned.
 */
#include "engine/core/prefs.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/atomic_file.h"
#include "engine/core/data_folder.h"
#include "engine/core/log.h"
#include "engine/core/static_state.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

class PlayerPrefsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    // Process id and test name together keep runs side by side from sharing a folder; leftovers of
    // an earlier run with the same id are removed next.
    dir_ = fs::temp_directory_path() / ("zelto-prefs-" + std::to_string(::getpid()) + "-" + info->name());
    fs::remove_all(dir_);
    StaticState::ResetAll();
    LogHub::Reset();
    LogHub::AddHandler([this](const LogEntry& e) { logged_.push_back(e); }, false);
    // Must follow ResetAll, which puts the default folder back; in the other order the test would
    // read and write the user's own prefs.json.
    DataFolder::Set(dir_);
  }
  void TearDown() override {
    StaticState::ResetAll();
    LogHub::Reset();
    fs::remove_all(dir_);
  }

  // Forgets the in-memory store, as a fresh run would, so the next access reads the file.
  void Restart() {
    // Unsaved changes are dropped, not written. The log handler stays registered, so logged_ keeps
    // growing across restarts.
    StaticState::ResetAll();
    DataFolder::Set(dir_);
  }

  fs::path File() const { return dir_ / "prefs.json"; }

  std::vector<LogEntry> Logged(LogType type) const {
    std::vector<LogEntry> out;
    for (const auto& e : logged_) {
      if (e.type == type) out.push_back(e);
    }
    return out;
  }

  std::vector<fs::path> CorruptCopies() const {
    std::vector<fs::path> out;
    for (const auto& e : fs::directory_iterator(dir_)) {
      // rfind with position 0 can match only at the start, which makes it a prefix test.
      if (e.path().filename().string().rfind("prefs.json.corrupt-", 0) == 0) out.push_back(e.path());
    }
    return out;
  }

  fs::path dir_;
  std::vector<LogEntry> logged_;
};

TEST_F(PlayerPrefsTest, ValuesSurviveARestartInTheDocumentedFormat) {
  PlayerPrefs::SetInt("level", 7);
  PlayerPrefs::SetFloat("volume", 0.25f);
  PlayerPrefs::SetString("name", "Zé \"quoted\"");
  PlayerPrefs::Save();

  std::string text;
  ASSERT_TRUE(ReadFile(File(), text));
  auto doc = nlohmann::json::parse(text);
  EXPECT_EQ(doc["level"], (nlohmann::json{{"type", "int"}, {"value", 7}}));
  EXPECT_EQ(doc["volume"]["type"], "float");
  EXPECT_EQ(doc["name"]["type"], "string");

  Restart();
  EXPECT_EQ(PlayerPrefs::GetInt("level"), 7);
  EXPECT_EQ(PlayerPrefs::GetFloat("volume"), 0.25f);
  EXPECT_EQ(PlayerPrefs::GetString("name"), "Zé \"quoted\"");
  EXPECT_TRUE(logged_.empty());
}

TEST_F(PlayerPrefsTest, NothingIsWrittenUntilSomethingChanges) {
  EXPECT_EQ(PlayerPrefs::GetInt("missing", 3), 3);
  PlayerPrefs::FlushIfDirty();
  EXPECT_FALSE(fs::exists(File()));

  PlayerPrefs::SetInt("a", 1);
  PlayerPrefs::FlushIfDirty();
  ASSERT_TRUE(fs::exists(File()));
  // With the file gone, a rewrite caused by the repeated value would be visible as a new file.
  fs::remove(File());
  PlayerPrefs::SetInt("a", 1);  // same value: not a change
  PlayerPrefs::FlushIfDirty();
  EXPECT_FALSE(fs::exists(File()));
}

TEST_F(PlayerPrefsTest, UnsavedChangesAreLostOnRestart) {
  PlayerPrefs::SetInt("kept", 1);
  PlayerPrefs::Save();
  PlayerPrefs::SetInt("unsaved", 2);
  Restart();
  EXPECT_EQ(PlayerPrefs::GetInt("kept"), 1);
  EXPECT_FALSE(PlayerPrefs::HasKey("unsaved"));
}

TEST_F(PlayerPrefsTest, GetterOfAnotherTypeReturnsItsDefault) {
  PlayerPrefs::SetInt("i", 5);
  PlayerPrefs::SetFloat("f", 1.5f);
  PlayerPrefs::SetString("s", "text");
  for (int pass = 0; pass < 2; ++pass) {  // in memory, then reloaded from the file
    SCOPED_TRACE(pass == 0 ? "in memory" : "after reload");
    EXPECT_EQ(PlayerPrefs::GetFloat("i", -1.0f), -1.0f);
    EXPECT_EQ(PlayerPrefs::GetString("i", "d"), "d");
    EXPECT_EQ(PlayerPrefs::GetInt("f", -1), -1);
    EXPECT_EQ(PlayerPrefs::GetString("f", "d"), "d");
    EXPECT_EQ(PlayerPrefs::GetInt("s", -1), -1);
    EXPECT_EQ(PlayerPrefs::GetFloat("s", -1.0f), -1.0f);
    EXPECT_EQ(PlayerPrefs::GetInt("i"), 5);
    PlayerPrefs::Save();
    Restart();
  }
  // Setting a key with another type replaces the old entry, so the int getter falls back to its
  // default.
  PlayerPrefs::SetString("i", "now a string");
  EXPECT_EQ(PlayerPrefs::GetInt("i", -1), -1);
  EXPECT_EQ(PlayerPrefs::GetString("i"), "now a string");
}

TEST_F(PlayerPrefsTest, FloatsRoundTripBitForBit) {
  const auto Key = [](size_t i) { return std::string("f").append(std::to_string(i)); };
  // Values that a text format can easily lose: 0.1f and 1/3 have no exact binary form, -0.0f
  // equals 0.0f under ==, denorm_min may be rounded to zero, and JSON has no number for infinity
  // or NaN.
  const float values[] = {0.1f,
                          1.0f / 3.0f,
                          -0.0f,
                          123456.789f,
                          std::numeric_limits<float>::min(),
                          std::numeric_limits<float>::denorm_min(),
                          std::numeric_limits<float>::max(),
                          -std::numeric_limits<float>::max(),
                          std::numeric_limits<float>::infinity(),
                          -std::numeric_limits<float>::infinity(),
                          std::numeric_limits<float>::quiet_NaN()};
  for (size_t i = 0; i < std::size(values); ++i) PlayerPrefs::SetFloat(Key(i), values[i]);
  PlayerPrefs::Save();
  Restart();
  for (size_t i = 0; i < std::size(values); ++i) {
    // The default 42 is none of the values, so a rejected entry shows up as a mismatch.
    float got = PlayerPrefs::GetFloat(Key(i), 42.0f);
    // Bytes are compared because NaN differs from itself under == and a lost sign of zero would go
    // unnoticed.
    EXPECT_EQ(std::memcmp(&got, &values[i], sizeof got), 0) << "value " << values[i] << " came back as " << got;
  }
  EXPECT_TRUE(logged_.empty());
}

TEST_F(PlayerPrefsTest, IntExtremesRoundTrip) {
  PlayerPrefs::SetInt("min", std::numeric_limits<int>::min());
  PlayerPrefs::SetInt("max", std::numeric_limits<int>::max());
  PlayerPrefs::Save();
  Restart();
  EXPECT_EQ(PlayerPrefs::GetInt("min"), std::numeric_limits<int>::min());
  EXPECT_EQ(PlayerPrefs::GetInt("max"), std::numeric_limits<int>::max());
}

TEST_F(PlayerPrefsTest, DeleteKeyAndDeleteAllPersist) {
  PlayerPrefs::SetInt("a", 1);
  PlayerPrefs::SetInt("b", 2);
  PlayerPrefs::SetInt("c", 3);
  PlayerPrefs::Save();
  PlayerPrefs::DeleteKey("a");
  EXPECT_FALSE(PlayerPrefs::HasKey("a"));
  PlayerPrefs::Save();
  Restart();
  EXPECT_FALSE(PlayerPrefs::HasKey("a"));
  EXPECT_TRUE(PlayerPrefs::HasKey("b"));

  PlayerPrefs::DeleteAll();
  EXPECT_FALSE(PlayerPrefs::HasKey("b"));
  PlayerPrefs::Save();
  Restart();
  EXPECT_FALSE(PlayerPrefs::HasKey("b"));
  EXPECT_FALSE(PlayerPrefs::HasKey("c"));
}

TEST_F(PlayerPrefsTest, CorruptFileIsMovedAsideWithOneWarningAndStoreStartsEmpty) {
  // The texts cover unfinished JSON, a root that is not an object, an entry without type and
  // value, an unknown type, and values that do not fit their type. 3000000000 exceeds the int
  // maximum 2147483647; 1e300 fits a double but not a float, whose maximum is near 3.4e38; 1e309
  // exceeds a double as well.
  const char* cases[] = {
      "{\"level\": {\"type\": \"int\", \"value\": 3",  // cut short
      "[1, 2, 3]",
      "{\"level\": 3}",
      "{\"level\": {\"type\": \"int\", \"value\": \"three\"}}",
      "{\"level\": {\"type\": \"int\", \"value\": 1.5}}",
      "{\"level\": {\"type\": \"int\", \"value\": 3000000000}}",
      "{\"level\": {\"type\": \"bool\", \"value\": true}}",
      "{\"level\": {\"type\": \"float\", \"value\": 1e300}}",
      "{\"level\": {\"type\": \"float\", \"value\": 1e309}}",
  };
  // The brackets are balanced but nested 100000 deep; a reader that recursed once per level could
  // exhaust the stack.
  const std::string deep = "{\"level\": {\"type\": \"int\", \"value\": " + std::string(100000, '[') +
                           std::string(100000, ']') + "}}";
  std::vector<std::string> contents(std::begin(cases), std::end(cases));
  contents.push_back(deep);
  for (const std::string& content : contents) {
    SCOPED_TRACE(content.substr(0, 80));
    // Old copies, the loaded store and old log entries must all go, or the counts of one below
    // would include the previous case.
    fs::remove_all(dir_);
    Restart();
    logged_.clear();
    ASSERT_TRUE(WriteFileAtomic(File(), content));

    EXPECT_FALSE(PlayerPrefs::HasKey("level"));
    EXPECT_FALSE(PlayerPrefs::HasKey("level"));  // loaded once, warned once

    std::vector<LogEntry> warnings = Logged(LogType::Warning);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].message.find(File().string()), std::string::npos) << warnings[0].message;
    EXPECT_FALSE(fs::exists(File()));
    std::vector<fs::path> copies = CorruptCopies();
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_NE(warnings[0].message.find(copies[0].string()), std::string::npos) << warnings[0].message;
    std::string kept;
    ASSERT_TRUE(ReadFile(copies[0], kept));
    EXPECT_EQ(kept, content) << "the bad file must be kept as it was";

    PlayerPrefs::SetInt("level", 4);
    PlayerPrefs::Save();
    Restart();
    EXPECT_EQ(PlayerPrefs::GetInt("level"), 4);
  }
}

TEST_F(PlayerPrefsTest, AFifoInThePlaceOfTheFileIsMovedAsideWithoutBlocking) {
  fs::create_directories(dir_);
  ASSERT_EQ(::mkfifo(File().c_str(), 0600), 0);
  // Opening a FIFO for reading normally blocks until a writer appears, and there is none here, so
  // a plain open would hang the test.
  EXPECT_FALSE(PlayerPrefs::HasKey("level"));
  std::vector<LogEntry> warnings = Logged(LogType::Warning);
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_NE(warnings[0].message.find("not a regular file"), std::string::npos) << warnings[0].message;
  EXPECT_EQ(CorruptCopies().size(), 1u);
}

// A valid file too large to be a real one is refused, not read whole; and no save makes one.
TEST_F(PlayerPrefsTest, AFileAboveTheDataLimitIsMovedAsideAndNoneIsWritten) {
  // The padding alone fills the limit, so the JSON around it pushes the file over.
  const std::string pad(kMaxDataFileBytes, 'x');
  const std::string large = R"({"level": {"type": "int", "value": 3}, "pad": {"type": "string", "value": ")" + pad +
                            "\"}}";
  fs::create_directories(dir_);
  ASSERT_TRUE(WriteFileAtomic(File(), large));
  EXPECT_FALSE(PlayerPrefs::HasKey("level"));
  std::vector<LogEntry> warnings = Logged(LogType::Warning);
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_NE(warnings[0].message.find(File().string() + ": " + std::to_string(large.size()) + " bytes, more than the 16 MiB"),
            std::string::npos)
      << warnings[0].message.substr(0, 400);
  EXPECT_EQ(CorruptCopies().size(), 1u);

  PlayerPrefs::SetInt("level", 4);
  PlayerPrefs::Save();
  // In memory the store now holds level and pad, too much to write. The Save that follows logs the
  // single error and leaves the earlier file with level 4 in place.
  PlayerPrefs::SetString("pad", pad);
  PlayerPrefs::Save();
  std::vector<LogEntry> errors = Logged(LogType::Error);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].message.find("more than the 16 MiB it may hold"), std::string::npos)
      << errors[0].message.substr(0, 400);
  Restart();
  EXPECT_EQ(PlayerPrefs::GetInt("level"), 4);  // the last file that could be written
  EXPECT_FALSE(PlayerPrefs::HasKey("pad"));
}

TEST_F(PlayerPrefsTest, SecondCorruptionInTheSameSecondDoesNotOverwriteTheFirstCopy) {
  for (int i = 0; i < 2; ++i) {
    Restart();
    ASSERT_TRUE(WriteFileAtomic(File(), "garbage " + std::to_string(i)));
    // Any access triggers the load that moves the garbage aside. The second move must pick a name
    // not yet taken, or the first copy would be lost.
    PlayerPrefs::HasKey("x");
  }
  EXPECT_EQ(CorruptCopies().size(), 2u);
}

TEST_F(PlayerPrefsTest, FailedWriteLogsOnceAndRetriesOnNextFlush) {
  // The set comes first so that the store loads while the path is still free; a load after the
  // next line would meet a folder there.
  PlayerPrefs::SetInt("score", 10);
  fs::create_directories(File() / "blocker");  // a folder where the file should go makes rename fail

  PlayerPrefs::FlushIfDirty();
  PlayerPrefs::FlushIfDirty();
  std::vector<LogEntry> errors = Logged(LogType::Error);
  ASSERT_EQ(errors.size(), 1u) << "the same failure each frame is reported once";
  EXPECT_NE(errors[0].message.find(File().string()), std::string::npos) << errors[0].message;

  // The store is still dirty after the two failures, so with the path free the next flush writes
  // it without a new SetInt.
  fs::remove_all(File());
  PlayerPrefs::FlushIfDirty();
  ASSERT_TRUE(fs::is_regular_file(File()));
  std::vector<LogEntry> notes = Logged(LogType::Log);
  ASSERT_EQ(notes.size(), 1u) << "the recovery is noted";
  EXPECT_NE(notes[0].message.find("2 failed attempts"), std::string::npos) << notes[0].message;
  Restart();
  EXPECT_EQ(PlayerPrefs::GetInt("score"), 10);
}

TEST_F(PlayerPrefsTest, StoreKeepsTheFolderItLoadedFrom) {
  // This first access loads the store and ties it to dir_; the later DataFolder::Set does not
  // change where Save writes.
  PlayerPrefs::SetInt("a", 1);
  const fs::path other = dir_ / "other";
  DataFolder::Set(other);
  PlayerPrefs::Save();
  EXPECT_TRUE(fs::exists(File()));
  EXPECT_FALSE(fs::exists(other / "prefs.json"));
}

// Works on the XDG_DATA_HOME and HOME variables, which belong to the whole process, so they are
// saved before each test and restored after it.
class DataFolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SaveEnv("XDG_DATA_HOME", xdg_);
    SaveEnv("HOME", home_);
    StaticState::ResetAll();
  }
  void TearDown() override {
    RestoreEnv("XDG_DATA_HOME", xdg_);
    RestoreEnv("HOME", home_);
    StaticState::ResetAll();
  }
  static void SaveEnv(const char* name, std::optional<std::string>& slot) {
    const char* v = std::getenv(name);
    // An empty slot means the variable was unset, which differs from being set to an empty text.
    // The string is copied because a later setenv may invalidate the pointer from getenv.
    if (v != nullptr) slot = v;
  }
  static void RestoreEnv(const char* name, const std::optional<std::string>& slot) {
    if (slot) {
      ::setenv(name, slot->c_str(), 1);
    } else {
      ::unsetenv(name);
    }
  }
  std::optional<std::string> xdg_, home_;
};

TEST_F(DataFolderTest, DefaultFollowsXdgThenHome) {
  ::setenv("HOME", "/home/player", 1);
  ::setenv("XDG_DATA_HOME", "/xdg/data", 1);
  // XDG_DATA_HOME wins when it holds an absolute path. Empty, relative and unset each fall back to
  // .local/share under HOME.
  EXPECT_EQ(DataFolder::Default(), fs::path("/xdg/data/zelto"));
  ::setenv("XDG_DATA_HOME", "", 1);
  EXPECT_EQ(DataFolder::Default(), fs::path("/home/player/.local/share/zelto"));
  ::setenv("XDG_DATA_HOME", "relative/dir", 1);  // XDG paths must be absolute
  EXPECT_EQ(DataFolder::Default(), fs::path("/home/player/.local/share/zelto"));
  ::unsetenv("XDG_DATA_HOME");
  EXPECT_EQ(DataFolder::Default(), fs::path("/home/player/.local/share/zelto"));
}

TEST_F(DataFolderTest, SetFolderIsCreatedOnUseAndResetRestoresTheDefault) {
  const fs::path dir = fs::temp_directory_path() / ("zelto-data-" + std::to_string(::getpid())) / "nested";
  // Both folders lie under one parent, so a single remove_all at the end clears them.
  // XDG_DATA_HOME points there so that the default folder restored by ResetAll is temporary too.
  const fs::path xdg = dir.parent_path() / "xdg";
  ::setenv("XDG_DATA_HOME", xdg.c_str(), 1);
  DataFolder::Set(dir);
  EXPECT_EQ(DataFolder::Path(), dir);
  EXPECT_TRUE(fs::is_directory(dir));
  StaticState::ResetAll();
  EXPECT_EQ(DataFolder::Path(), xdg / "zelto");
  fs::remove_all(dir.parent_path());
}

TEST_F(DataFolderTest, AFolderThatCannotBeMadeIsReportedOnce) {
  const fs::path base = fs::temp_directory_path() / ("zelto-data-file-" + std::to_string(::getpid()));
  ASSERT_TRUE(WriteFileAtomic(base, "a file where a folder should be"));
  int errors = 0;
  // Registered before Set, so an error raised there or in Path is counted. The handler refers to a
  // local, and this fixture does not reset LogHub, so the test removes it itself.
  const int handler = LogHub::AddHandler([&](const LogEntry& e) { errors += e.type == LogType::Error; }, false);
  DataFolder::Set(base / "zelto");
  (void)DataFolder::Path();
  (void)DataFolder::Path();
  LogHub::RemoveHandler(handler);
  EXPECT_EQ(errors, 1);
  fs::remove(base);
}

TEST_F(DataFolderTest, TemporariesOfAKilledWriteAreRemovedWhenTheFolderIsFirstUsed) {
  const fs::path dir = fs::temp_directory_path() / ("zelto-data-strays-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  const std::string ours = std::to_string(::getpid());
  // Both names end in .tmp-, a process id and a number. The first carries the id of this process;
  // 99999999 lies above the largest id Linux gives out, so no such process is running.
  const std::vector<std::string> stray = {"Integers.zelto.tmp-" + ours + "-3", "prefs.json.tmp-99999999-0"};
  // These must stay: a finished file, two names whose endings are not a pair of numbers, and one
  // whose id belongs to the parent process, which is still running.
  const std::vector<std::string> kept = {"Integers.zelto", "notes.tmp-old", "a.tmp-12-x",
                                         "prefs.json.tmp-" + std::to_string(::getppid()) + "-1"};  // a live writer's
  for (const auto& name : stray) ASSERT_TRUE(WriteFileAtomic(dir / name, "x"));
  for (const auto& name : kept) ASSERT_TRUE(WriteFileAtomic(dir / name, "x"));
  DataFolder::Set(dir);
  EXPECT_EQ(DataFolder::Path(), dir);
  for (const auto& name : stray) EXPECT_FALSE(fs::exists(dir / name)) << name;
  for (const auto& name : kept) EXPECT_TRUE(fs::exists(dir / name)) << name;
  fs::remove_all(dir);
}

}  // namespace
}  // namespace engine

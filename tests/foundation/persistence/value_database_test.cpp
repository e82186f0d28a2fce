/*
 * Pins down the save file format and the failure behaviour of ValueDatabase and SaveUtility. Most
 * format rules are table rows: files are written first, an action runs, and then the files, the
 * log and any file kept aside are compared. Opening a database already touches the disk, as it
 * creates a missing store and replaces an unreadable one with an empty store after moving the old
 * file aside. The separate tests below cover the shared stores, failed writes, plain loads,
 * special or oversized files and name checks.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/application.h"
#include "engine/core/atomic_file.h"
#include "engine/core/data_folder.h"
#include "foundation/persistence/save_utility.h"
#include "foundation/persistence/value_database.h"
#include "persistence_test_support.h"

using zelto::SaveUtility;
using zelto::ValueDatabase;

namespace {

// One row of the format table. The fields left at null are checked too: without an error text no
// error may be logged, and without a kept-aside text no such file may exist.
struct FormatCase {
  const char* name;
  std::vector<std::pair<std::string, std::string>> before;  // data-folder files written first
  std::function<void()> act;
  std::vector<std::pair<std::string, std::optional<std::string>>> after;  // none: the file must be gone
  const char* error = nullptr;      // text of the one error logged, or none logged
  const char* keptAside = nullptr;  // the text of the one "*.corrupt-*" file expected
};

class FileFormat : public testsupport::EngineTest, public ::testing::WithParamInterface<FormatCase> {};

// The files must be in place before the action, since a database reads its file when it is
// constructed. Databases made inside the action are gone by the time the files are compared,
// except for the shared ones.
TEST_P(FileFormat, WritesAndReadsTheDocumentedDocument) {
  const FormatCase& c = GetParam();
  for (auto& [file, text] : c.before) testsupport::WriteDataFile(dataDir, file, text);
  c.act();
  for (auto& [file, text] : c.after) EXPECT_EQ(testsupport::ReadDataFile(dataDir, file), text) << file;
  if (c.error) {
    // Exactly one error is allowed, so a failure reported twice fails the case as well.
    EXPECT_EQ(log.CountOfType(engine::LogType::Error), 1) << log.Dump();
    EXPECT_TRUE(log.Contains(c.error)) << log.Dump();
  } else {
    EXPECT_EQ(log.CountOfType(engine::LogType::Error), 0) << log.Dump();
  }
  std::vector<std::string> aside;
  for (auto& entry : std::filesystem::directory_iterator(dataDir))
    if (entry.path().filename().string().find(".corrupt-") != std::string::npos) aside.push_back(entry.path().filename());
  if (c.keptAside) {
    // Fatal on purpose: the next line indexes the first entry, which must exist.
    ASSERT_EQ(aside.size(), 1u);
    // The text must match byte for byte, so the player's unreadable data is moved and not
    // rewritten.
    EXPECT_EQ(testsupport::ReadDataFile(dataDir, aside[0]), c.keptAside);
    EXPECT_TRUE(log.Contains(aside[0])) << "the warning names where the file went\n" << log.Dump();
  } else {
    EXPECT_TRUE(aside.empty());
  }
}

// The exact compact text of a store without entries. It is also what a database writes for a
// missing file and after keeping a bad one aside.
const char* kEmpty = R"({"data":[]})";
// A key of raw bytes that the parser stops in, far into it.
const std::string kLongBadWord = R"({"data":[{"key":")" + std::string(100000, 'a') + "\x01\"}]}";
// A value nested far deeper than any parser's stack allows.
const std::string kDeep = R"({"data":[{"key":"a","value":)" + std::string(200000, '[') + std::string(200000, ']') + "}]}";

// The rows hold bare pointers such as kDeep.c_str(). They stay valid because those strings live at
// namespace scope and are never changed.
INSTANTIATE_TEST_SUITE_P(
    Cases, FileFormat,
    ::testing::Values(
        FormatCase{"EmptyStore", {}, [] {
                     // Constructing the database is enough to create the file, as nothing is set
                     // in this case.
                     ValueDatabase<int> db("s");
                     // The fallback is returned but not stored: the key is still absent afterwards
                     // and the file stays empty.
                     EXPECT_EQ(db.Get("x", 4), 4);
                     EXPECT_FALSE(db.HasKey("x"));
                   },
                   {{"s.zelto", kEmpty}}},
        FormatCase{"OrderOfKeys", {}, [] {
                     ValueDatabase<int> db("s");
                     db.Set("a", 5);
                     db.Set("b", 1);
                     // Setting an existing key replaces its value in place, so "a" stays ahead of
                     // "b" and is not moved to the end.
                     db.Set("a", 7);
                   },
                   {{"s.zelto", R"({"data":[{"value":7,"key":"a"},{"value":1,"key":"b"}]})"}}},
        FormatCase{"BoolValues", {}, [] {
                     ValueDatabase<bool> db("flags");
                     db.Set("on", true);
                     db.Set("off", false);
                   },
                   {{"flags.zelto", R"({"data":[{"value":true,"key":"on"},{"value":false,"key":"off"}]})"}}},
        FormatCase{"BadJsonIsKeptAside", {{"s.zelto", "{not json"}}, [] {
                     ValueDatabase<int> db("s");
                     // The database is usable after a failed load and simply holds nothing.
                     EXPECT_FALSE(db.HasKey("a"));
                   },
                   {{"s.zelto", kEmpty}}, "LoadFromDisk errored out: ", "{not json"},
        FormatCase{"WrongValueTypeIsKeptAside", {{"s.zelto", R"({"data":[{"value":"3","key":"a"}]})"}}, [] {
                     // The string "3" is not converted to a number. One entry of the wrong type
                     // makes the whole file count as bad.
                     ValueDatabase<int> db("s");
                   },
                   {{"s.zelto", kEmpty}}, "LoadFromDisk errored out: ", R"({"data":[{"value":"3","key":"a"}]})"},
        FormatCase{"WholeNumberWithAFractionReadsAsTheNumber",
                   {{"s.zelto", R"({"data":[{"value":3.0,"key":"a"},{"value":-2e1,"key":"b"}]})"}}, [] {
                     ValueDatabase<int> db("s");
                     // 3.0 and -2e1 are written as floating-point numbers but have whole values,
                     // so they are accepted as 3 and -20. The expected file list is empty, so this
                     // case says nothing about the file afterwards.
                     EXPECT_EQ(db.Get("a", 0), 3);
                     EXPECT_EQ(db.Get("b", 0), -20);
                   },
                   {}},
        FormatCase{"WholeFractionsAtTheEdgesOfTheRangeRead",
                   {{"s.zelto", R"({"data":[{"value":2147483647.0,"key":"top"},{"value":-2147483648.0,"key":"bottom"}]})"}},
                   [] {
                     ValueDatabase<int> db("s");
                     EXPECT_EQ(db.Get("top", 0), 2147483647);
                     // Written as a subtraction because 2147483648 does not fit an int, so the
                     // lowest value cannot be spelled as one negated int literal.
                     EXPECT_EQ(db.Get("bottom", 0), -2147483647 - 1);
                   },
                   {}},
        FormatCase{"FractionIsKeptAside", {{"s.zelto", R"({"data":[{"value":3.5,"key":"a"}]})"}}, [] {
                     // 3.5 is refused instead of being rounded or cut to 3, which would change
                     // saved data silently.
                     ValueDatabase<int> db("s");
                   },
                   {{"s.zelto", kEmpty}}, "\"value\" 3.5 is not a whole number", R"({"data":[{"value":3.5,"key":"a"}]})"},
        FormatCase{"WholeFractionOutsideTheRangeIsKeptAside", {{"s.zelto", R"({"data":[{"value":3e10,"key":"a"}]})"}},
                   [] { ValueDatabase<int> db("s"); },
                   {{"s.zelto", kEmpty}}, "is outside the 32-bit range", R"({"data":[{"value":3e10,"key":"a"}]})"},
        FormatCase{"DeepValueIsKeptAside", {{"s.zelto", kDeep}}, [] { ValueDatabase<int> db("s"); },
                   {{"s.zelto", kEmpty}}, "nested deeper than 100 levels", kDeep.c_str()},
        FormatCase{"AParseErrorQuotesTheStartOfWhatItRead", {{"s.zelto", kLongBadWord}}, [] { ValueDatabase<int> db("s"); },
                   {{"s.zelto", kEmpty}}, "last read: '\"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa...'", kLongBadWord.c_str()},
        FormatCase{"EmptyFile", {{"s.zelto", ""}}, [] { ValueDatabase<int> db("s"); }, {{"s.zelto", kEmpty}}},
        FormatCase{"DuplicateKeysLaterWinsFirstPlaceKept",
                   {{"s.zelto", R"({"data":[{"value":1,"key":"a"},{"value":2,"key":"b"},{"value":3,"key":"a"}]})"}},
                   [] {
                     ValueDatabase<int> db("s");
                     // The entries a=1, b=2, a=3 load as a=3, b=2: the last value wins but keeps
                     // the first position. The added "c" then goes to the end, and the save writes
                     // "a" just once.
                     EXPECT_EQ(db.Get("a", 0), 3);
                     db.Set("c", 4);
                   },
                   {{"s.zelto", R"({"data":[{"value":3,"key":"a"},{"value":2,"key":"b"},{"value":4,"key":"c"}]})"}}},
        FormatCase{"CaseSensitiveKeys", {}, [] {
                     ValueDatabase<int> db("s");
                     db.Set("Key", 1);
                     db.Set("key", 2);
                     EXPECT_EQ(db.Get("Key", 0), 1);
                   },
                   {{"s.zelto", R"({"data":[{"value":1,"key":"Key"},{"value":2,"key":"key"}]})"}}},
        FormatCase{"LenientReading",
                   {{"s.zelto", "\xEF\xBB\xBF" R"({"extra":1,"data":[{"key":"a"},{"value":2},{"value":5,"key":"b","note":0}]})"}},
                   [] {
                     ValueDatabase<int> db("s");
                     // Reading skips the byte order mark, the unknown members and the entry that
                     // has no key. An entry with a key but no value still counts as present.
                     EXPECT_TRUE(db.HasKey("a"));
                     EXPECT_EQ(db.Get("a", 9), 0);  // an entry without a value holds 0
                     EXPECT_EQ(db.Get("b", 0), 5);
                     // Saving rewrites the file in the standard form, so the extra members, the
                     // note and the keyless entry disappear from it.
                     db.SaveToDisk();
                   },
                   {{"s.zelto", R"({"data":[{"value":0,"key":"a"},{"value":5,"key":"b"}]})"}}},
        FormatCase{"NoDataMemberIsAnEmptyStore", {{"s.zelto", R"({"other":[]})"}}, [] {
                     ValueDatabase<int> db("s");
                     EXPECT_FALSE(db.HasKey("other"));
                     // The save triggered here replaces the whole document, so the unrelated
                     // "other" member is not carried over.
                     db.Set("a", 1);
                   },
                   {{"s.zelto", R"({"data":[{"value":1,"key":"a"}]})"}}},
        FormatCase{"ClearAndSaveWritesEvenWithoutAutoSave", {}, [] {
                     ValueDatabase<int> db("s");
                     // With autoSave off, Set changes only memory. "a" reaches the file through
                     // the explicit save, while "b" stays unsaved until the store is cleared.
                     db.autoSave = false;
                     db.Set("a", 1);
                     db.SaveToDisk();
                     db.Set("b", 2);
                     EXPECT_TRUE(db.HasUnsavedChanges());
                     // Clearing writes at once, whatever autoSave says, so the file ends up empty
                     // and does not keep the "a" saved earlier.
                     EXPECT_TRUE(db.ClearAndSave());
                     EXPECT_FALSE(db.HasKey("a"));
                   },
                   {{"s.zelto", kEmpty}}},
        FormatCase{"IndentedInsideTheEditor", {}, [] {
                     // Must be set before the write, because the editor flag selects the layout:
                     // four-space indentation instead of the compact single line.
                     engine::Application::SetIsEditor(true);
                     ValueDatabase<int> db("s");
                     db.Set("a", 1);
                   },
                   {{"s.zelto", "{\n    \"data\": [\n        {\n            \"value\": 1,\n            \"key\": \"a\"\n"
                                "        }\n    ]\n}"}}},
        FormatCase{"EraseAll",
                   {{"a.zelto", "{}"},
                    {"b.zelto", "{}"},
                    {"b.zelto.corrupt-1700000000", "{bad"},
                    {"b.zelto.corrupt-1700000000-2", "{bad"},
                    {"notes.txt", "keep"},
                    {"a.zelto.bak", "keep"}},
                   [] {
                     SaveUtility::IntegerDatabase().Set("tutorial_state", 3);
                     SaveUtility::BoolDatabase().Set("seen", true);
                     // A store in a subfolder shows that erasing does not descend: sub/c.zelto
                     // must still be there at the end.
                     std::filesystem::create_directories(engine::DataFolder::Path() / "sub");
                     testsupport::WriteDataFile(engine::DataFolder::Path() / "sub", "c.zelto", "{}");
                     // Removes the .zelto files and their kept-aside copies directly in the data
                     // folder. Names that merely contain the extension, such as a.zelto.bak, are
                     // left alone.
                     SaveUtility::EraseAllData();
                     // The two shared stores differ here. The integer store loses its file but
                     // keeps its values in memory, while the bool store is emptied and its file
                     // written again as an empty one.
                     EXPECT_EQ(SaveUtility::IntegerDatabase().Get("tutorial_state", 0), 3);  // memory is kept
                     EXPECT_FALSE(SaveUtility::BoolDatabase().HasKey("seen"));
                   },
                   {{"a.zelto", std::nullopt},
                    {"b.zelto", std::nullopt},
                    {"b.zelto.corrupt-1700000000", std::nullopt},
                    {"b.zelto.corrupt-1700000000-2", std::nullopt},
                    {"Integers.zelto", std::nullopt},
                    {"_GlobalBool.zelto", kEmpty},
                    {"notes.txt", "keep"},
                    {"a.zelto.bak", "keep"},
                    {"sub/c.zelto", "{}"}}}),
    [](const auto& info) { return std::string(info.param.name); });

using Persistence = testsupport::EngineTest;

TEST_F(Persistence, SharedStoresAreCreatedTogetherOnFirstUse) {
  EXPECT_FALSE(testsupport::ReadDataFile(dataDir, "_GlobalBool.zelto"));
  // Touching only the integer store must also create the bool store's file, which did not exist a
  // line earlier.
  EXPECT_EQ(SaveUtility::IntegerDatabase().Get("tutorial_state", 0), 0);
  EXPECT_EQ(testsupport::ReadDataFile(dataDir, "Integers.zelto"), R"({"data":[]})");
  EXPECT_EQ(testsupport::ReadDataFile(dataDir, "_GlobalBool.zelto"), R"({"data":[]})");
}

TEST_F(Persistence, FailedWriteKeepsTheOldFileAndIsReportedAndRetried) {
  ValueDatabase<int> db("s");
  db.Set("a", 1);
  // From here a non-empty folder sits at the store's path, so the save triggered by the next Set
  // cannot put its file there.
  testsupport::BlockFile(dataDir, "s.zelto");
  db.Set("a", 2);
  // A failed save must leave the change marked as unsaved, or nothing would show that another
  // attempt is needed.
  EXPECT_TRUE(db.HasUnsavedChanges());
  EXPECT_TRUE(log.Contains("SaveToDisk errored out: ")) << log.Dump();
  EXPECT_TRUE(log.Contains("s.zelto")) << log.Dump();
  EXPECT_EQ(db.Get("a", 0), 2);  // memory keeps the new value
  testsupport::UnblockFile(dataDir, "s.zelto");
  // The retry needs no new Set: the value 2 is still in memory and is written once the path is
  // free.
  EXPECT_TRUE(db.SaveToDisk());
  EXPECT_FALSE(db.HasUnsavedChanges());
  EXPECT_EQ(testsupport::ReadDataFile(dataDir, "s.zelto"), R"({"data":[{"value":2,"key":"a"}]})");
}

TEST_F(Persistence, LoadFromDiskGivesNoneForMissingEmptyAndBadFiles) {
  using Record = ValueDatabase<int>::SerializedData;
  EXPECT_FALSE(SaveUtility::LoadFromDisk<Record>("missing"));
  testsupport::WriteDataFile(dataDir, "empty.zelto", "");
  EXPECT_FALSE(SaveUtility::LoadFromDisk<Record>("empty"));
  // A missing file and an empty one both give no record, but neither counts as an error. Only the
  // malformed file below is logged.
  EXPECT_EQ(log.CountOfType(engine::LogType::Error), 0) << log.Dump();
  testsupport::WriteDataFile(dataDir, "bad.zelto", "[1,");
  Record record;
  EXPECT_FALSE(SaveUtility::TryLoadFromDisk("bad", record));
  EXPECT_TRUE(log.Contains("LoadFromDisk errored out: ")) << log.Dump();
  EXPECT_EQ(testsupport::ReadDataFile(dataDir, "bad.zelto"), "[1,");  // a plain load changes nothing
  testsupport::WriteDataFile(dataDir, "good.zelto", R"({"data":[{"value":3,"key":"tutorial_state"}]})");
  ASSERT_TRUE(SaveUtility::TryLoadFromDisk("good", record));
  // Fatal, because the lines below index the first entry.
  ASSERT_EQ(record.data.size(), 1u);
  EXPECT_EQ(record.data[0].key, "tutorial_state");
  EXPECT_EQ(record.data[0].value, 3);
}

TEST_F(Persistence, AFifoInThePlaceOfAStoreIsKeptAsideWithoutBlocking) {
  // Opening a FIFO for reading normally waits for a writer. None ever comes here, so a load that
  // opened it that way would hang the test.
  ASSERT_EQ(::mkfifo((dataDir / "s.zelto").c_str(), 0600), 0);
  ValueDatabase<int> db("s");
  EXPECT_TRUE(log.Contains("not a regular file")) << log.Dump();
  // The name now belongs to a new regular file. The FIFO itself was moved aside, which the count
  // below confirms.
  EXPECT_EQ(testsupport::ReadDataFile(dataDir, "s.zelto"), R"({"data":[]})");
  int aside = 0;
  for (auto& entry : std::filesystem::directory_iterator(dataDir))
    aside += entry.path().filename().string().find(".corrupt-") != std::string::npos;
  EXPECT_EQ(aside, 1);
}

// A valid store too large to be a real one is kept aside unread, as an unreadable one is.
TEST_F(Persistence, AStoreAboveTheDataLimitIsKeptAsideUnread) {
  // The padding alone is as long as the limit, so the whole text is certain to exceed it. The
  // document is otherwise valid and holds a=3, so the Get below can tell a refused file from a
  // parsed one.
  const std::string large =
      R"({"data":[{"value":3,"key":"a"}],"pad":")" + std::string(engine::kMaxDataFileBytes, 'x') + "\"}";
  testsupport::WriteDataFile(dataDir, "s.zelto", large);
  ValueDatabase<int> db("s");
  // The fallback 0 comes back instead of 3, so the entry in the oversized file was not loaded.
  EXPECT_EQ(db.Get("a", 0), 0);
  EXPECT_TRUE(log.Contains("s.zelto: " + std::to_string(large.size()) + " bytes, more than the 16 MiB it may hold"))
      << log.Dump().substr(0, 1000);
  EXPECT_EQ(testsupport::ReadDataFile(dataDir, "s.zelto"), R"({"data":[]})");
  int aside = 0;
  for (auto& entry : std::filesystem::directory_iterator(dataDir))
    aside += entry.path().filename().string().find(".corrupt-") != std::string::npos;
  EXPECT_EQ(aside, 1);
}

TEST_F(Persistence, SaveNamesCannotLeaveTheDataFolder) {
  ValueDatabase<int>::SerializedData record;
  for (const char* name : {"../escape", "sub/file", "", ".."}) {
    // Clearing the log makes each name earn its own message; otherwise the first refusal would
    // satisfy the later checks.
    log.Clear();
    EXPECT_FALSE(SaveUtility::SaveToDisk(name, record)) << name;
    EXPECT_TRUE(log.Contains("is not a plain file name")) << name;
  }
  // This is where "../escape" would have landed if the name had simply been joined to the data
  // folder.
  EXPECT_FALSE(std::filesystem::exists(dataDir.parent_path() / "escape.zelto"));
}

}  // namespace

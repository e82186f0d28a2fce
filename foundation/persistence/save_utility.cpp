/*
 * Turns records into JSON files in the data folder and back, and owns the two shared value stores.
 * Saving builds the whole text in memory before the file is touched; loading goes through
 * existence, read, byte-order mark, emptiness and nesting depth before it parses. Exceptions from
 * the JSON work are caught here and become a log line and a status. Names are checked before a
 * path is built from them, since BuildPath does no checking.
 */
#include "foundation/persistence/save_utility.h"

#include <memory>
#include <system_error>

#include <nlohmann/json.hpp>

#include "engine/core/application.h"
#include "engine/core/atomic_file.h"
#include "engine/core/data_folder.h"
#include "engine/core/excerpt.h"
#include "engine/core/json_depth.h"
#include "engine/core/log.h"
#include "engine/core/static_state.h"
#include "foundation/persistence/value_database.h"

namespace zelto {
namespace {

struct SharedStores {
  std::unique_ptr<ValueDatabase<int>> integers;
  std::unique_ptr<ValueDatabase<bool>> flags;
};

SharedStores& Shared() {
  static SharedStores stores;
  // `integers` stands for both stores: they are made together and reset together. After a static
  // state reset the next call builds them anew, so a reference taken earlier must not be kept
  // across a reset.
  if (!stores.integers) {
    engine::StaticState::Register("zelto.SaveUtility.sharedStores", [] {
      stores.integers.reset();
      stores.flags.reset();
    });
    stores.integers = std::make_unique<ValueDatabase<int>>("Integers");
    stores.flags = std::make_unique<ValueDatabase<bool>>("_GlobalBool");
  }
  return stores;
}

// A save name is one file name in the data folder: no separators, nothing that climbs out.
bool IsPlainName(std::string_view name) {
  // Refuses "", ".", "..", "a/b" and "a\b", and also an embedded null character, at which a
  // C-string file call would cut the name short.
  return !name.empty() && name != "." && name != ".." && name.find('/') == std::string_view::npos &&
         name.find('\\') == std::string_view::npos && name.find('\0') == std::string_view::npos;
}

std::string BadName(std::string_view name) {
  return "save name \"" + std::string(name) + "\" is not a plain file name";
}


// "<name>.zelto", or the copy "<name>.zelto.corrupt-<seconds>[-n]" that KeepAside made of it.
bool IsSaveFileOrAsideCopy(const std::string& file) {
  const std::string_view extension = SaveUtility::SAVE_FILE_EXTENSION;
  if (file.ends_with(extension)) return true;
  // For "slot.zelto.corrupt-17" the mark is found at index 4. A mark at index 0 has no save name
  // before it and does not count.
  const size_t mark = file.rfind(std::string(extension) + std::string(engine::kAsideMark));
  return mark != std::string::npos && mark > 0;
}

}  // namespace

ValueDatabase<int>& SaveUtility::IntegerDatabase() { return *Shared().integers; }
ValueDatabase<bool>& SaveUtility::BoolDatabase() { return *Shared().flags; }

std::filesystem::path SaveUtility::BuildPath(std::string_view saveName) {
  return engine::DataFolder::Path() / (std::string(saveName) + SAVE_FILE_EXTENSION);
}

bool SaveUtility::SaveToDisk(std::string_view saveName, const SaveData& data) {
  if (!IsPlainName(saveName)) {
    engine::Debug::LogError("SaveToDisk errored out: " + BadName(saveName));
    return false;
  }
  std::string text;
  try {
    nlohmann::ordered_json doc = nlohmann::ordered_json::object();
    data.WriteJson(doc);
    // dump throws on text that is not valid UTF-8, so it belongs inside the try; the old file has
    // not been touched at that point.
    text = engine::Application::isEditor() ? doc.dump(4) : doc.dump();
  } catch (const std::exception& e) {  // a key that is not UTF-8, say
    engine::Debug::LogError("SaveToDisk errored out: " + BuildPath(saveName).string() + ": " + e.what());
    return false;
  }
  if (engine::FileResult written = engine::WriteFileAtomic(BuildPath(saveName), text, engine::kMaxDataFileBytes); !written) {
    engine::Debug::LogError("SaveToDisk errored out: " + written.error);
    return false;
  }
  return true;
}

SaveUtility::LoadStatus SaveUtility::LoadInto(std::string_view saveName, SaveData& data) {
  if (!IsPlainName(saveName)) {
    engine::Debug::LogError("LoadFromDisk errored out: " + BadName(saveName));
    return LoadStatus::Failed;
  }
  const std::filesystem::path path = BuildPath(saveName);
  std::error_code ec;
  // symlink_status looks at the link itself, so a link whose target is gone is not taken for a
  // missing save. Errors other than not-found fall through to ReadFile, which reports them.
  if (std::filesystem::symlink_status(path, ec).type() == std::filesystem::file_type::not_found)
    return LoadStatus::Missing;
  std::string text;
  if (engine::FileResult read = engine::ReadFile(path, text, engine::kMaxDataFileBytes); !read) {
    engine::Debug::LogError("LoadFromDisk errored out: " + read.error);
    return LoadStatus::Failed;
  }
  // Dropped before the emptiness test, so a file holding nothing but the mark counts as Empty.
  if (text.compare(0, 3, "\xEF\xBB\xBF") == 0) text.erase(0, 3);
  if (text.empty()) return LoadStatus::Empty;
  // Checked on the raw text, before the parser builds a tree from it.
  if (std::string deep = engine::JsonDepthProblem(text); !deep.empty()) {
    engine::Debug::LogError("LoadFromDisk errored out: " + path.string() + ": " + deep);
    return LoadStatus::Failed;
  }
  try {
    // ReadJson may throw after filling some members, which is why `data` is usable only when the
    // result is Loaded.
    data.ReadJson(nlohmann::ordered_json::parse(text));
  } catch (const std::exception& e) {
    engine::Debug::LogError("LoadFromDisk errored out: " + path.string() + ": " + engine::ParseErrorExcerpt(e.what()));
    return LoadStatus::Failed;
  }
  return LoadStatus::Loaded;
}

bool SaveUtility::KeepAside(std::string_view saveName) {
  if (!IsPlainName(saveName)) return false;
  const std::filesystem::path path = BuildPath(saveName);
  std::filesystem::path aside;
  // On success `aside` holds the new path, which the warning below reports.
  if (const engine::FileResult moved = engine::MoveAside(path, aside); !moved) {
    engine::Debug::LogError("LoadFromDisk " + moved.error + "; the store starts empty and its next save replaces the file");
    return false;
  }
  engine::Debug::LogWarning("LoadFromDisk kept the unreadable " + path.string() + " aside as " + aside.string() +
                            "; the store starts empty");
  return true;
}

void SaveUtility::EraseData(std::string_view saveName) {
  if (!IsPlainName(saveName)) {
    engine::Debug::LogError("EraseData errored out: " + BadName(saveName));
    return;
  }
  const std::filesystem::path path = BuildPath(saveName);
  std::error_code ec;
  // Removing a file that does not exist sets no error, so erasing an absent save is silent.
  std::filesystem::remove(path, ec);
  if (ec) engine::Debug::LogError("EraseData errored out: " + path.string() + ": " + ec.message());
}

void SaveUtility::EraseAllData() {
  const std::filesystem::path folder = engine::DataFolder::Path();
  // Paths are collected first and deleted afterwards, because whether a directory iterator notices
  // changes made during the walk is unspecified.
  std::vector<std::filesystem::path> files;
  std::error_code ec;
  for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    if (!it->is_directory(ec) && IsSaveFileOrAsideCopy(it->path().filename().string())) files.push_back(it->path());
  }
  // A listing that breaks off is logged, and the files found up to then are still deleted.
  if (ec) engine::Debug::LogError("EraseAllData errored out: listing " + folder.string() + ": " + ec.message());
  for (const auto& file : files) {
    std::filesystem::remove(file, ec);
    if (ec) engine::Debug::LogError("EraseAllData errored out: " + file.string() + ": " + ec.message());
  }
  // Comes after the deletions, because it writes the flag file again and the loop above would
  // otherwise remove it.
  BoolDatabase().ClearAndSave();
}

}  // namespace zelto

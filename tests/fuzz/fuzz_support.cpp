#include "fuzz_support.h"

#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "engine/core/content.h"
#include "engine/core/data_folder.h"
#include "engine/core/static_state.h"
#include "engine/core/world.h"
#include "engine/core/log.h"
#include "engine/register_types.h"
#include "foundation/register_types.h"
#include "game/register_types.h"
#include "sdk/core/register_types.h"
#include "sdk/services/register_services_types.h"

namespace fuzz {
namespace {

namespace fs = std::filesystem;

// Links every entry of the project's content folder `sub` into the sandbox's, which stays a real
// folder so that the file under test can sit beside them.
void Mirror(const fs::path& project, const fs::path& sandbox, const char* sub) {
  fs::create_directories(sandbox / sub);
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(project / sub, ec))
    fs::create_directory_symlink(entry.path(), sandbox / sub / entry.path().filename(), ec);
}

fs::path gBase;  // this process's sandbox, removed at exit

Folders Make() {
  const fs::path shm = "/dev/shm";  // memory-backed where there is one: many small writes per second
  gBase = (fs::is_directory(shm) ? shm : fs::temp_directory_path()) / ("zelto-fuzz-" + std::to_string(::getpid()));
  const fs::path& base = gBase;
  fs::remove_all(base);
  Folders f{base / "data", base / "content", base / "scratch"};
  fs::create_directories(f.data);
  fs::create_directories(f.scratch);
  const char* env = std::getenv("ZELTO_CONTENT_DIR");
  const fs::path project = env != nullptr ? fs::path(env) : fs::path(ZELTO_PROJECT_CONTENT);
  for (const char* sub : {"prefabs", "assets", "scenes"}) Mirror(project, f.content, sub);
  std::atexit([] {
    std::error_code ec;
    fs::remove_all(gBase, ec);
  });
  return f;
}

}  // namespace

const Folders& Fresh() {
  static const Folders folders = [] {
    engine::RegisterEngineTypes();
    zelto::RegisterFoundationTypes();
    korval::RegisterCoreTypes();
    korval::RegisterServicesTypes();
    game::RegisterGameTypes();
    return Make();
  }();
  // What an input can leave behind: objects and scenes, cached content, registered statics. The
  // modules' own resets (a physics world among them) are left out: nothing here wakes an object.
  engine::World::Reset();
  engine::Content::Reset();
  engine::StaticState::ResetAll();
  engine::LogHub::Reset();
  engine::DataFolder::Set(folders.data);
  engine::Content::SetRoot(folders.content);
  return folders;
}

void Write(const std::filesystem::path& file, const uint8_t* data, size_t size) {
  std::ofstream(file, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(data), std::streamsize(size));
}

}  // namespace fuzz

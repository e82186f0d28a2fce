/*
 * Gives each test a reset engine, its own temporary folders and a record of the log. SetUp()
 * resets the statics before it registers types and points the engine at the new folders, and
 * TearDown() stops the capture before it resets them again. Frames advance only when a test steps
 * them. A derived fixture that overrides SetUp() has to call this one before it uses the folders
 * or the log.
 */
#include "engine_test.h"

#include <cstdlib>
#include <fstream>
#include <random>

#include "engine/core/content.h"
#include "engine/core/data_folder.h"
#include "engine/core/engine.h"
#include "engine/math/random.h"
#include "engine/physics/physics_settings.h"
#include "engine/register_types.h"

namespace testsupport {

void LogCapture::Start() {
  if (handler_) return;  // a second handler would record every entry twice
  // The handler holds `this`, so Stop() must run before the capture is destroyed. An id of 0 means
  // that none is registered.
  handler_ = engine::LogHub::AddHandler([this](const engine::LogEntry& e) { entries_.push_back(e); }, false);
}
void LogCapture::Stop() {
  if (handler_) engine::LogHub::RemoveHandler(handler_);
  handler_ = 0;
}
std::vector<std::string> LogCapture::Messages() const {
  std::vector<std::string> out;
  for (auto& e : entries_) out.push_back(e.message);
  return out;
}
bool LogCapture::Contains(std::string_view text) const { return Count(text) > 0; }
// Counts entries, not occurrences: a message holding the text twice adds 1.
int LogCapture::Count(std::string_view text) const {
  int n = 0;
  for (auto& e : entries_) n += e.message.find(text) != std::string::npos ? 1 : 0;
  return n;
}
int LogCapture::CountOfType(engine::LogType type) const {
  int n = 0;
  for (auto& e : entries_) n += e.type == type ? 1 : 0;
  return n;
}
std::string LogCapture::Dump() const {
  std::string out;
  for (auto& e : entries_) out += std::string(engine::LogTypeName(e.type)) + ": " + e.message + "\n";
  return out;
}

void EngineTest::SetUp() {
  engine::Engine::Reset();
  engine::LogHub::Reset();
  engine::RegisterEngineTypes();
  static std::mt19937_64 rng{std::random_device{}()};
  // The process id and a random number keep parallel runs and successive tests in separate
  // folders.
  const auto base = std::filesystem::temp_directory_path() /
                    ("zelto-test-" + std::to_string(::getpid()) + "-" + std::to_string(rng()));
  dataDir = base / "data";
  contentDir = base / "content";
  std::filesystem::create_directories(dataDir);
  std::filesystem::create_directories(contentDir);
  engine::DataFolder::Set(dataDir);
  engine::Content::SetRoot(contentDir);
  engine::Random::InitState(1234);
  // Capture starts last, so what the set-up logs is not among the entries a test searches.
  log.Start();
}

void EngineTest::TearDown() {
  log.Stop();
  engine::Engine::Reset();
  engine::LogHub::Reset();
  std::error_code ec;
  // The parent holds both the data and content folders. With the error code, a failed removal does
  // not throw.
  std::filesystem::remove_all(dataDir.parent_path(), ec);
}

void EngineTest::Step(int frames) {
  for (int i = 0; i < frames; ++i) engine::Engine::Step();
}

void EngineTest::StepSeconds(double seconds) {
  // Adding 0.5 rounds to the nearest frame: 0.1 s at 1/60 s is 6.5, cut to 6. Less than half a
  // frame steps nothing.
  const int frames = int(seconds / engine::Engine::frameDelta() + 0.5);
  Step(frames);
}

bool EngineTest::RunUntil(const std::function<bool()>& condition, int maxFrames) {
  for (int i = 0; i < maxFrames; ++i) {
    if (condition()) return true;
    engine::Engine::Step();
  }
  // Sees the effect of the last step. A condition that already holds costs no frame, and it is
  // still tested once when maxFrames is 0.
  return condition();
}

void EngineTest::WriteContent(const std::string& relativePath, const std::string& text) {
  const auto path = contentDir / relativePath;
  std::filesystem::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << text;
}

// A copy of the project's content, so a test can change or add files over it.
void EngineTest::UseProjectContent() {
  if (projectContentCopied_) return;
  projectContentCopied_ = true;
  const char* dir = std::getenv("ZELTO_CONTENT_DIR");
  // The first call replaces files of the same name that WriteContent made earlier; later calls
  // return above.
  std::filesystem::copy(dir ? dir : "content", contentDir,
                        std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
  engine::Content::SetRoot(contentDir);
  engine::PhysicsSettings::ApplyProjectSettings();  // as the program does at start-up
}

}  // namespace testsupport

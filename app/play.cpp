/*
 * Runs the game once from a set of options and turns the outcome into an exit code. Logging,
 * types, data folder, random seed, clock, network, input, sound and screen are set up before the
 * first scene loads, because they are engine-wide state that the scenes then run on. A fixed
 * number of frames is stepped, and the summary is read from that same state before the engine is
 * reset. A refused option or a failed load returns 2, pictures or sound that could not be written
 * return 1, and a complete run returns 0.
 */
#include "app/play.h"

#include "app/snapshots.h"

#include <chrono>
#include <cstdio>
#include <iostream>
#include <random>
#include <thread>
#include <vector>

#include "engine/audio/audio_settings.h"
#include "engine/core/application.h"
#include "engine/core/atomic_file.h"
#include "engine/core/content.h"
#include "engine/physics/physics_settings.h"
#include "engine/core/data_folder.h"
#include "engine/core/engine.h"
#include "engine/core/event.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/imgui/gui.h"
#include "engine/input/touch_replay.h"
#include "engine/input/touch_script.h"
#include "engine/math/random.h"
#include "engine/platform/wall_clock.h"
#include "engine/register_types.h"
#include "engine/net/http.h"
#include "sdk/services/analytics/korval_korvalytics.h"
#include "foundation/register_types.h"
#include "game/flow/game_manager.h"
#include "game/debug/log_display_manager.h"
#include "game/flow/run_summary.h"
#include "game/register_types.h"
#include "game/world/map_manager.h"
#include "sdk/core/config/korval_config_overlay.h"
#include "sdk/core/register_types.h"
#include "sdk/services/adapters/adapters_summary.h"
#include "sdk/services/register_services_types.h"

namespace app {
namespace {

// Plain messages go to stdout and every other type to stderr. Flushing after each line keeps the
// two streams in order when they share a terminal. The stamp is real time: 1.5 s prints as "[
// 1.500]".
void PrintLog(const engine::LogEntry& e) {
  const double t = engine::Time::realtimeSinceStartupAsDouble();
  std::FILE* out = e.type == engine::LogType::Log ? stdout : stderr;
  std::fprintf(out, "[%8.3f] %s: %s\n", t, engine::LogTypeName(e.type), e.message.c_str());
  std::fflush(out);
}

// "scenes/sdk_demo" -> "sdk_demo".
std::string SceneName(const std::string& path) { return path.substr(path.find_last_of('/') + 1); }

// The build index of the scene named `name` (0 when empty), or -1.
int StartScene(const std::vector<std::string>& scenes, const std::string& name) {
  // Only the part after the last '/' is compared, so "sdk_demo" matches but "scenes/sdk_demo" does
  // not, and of two scenes with the same last part the first wins. Not found is -1 because 0 is a
  // valid index.
  if (name.empty()) return 0;
  for (size_t i = 0; i < scenes.size(); ++i)
    if (SceneName(scenes[i]) == name) return int(i);
  return -1;
}

// The immediate-mode panel's controls of the last frame, when a scene draws one.
std::string GuiSummary() {
  // The text starts with a space because it is appended to the Screens line; with no controls it
  // adds nothing.
  const auto& controls = engine::Gui::controls();
  if (controls.empty()) return "";
  return " GUI panel: " + std::to_string(controls.size()) + " controls.";
}

}  // namespace

int Play(const PlayOptions& options) {
  // The log handler goes in before anything else, so messages from the setup steps below are
  // printed too.
  engine::LogHub::SetMainThread();
  engine::LogHub::AddHandler(PrintLog, false);
  engine::RegisterEngineTypes();
  zelto::RegisterFoundationTypes();
  korval::RegisterCoreTypes();
  korval::RegisterServicesTypes();
  game::RegisterGameTypes();

  // Set before the check below, so that the folder tested is the one the run will use.
  if (!options.dataDir.empty()) engine::DataFolder::Set(options.dataDir);
  // Refused before the run: one that cannot save would run to its end and keep nothing.
  if (engine::FileResult usable = engine::DataFolder::CheckWritable(); !usable) {
    std::fprintf(stderr, "zelto: %s%s\n", options.dataDir.empty() ? "data folder: " : "--data-dir: ",
                 usable.error.c_str());
    return 2;
  }
  engine::Application::SetIsDevelopmentBuild(options.dev);
  // A drawn seed is logged below, so the run can be repeated with --seed. Seeds above 2147483647
  // turn negative in the int but stay distinct: 4294967295 becomes -1.
  const uint32_t seed = options.seed.value_or(uint32_t(std::random_device{}()));
  engine::Random::InitState(int(seed));
  char seconds[32];
  std::snprintf(seconds, sizeof seconds, "%.2f", options.seconds);
  engine::Debug::Log("zelto play: seed " + std::to_string(seed) + ", " + seconds + " s, content '" + options.content +
                     "', data folder '" + engine::DataFolder::Path().string() + "'");
  engine::Content::SetRoot(options.content);
  if (!options.config.empty())
    if (auto loaded = korval::KorvalConfigOverlay::Load(options.config); !loaded) {
      std::fprintf(stderr, "zelto: %s\n", loaded.error.c_str());
      return 2;
    }

  // One start point serves the real clock, the pacing and the summary's real seconds. It is taken
  // before the scenes load, so loading time counts. The clock's lambda holds a copy and does not
  // depend on this variable's lifetime.
  const auto wallStart = std::chrono::steady_clock::now();
  if (options.realtime)
    engine::Time::SetRealClock([wallStart] {
      return std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    });
  else
    engine::WallClock::FollowSimulatedTime();  // playtime and time stamps follow the simulated run
  // Paced frames must never wait on the network; headless ones wait for the answers routines await.
  engine::Http::SetFrameWaits(!options.realtime);
  // Routing is replaced only when one of the two flags is given. It holds the PEM text itself, not
  // the file's name, so the file is read here.
  if (!options.trustCa.empty() || !options.connectTo.empty()) {
    engine::HttpRouting routing;
    routing.connectTo = options.connectTo;
    if (!options.trustCa.empty())
      if (engine::FileResult read = engine::ReadFile(options.trustCa, routing.trustedCaPem); !read) {
        std::fprintf(stderr, "zelto: --trust-ca: %s\n", read.error.c_str());
        return 2;
      }
    engine::Http::SetRouting(std::move(routing));
  }

  if (!options.input.empty()) {
    try {
      engine::TouchReplay::Start(engine::LoadTouchScript(options.input));
    } catch (const engine::TouchScriptError& e) {
      std::fprintf(stderr, "zelto: %s\n", e.what());
      return 2;
    }
  }

  // Recording starts before the first scene loads, so that the mix covers the run from its first
  // frame.
  if (!options.audioOut.empty() && !engine::AudioOutput::StartRecording(options.audioOut)) {
    std::fprintf(stderr, "zelto: cannot write the mix to '%s'\n", options.audioOut.c_str());
    return 2;
  }
  // Starts from the current resolution so that its other fields are kept. Testing the width is
  // enough, as ParseSize sets both sides or neither.
  if (options.width > 0) {
    engine::Resolution size = engine::Screen::currentResolution();
    size.width = options.width;
    size.height = options.height;
    engine::Screen::SetCurrentResolution(size);
  }
  // Declared outside the condition because the exit code asks it for failures; when never started
  // it reports none. Picture requests hold its address, so it has to live until the engine is
  // reset at the end.
  Snapshots snapshots;
  if (!options.snapshot.empty()) {
    std::string error;
    if (!snapshots.Start(options.snapshot, options.snapshotEvery, error)) {
      std::fprintf(stderr, "zelto: %s\n", error.c_str());
      return 2;
    }
  }

  game::WatchRun();
  try {
    const std::vector<std::string> scenes = engine::Content::LoadBuildList();
    const int first = StartScene(scenes, options.scene);
    if (first < 0) {
      std::string names;
      for (const std::string& path : scenes) names += (names.empty() ? "" : ", ") + SceneName(path);
      std::fprintf(stderr, "zelto: --scene: no scene '%s' in the build list (%s)\n", options.scene.c_str(),
                   names.c_str());
      return 2;
    }
    engine::PhysicsSettings::ApplyProjectSettings();
    // The list has to be set before LoadScene, since the start scene is passed as an index into
    // it.
    engine::SceneManager::SetBuildList(scenes);
    engine::SceneManager::LoadScene(first);
  } catch (const engine::ContentError& e) {
    std::fprintf(stderr, "zelto: %s\n", e.what());
    return 2;
  }

  // Rounds to the nearest frame, so a quotient such as 1799.9999 does not lose one. With frames of
  // 1/60 s, 30 s gives 1800 frames, and 0.51 s gives 30.6, hence 31.
  const auto frames = uint64_t(options.seconds / engine::Engine::frameDelta() + 0.5);
  bool mapRequested = false;
  for (uint64_t i = 0; i < frames && !engine::Application::isQuitRequested(); ++i) {
    // Frames are counted from 1 here, so the last one equals the total and always gets its
    // picture.
    if (!options.snapshot.empty()) snapshots.BeforeFrame(i + 1, frames);
    engine::Engine::Step();
    // Looked at after each step until the level session is active and the map manager exists. If
    // that never happens, the run ends normally without entering the map.
    if (options.map && !mapRequested && game::GameManager::instance && game::GameManager::instance->isLevelActive)
      if (game::MapManager* maps = game::MapManager::instance.Get()) {
        // Set before the map loads, so the request is made once even if the level session ends and
        // becomes active again.
        mapRequested = true;
        // Only now is the number of maps known.
        if (size_t(*options.map) >= maps->maps.size()) {
          std::fprintf(stderr, "zelto: --map: takes a map number below %zu (the game has %zu maps), not %d\n",
                       maps->maps.size(), maps->maps.size(), *options.map);
          return 2;
        }
        maps->LoadMap(*options.map);
      }
    // A scene can also fail to load in the middle of a run. That ends it at once, and only the
    // first error is printed.
    if (!engine::SceneManager::loadErrors().empty()) {
      std::fprintf(stderr, "zelto: %s\n", engine::SceneManager::loadErrors().front().c_str());
      return 2;
    }
    if (options.realtime) {
      // Each deadline counts from the start, not from the previous frame, so oversleeping does not
      // add up: at rate 60, frame 60 is due at 1.0 s. A late frame does not sleep, which lets the
      // run catch up. A target rate of 0 or below counts as 60.
      const int rate = engine::Application::targetFrameRate() > 0 ? engine::Application::targetFrameRate() : 60;
      std::this_thread::sleep_until(wallStart + std::chrono::duration<double>(double(i + 1) / rate));
    }
  }
  engine::Engine::Quit();
  // True as well when no recording was asked for. A failure is kept rather than returned here, so
  // the summary is still printed and the exit code reports it.
  const bool soundWritten = options.audioOut.empty() || engine::AudioOutput::StopRecording();

  // One line a topic, each one grep away.
  const game::RunSummary run = game::DescribeRun();
  // An empty topic prints no line. There is no space after the colon in the format because the
  // texts bring their own.
  const auto line = [](const char* topic, const std::string& text) {
    if (!text.empty()) std::printf("%s:%s\n", topic, text.c_str());
  };
  std::printf("\nRun summary: %llu frames, %.2f simulated seconds (%.2f s real), %d scenes loaded (active: '%s'), "
              "%llu events raised.%s\n",
              (unsigned long long)engine::Engine::framesRun(), engine::Time::timeAsDouble(),
              std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count(),
              engine::SceneManager::loadedSinceStart(),
              engine::SceneManager::GetActiveScene() ? engine::SceneManager::GetActiveScene()->name().c_str() : "none",
              (unsigned long long)engine::EventStats::raised, run.session.c_str());
  line("Progress", run.progress);
  line("Fight", run.fight);
  line("Screens", run.screens + " " + game::DescribeConsole() + GuiSummary() +
                      (options.snapshot.empty() ? "" : snapshots.Describe()));
  line("Sound and ads", run.soundAndAds + (soundWritten ? "" : " The sound mix could not be written whole to '" +
                                                                   options.audioOut + "'."));
  std::printf("%s\n%s\n", korval::DescribeAdapters().c_str(), korval::DescribeKorvalytics().c_str());
  // Flushed before the reset, so the summary comes out ahead of anything the teardown logs to
  // stderr.
  std::fflush(stdout);
  // Ends what still runs (the network worker among it) before the process exits.
  engine::Engine::Reset();
  // A run whose pictures or sound did not reach their files has failed, though it ran to the end.
  return soundWritten && snapshots.failed() == 0 ? 0 : 1;
}

}  // namespace app

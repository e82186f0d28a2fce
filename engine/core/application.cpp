/*
 * Backs the static getters and setters of Application, Screen and QualitySettings with file-local
 * globals, which the setters overwrite without checking the value. Three hooks registered during
 * static initialisation put the defaults back. Only the quit flag is atomic; the other values have
 * no lock, so no thread may read them while another sets them.
 */
#include "engine/core/application.h"

#include <atomic>
#include <optional>

#include "engine/core/data_folder.h"
#include "engine/core/static_state.h"

namespace engine {
namespace {

// The member initialisers are the defaults: a reset assigns a fresh AppState, so a new field needs
// no change to the hook.
struct AppState {
  RuntimePlatform platform = RuntimePlatform::Android;
  std::string version = "1.0.0";
  std::string productName = "Zelto";
  std::string companyName = "Zelto Studio";
  std::string identifier = "com.zelto.game";
  bool isEditor = false;
  bool isDevelopmentBuild = false;
  int targetFrameRate = -1;
};

struct ScreenState {
  Resolution resolution;
  std::optional<Rect> safeArea;  // unset: follows the resolution
  int sleepTimeout = SleepTimeout::SystemSetting;
  float dpi = 420.0f;
};

AppState gApp;
ScreenState gScreen;
int gVSyncCount = 1;
// Kept out of AppState because an atomic member would take away the struct assignment that the
// reset uses.
std::atomic<bool> gQuitRequested{false};

// Initialised after the globals above, which the hooks assign to, as definitions in one file are
// initialised in order.
[[maybe_unused]] const bool gRegistered = [] {
  StaticState::Register("engine.Application", [] {
    gApp = AppState{};
    gQuitRequested = false;
  });
  StaticState::Register("engine.Screen", [] { gScreen = ScreenState{}; });
  StaticState::Register("engine.QualitySettings", [] { gVSyncCount = 1; });
  return true;
}();

}  // namespace

double RefreshRate::value() const {
  // Divides in double: 60000 / 1001 gives about 59.94, where integer division would give 59.
  return denominator == 0 ? 0.0 : static_cast<double>(numerator) / static_cast<double>(denominator);
}

RuntimePlatform Application::platform() { return gApp.platform; }
void Application::SetPlatform(RuntimePlatform platform) { gApp.platform = platform; }
// The string getters return copies, so a later setter or reset does not change what a caller
// holds.
std::string Application::version() { return gApp.version; }
void Application::SetVersion(std::string version) { gApp.version = std::move(version); }
std::string Application::productName() { return gApp.productName; }
void Application::SetProductName(std::string name) { gApp.productName = std::move(name); }
std::string Application::companyName() { return gApp.companyName; }
void Application::SetCompanyName(std::string name) { gApp.companyName = std::move(name); }
std::string Application::identifier() { return gApp.identifier; }
void Application::SetIdentifier(std::string identifier) { gApp.identifier = std::move(identifier); }
bool Application::isEditor() { return gApp.isEditor; }
void Application::SetIsEditor(bool isEditor) { gApp.isEditor = isEditor; }
bool Application::isDevelopmentBuild() { return gApp.isDevelopmentBuild; }
void Application::SetIsDevelopmentBuild(bool isDevelopmentBuild) { gApp.isDevelopmentBuild = isDevelopmentBuild; }
int Application::targetFrameRate() { return gApp.targetFrameRate; }
void Application::SetTargetFrameRate(int frameRate) { gApp.targetFrameRate = frameRate; }
std::filesystem::path Application::persistentDataPath() { return DataFolder::Path(); }
bool Application::isQuitRequested() { return gQuitRequested.load(); }
// Raises a flag and returns, so the caller's code runs on; further calls change nothing.
void Application::Quit() { gQuitRequested.store(true); }

int Screen::width() { return gScreen.resolution.width; }
int Screen::height() { return gScreen.resolution.height; }
Resolution Screen::currentResolution() { return gScreen.resolution; }
void Screen::SetCurrentResolution(Resolution resolution) { gScreen.resolution = resolution; }
// Once set, the area stays as given even when the resolution changes, until the screen state is
// reset. Unset, it is worked out on each call: the default resolution gives (0, 0, 1080, 1920).
Rect Screen::safeArea() {
  if (gScreen.safeArea) return *gScreen.safeArea;
  return Rect(0.0f, 0.0f, static_cast<float>(gScreen.resolution.width),
              static_cast<float>(gScreen.resolution.height));
}
void Screen::SetSafeArea(Rect area) { gScreen.safeArea = area; }
int Screen::sleepTimeout() { return gScreen.sleepTimeout; }
void Screen::SetSleepTimeout(int timeout) { gScreen.sleepTimeout = timeout; }
float Screen::dpi() { return gScreen.dpi; }
void Screen::SetDpi(float dpi) { gScreen.dpi = dpi; }

int QualitySettings::vSyncCount() { return gVSyncCount; }
void QualitySettings::SetVSyncCount(int count) { gVSyncCount = count; }

}  // namespace engine

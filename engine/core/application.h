#pragma once
// Process-wide facts about the application, the screen and quality settings (platform, version,
// names, build flags, screen size and safe area, frame rate, vertical sync), settable by tests and
// the command line.

#include <cstdint>
#include <filesystem>
#include <string>

#include "engine/math/rect.h"

namespace engine {

enum class RuntimePlatform { LinuxPlayer, Android, IPhonePlayer, WindowsEditor, LinuxEditor };

struct RefreshRate {
  uint32_t numerator = 60;
  uint32_t denominator = 1;
  double value() const;  // numerator / denominator; 0 when the denominator is 0
};

struct Resolution {
  int width = 1080;
  int height = 1920;
  RefreshRate refreshRateRatio;
};

struct SleepTimeout {
  static constexpr int NeverSleep = -1;
  static constexpr int SystemSetting = -2;
};

// Application facts and settings. Plain process-wide values with setters so tests and the command
// line can shape them; StaticState::ResetAll() restores the defaults.
class Application {
 public:
  static RuntimePlatform platform();  // default Android: headless runs pretend to be the phone build
  static void SetPlatform(RuntimePlatform platform);
  static std::string version();  // default "1.0.0"
  static void SetVersion(std::string version);
  static std::string productName();  // default "Zelto"
  static void SetProductName(std::string name);
  static std::string companyName();  // default "Zelto Studio"
  static void SetCompanyName(std::string name);
  static std::string identifier();  // default "com.zelto.game"
  static void SetIdentifier(std::string identifier);
  static bool isEditor();  // default false
  static void SetIsEditor(bool isEditor);
  static bool isDevelopmentBuild();  // default false; zelto --dev sets it
  static void SetIsDevelopmentBuild(bool isDevelopmentBuild);
  static int targetFrameRate();  // default -1 (platform default)
  static void SetTargetFrameRate(int frameRate);
  static std::filesystem::path persistentDataPath();  // DataFolder::Path()
  static bool isQuitRequested();  // safe to read from any thread
  static void Quit();             // the run loop stops at the end of the current frame
};

class Screen {
 public:
  static int width();  // currentResolution().width
  static int height();
  static Resolution currentResolution();
  static void SetCurrentResolution(Resolution resolution);
  static Rect safeArea();  // the whole screen unless set
  static void SetSafeArea(Rect area);
  static int sleepTimeout();  // default SleepTimeout::SystemSetting
  static void SetSleepTimeout(int timeout);
  static float dpi();  // default 420
  static void SetDpi(float dpi);
};

class QualitySettings {
 public:
  static int vSyncCount();  // default 1
  static void SetVSyncCount(int count);
};

}  // namespace engine

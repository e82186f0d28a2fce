/*
 * Checks the process-wide application, screen and quality settings: their defaults, their setters
 * and the reset that restores them. The values are static and outlive a test, so the fixture
 * resets them before and after each one. One shared set of expectations describes the defaults and
 * runs both on the fresh state and after a reset that follows changes to all of them. Smaller
 * tests cover the derived safe area, a zero refresh denominator and the data path.
 */
#include "engine/core/application.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "engine/core/data_folder.h"
#include "engine/core/static_state.h"

namespace engine {
namespace {

// Resetting on both sides protects these tests from state left earlier in the process, and later
// tests from these.
class ApplicationTest : public ::testing::Test {
 protected:
  void SetUp() override { StaticState::ResetAll(); }
  void TearDown() override { StaticState::ResetAll(); }
};

// Shared by the start and the end of the reset test, so both states are held to the same values.
void ExpectDefaults() {
  EXPECT_EQ(Application::platform(), RuntimePlatform::Android);
  EXPECT_EQ(Application::version(), "1.0.0");
  EXPECT_EQ(Application::productName(), "Zelto");
  EXPECT_EQ(Application::companyName(), "Zelto Studio");
  EXPECT_EQ(Application::identifier(), "com.zelto.game");
  EXPECT_FALSE(Application::isEditor());
  EXPECT_FALSE(Application::isDevelopmentBuild());
  EXPECT_EQ(Application::targetFrameRate(), -1);
  EXPECT_FALSE(Application::isQuitRequested());
  EXPECT_EQ(Screen::width(), 1080);
  EXPECT_EQ(Screen::height(), 1920);
  EXPECT_EQ(Screen::currentResolution().refreshRateRatio.value(), 60.0);
  EXPECT_TRUE(Screen::safeArea() == Rect(0, 0, 1080, 1920));
  EXPECT_EQ(Screen::sleepTimeout(), SleepTimeout::SystemSetting);
  EXPECT_EQ(Screen::dpi(), 420.0f);
  EXPECT_EQ(QualitySettings::vSyncCount(), 1);
}

TEST_F(ApplicationTest, StartsWithDefaultsAndResetRestoresThem) {
  ExpectDefaults();

  // Each new value differs from its default; otherwise a setter or a reset that did nothing would
  // go unnoticed.
  Application::SetPlatform(RuntimePlatform::LinuxEditor);
  Application::SetVersion("2.3.4");
  Application::SetProductName("P");
  Application::SetCompanyName("C");
  Application::SetIdentifier("id");
  Application::SetIsEditor(true);
  Application::SetIsDevelopmentBuild(true);
  Application::SetTargetFrameRate(30);
  Application::Quit();
  // The refresh rate is a fraction, here 120000 / 1001, about 119.88 Hz, which a whole number
  // could not hold.
  Screen::SetCurrentResolution({720, 1280, {120000, 1001}});
  Screen::SetSafeArea(Rect(0, 40, 720, 1200));
  Screen::SetSleepTimeout(SleepTimeout::NeverSleep);
  Screen::SetDpi(326);
  QualitySettings::SetVSyncCount(0);

  EXPECT_EQ(Application::platform(), RuntimePlatform::LinuxEditor);
  EXPECT_EQ(Application::version(), "2.3.4");
  EXPECT_EQ(Application::productName(), "P");
  EXPECT_EQ(Application::companyName(), "C");
  EXPECT_EQ(Application::identifier(), "id");
  EXPECT_TRUE(Application::isEditor());
  EXPECT_TRUE(Application::isDevelopmentBuild());
  EXPECT_EQ(Application::targetFrameRate(), 30);
  EXPECT_TRUE(Application::isQuitRequested());
  EXPECT_EQ(Screen::width(), 720);
  EXPECT_EQ(Screen::height(), 1280);
  EXPECT_DOUBLE_EQ(Screen::currentResolution().refreshRateRatio.value(), 120000.0 / 1001.0);
  EXPECT_TRUE(Screen::safeArea() == Rect(0, 40, 720, 1200));
  EXPECT_EQ(Screen::sleepTimeout(), SleepTimeout::NeverSleep);
  EXPECT_EQ(Screen::dpi(), 326.0f);
  EXPECT_EQ(QualitySettings::vSyncCount(), 0);

  StaticState::ResetAll();
  ExpectDefaults();
}

// With no safe area set, it is worked out from the current resolution and covers the whole screen.
TEST_F(ApplicationTest, UnsetSafeAreaFollowsTheResolution) {
  Screen::SetCurrentResolution({1440, 3200, {}});
  EXPECT_TRUE(Screen::safeArea() == Rect(0, 0, 1440, 3200));
}

TEST_F(ApplicationTest, RefreshRateWithZeroDenominatorIsZero) {
  // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
  EXPECT_EQ((RefreshRate{60, 0}.value()), 0.0);
}

TEST_F(ApplicationTest, PersistentDataPathIsTheDataFolder) {
  // The process id keeps test processes that run at the same time in separate folders.
  const auto dir = std::filesystem::temp_directory_path() / ("zelto-app-" + std::to_string(::getpid()));
  DataFolder::Set(dir);
  // A non-fatal check, so the folder is still removed when it fails.
  EXPECT_EQ(Application::persistentDataPath(), dir);
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace engine

/*
 * Tests the way from the entry scene to the game scene: the frame rate, the launch event, the
 * loading bar and load requests that collide, and also the removal of a second event system. The
 * StartUp fixture writes its own small scenes and build list, and the tests then load by index and
 * step frames. Loading the entry scene is enough to set off the load of the game scene, but only
 * after its start steps and the launch event, so tests that need a running load step twice first.
 */
#include <gtest/gtest.h>

#include "engine/core/application.h"
#include "engine/core/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/event_system.h"
#include "game/flow/entry_scene_handler.h"
#include "game/flow/event_system_deduplicator.h"
#include "game/flow/game_manager.h"
#include "game/flow/scene_loader.h"
#include "game/flow/sdk_initializer.h"
#include "game_flow_test.h"

using namespace engine;
using namespace game;

namespace {

// A display rate given as a fraction, and the whole frame rate expected from it.
struct RateCase {
  uint32_t numerator, denominator;
  int expected;
};

class RefreshRate : public ::testing::TestWithParam<RateCase> {};

TEST_P(RefreshRate, BecomesAClampedWholeFrameRate) {
  EXPECT_EQ(EntrySceneHandler::TargetFrameRateFor(GetParam().numerator, GetParam().denominator), GetParam().expected);
}

// The bounds are 30 and 60, so 120 falls to 60 and 24 rises to 30. 60000 / 1001 is about 59.94 and
// gives 59, so the fraction is cut off and not rounded. A zero denominator gives the lower bound,
// even where the ratio would be infinite.
INSTANTIATE_TEST_SUITE_P(Displays, RefreshRate,
                         ::testing::Values(RateCase{120, 1, 60}, RateCase{24, 1, 30}, RateCase{60000, 1001, 59},
                                           RateCase{60, 0, 30},                // infinite ratio
                                           RateCase{0, 0, 30},                 // not a number
                                           RateCase{4000000000u, 1, 60},       // beyond the integer range
                                           RateCase{45, 1, 45}));

// The loader's progressFill points at the Fill object through id 3, so the two numbers must stay
// equal. The canvas starts hidden; a target alpha of 1 later on therefore comes from the loader
// showing it.
const char* kEntry = R"({"objects": [
  {"name": "EntrySceneHandler", "components": [{"type": "EntrySceneHandler"}]},
  {"name": "SDKInitializer", "components": [{"type": "SDKInitializer"}]},
  {"name": "SceneLoader", "components": [{"type": "SceneLoader", "progressFill": {"ref": 3}}], "children": [
    {"name": "LoadingCanvas", "transform": {"type": "RectTransform"},
     "components": [{"type": "CanvasGroup"}, {"type": "CanvasVisibilityController", "startHidden": true, "alpha": {"smoothing": 15}}],
     "children": [{"id": 3, "name": "Fill", "transform": {"type": "RectTransform"}, "components": [{"type": "Image"}]}]}]}]})";

const char* kGame = R"({"objects": [
  {"name": "GameManager", "components": [{"type": "GameManager"}]},
  {"name": "Starter", "components": [{"type": "GameStarter", "autoStart": true}]}]})";

class StartUp : public testsupport::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    // The order here gives the build indices that the tests use: zero is 0, entry is 1 and game is
    // 2. The file must be written before LoadBuildList is called below.
    WriteContent("build.json", R"({"scenes": ["scenes/zero", "scenes/entry", "scenes/game"]})");
    WriteContent("scenes/zero.scene.json", R"({"objects": []})");
    WriteContent("scenes/entry.scene.json", kEntry);
    WriteContent("scenes/game.scene.json", kGame);
    SceneManager::SetBuildList(Content::LoadBuildList());
  }
};

TEST_F(StartUp, EntrySceneSetsTheScreenAndLoadsTheGameSceneBehindTheLoadingBar) {
  // Set before the entry scene loads, and to 120 Hz, so that the expected 60 shows the upper bound
  // at work.
  Screen::SetCurrentResolution({1080, 1920, {120, 1}});
  SceneManager::LoadScene(1);
  bool launched = false;
  // The instance exists as soon as LoadScene returns, and the event comes only in the second
  // frame, so subscribing here is early enough.
  SDKInitializer::instance->InitLaunchedEvent.Subscribe([&] { launched = true; });
  Step();  // start steps
  EXPECT_EQ(Application::targetFrameRate(), 60);
  EXPECT_EQ(QualitySettings::vSyncCount(), 0);
  EXPECT_EQ(Screen::sleepTimeout(), SleepTimeout::NeverSleep);
  EXPECT_FALSE(launched);
  Step();
  EXPECT_TRUE(launched) << "one frame after the start step";
  ASSERT_TRUE(SceneLoader::instance->activeLoadOperation.IsRunning());

  Image* fill = SceneLoader::instance->progressFill.Get();
  auto* canvas = SceneLoader::instance->visibility.Get();
  ASSERT_TRUE(fill && canvas);
  EXPECT_EQ(canvas->targetAlpha(), 1.0f);
  EXPECT_EQ(fill->fillAmount(), 0.0f);

  // Record the bar and the scene frame by frame until the loader is idle.
  std::vector<float> fills;
  int doneFrame = -1, idleFrame = -1;
  const int launchFrame = Time::frameCount();
  // The limit of 120 frames keeps a stuck load from hanging the test; idleFrame then stays -1 and
  // the frame difference below cannot match.
  for (int i = 0; i < 120 && idleFrame < 0; ++i) {
    Step();
    // Only changes are kept, so the number of frames the bar stands still does not matter to the
    // list.
    if (fills.empty() || fills.back() != fill->fillAmount()) fills.push_back(fill->fillAmount());
    if (doneFrame < 0 && fill->fillAmount() == 1.0f) doneFrame = Time::frameCount();
    if (!SceneLoader::instance->activeLoadOperation.IsRunning()) idleFrame = Time::frameCount();
  }
  EXPECT_EQ(SceneManager::GetActiveScene()->name(), "game");
  EXPECT_EQ(fills, (std::vector<float>{0.0f, 0.45f, 0.9f, 1.0f}));
  EXPECT_GE(doneFrame - launchFrame, 15) << "the load starts 0.25 s after the request";
  // Shown 0.25 s more after the bar is full, then hidden, then one more frame.
  EXPECT_EQ(idleFrame - doneFrame, 15 + 1);
  EXPECT_EQ(canvas->targetAlpha(), 0.0f);
  EXPECT_TRUE(EntrySceneHandler::instance && SDKInitializer::instance) << "the entry singletons survive the load";
  ASSERT_TRUE(GameManager::instance);
  // An auto-starting GameStarter raises the start two frames after its start step, so three frames
  // are enough.
  Step(3);
  EXPECT_TRUE(GameManager::instance->isLevelActive);
}

TEST_F(StartUp, SecondLoadRequestDuringALoadIsRefusedOnce) {
  SceneManager::LoadScene(1);
  Step(2);
  ASSERT_TRUE(SceneLoader::instance->activeLoadOperation.IsRunning());
  // The load begun by the entry scene is still running, so each of the two calls is refused with
  // its own warning and neither is queued for later.
  SceneLoader::LoadScene(2, false);
  SceneLoader::LoadScene(2, false);
  EXPECT_EQ(log.Count("There is an active load operation. Ignoring."), 2);
  StepSeconds(2);
  EXPECT_EQ(SceneManager::loadedSinceStart(), 2) << "entry, then game once";
}

TEST_F(StartUp, TwoRequestsFromIdleMakeOneLoadAndOneWarning) {
  SceneManager::LoadScene(1);
  // Waits until the first load is over and the loader is idle. The log is cleared afterwards, so
  // only warnings from the two calls below are counted.
  ASSERT_TRUE(RunUntil([] { return GameManager::instance && !SceneLoader::instance->activeLoadOperation; }));
  ASSERT_EQ(SceneManager::loadedSinceStart(), 2);
  log.Clear();
  // The first call occupies the loader at once: the second is refused although no frame has run
  // between them.
  SceneLoader::LoadScene(2, false);
  SceneLoader::LoadScene(1, false);
  EXPECT_EQ(log.Count("There is an active load operation. Ignoring."), 1);
  ASSERT_TRUE(RunUntil([] { return !SceneLoader::instance->activeLoadOperation; }));
  EXPECT_EQ(SceneManager::loadedSinceStart(), 3);
  EXPECT_EQ(SceneManager::GetActiveScene()->name(), "game") << "the first request's scene";
}

TEST_F(StartUp, SkippingTheLoadingScreenLoadsAtOnceEvenDuringALoad) {
  SceneManager::LoadScene(1);
  Step(2);
  ASSERT_TRUE(SceneLoader::instance->activeLoadOperation.IsRunning());
  // With true the new scene is already active when the call returns, without a step and without
  // the refusal that a normal request would meet here.
  SceneLoader::LoadScene(0, true);
  EXPECT_EQ(SceneManager::GetActiveScene()->name(), "zero");
}

TEST_F(StartUp, WithoutALoaderTheSceneLoadsSynchronously) {
  // No scene with a SceneLoader has been loaded, so the request cannot go through the loading bar
  // and is carried out within the call.
  SceneLoader::LoadScene(2, false);
  EXPECT_EQ(SceneManager::GetActiveScene()->name(), "game");
}

TEST_F(StartUp, MissingLaunchGateIsReportedNotCrashed) {
  // Replaces the fixture's entry scene before it is loaded, leaving the handler without the object
  // whose launch event it needs.
  WriteContent("scenes/entry.scene.json", R"({"objects": [{"name": "E", "components": [{"type": "EntrySceneHandler"}]}]})");
  SceneManager::LoadScene(1);
  Step(3);
  EXPECT_TRUE(log.Contains("holds no SDKInitializer")) << log.Dump();
}

// An object with an event system, and with a deduplicator when `deduplicates`.
GameObject* MakeEventSystem(const char* name, bool deduplicates, bool withEventSystem = true) {
  GameObject* go = GameObject::Create(name);
  if (withEventSystem) go->AddComponent<EventSystem>();
  if (deduplicates) go->AddComponent<EventSystemDeduplicator>();
  return go;
}

TEST_F(StartUp, TheDeduplicatorRemovesOnlyASecondEventSystem) {
  // Held as Ref and not as a raw pointer, because a Ref tests false once its object is destroyed
  // and can still be checked after the steps.
  Ref<GameObject> alone = MakeEventSystem("Alone", true);
  Step(2);
  EXPECT_TRUE(alone) << "the only event system stays";

  Ref<GameObject> bare = MakeEventSystem("NoEventSystem", true, false);
  Ref<GameObject> newcomer = MakeEventSystem("Newcomer", true);
  Step(2);
  EXPECT_TRUE(bare) << "an object without an event system is not its business";
  EXPECT_FALSE(newcomer);
  EXPECT_EQ(EventSystem::current(), alone->GetComponent<EventSystem>());

  // The survivor goes first, so that neither of the next two meets an event system older than
  // itself.
  Object::Destroy(alone.Get());
  Step();
  Ref<GameObject> first = MakeEventSystem("First", true);
  Ref<GameObject> second = MakeEventSystem("Second", true);
  Step(2);
  // Which of the two stays is left open; the check fails if both stay or both go.
  EXPECT_NE(bool(first), bool(second)) << "of two starting in one frame, one stays";
  EXPECT_EQ(EventSystem::Count(), 1);
}

}  // namespace

/*
 * Boots the SDK from a small scene on a simulated clock and checks what each stage leaves behind:
 * the published configuration, the frame rate, the facade, the loading screen and the switch to
 * the next scene. The Bootstrap fixture writes the content files and records when the boot's end
 * event fires, while EntryProbe records when the next scene's object awakes, so the tests can
 * compare the two times. Loading scene 0 runs the creation step at once, and the rest needs frames
 * to pass. A separate parameterised suite drives the loading screen's handler directly, without
 * any boot, to pin down its rounding.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/application.h"
#include "engine/core/content.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "korval_test.h"
#include "sdk/core/bootstrap/korval_bootstrap_scene_loading_handler.h"
#include "sdk/core/config/korval_config_object.h"
#include "sdk/core/facade/korval.h"

using namespace korval;
using engine::GameObject;
using engine::SceneManager;

namespace {

// Notes when scene 1's objects are created.
class EntryProbe : public engine::Behaviour {
  ENGINE_OBJECT(EntryProbe, engine::Behaviour)
 public:
  // Static, since the scene loader creates the probe and a test has no pointer to it. It therefore
  // outlives a single test and has to be cleared in SetUp.
  static inline std::vector<double> awakeTimes;
  void Awake() override { awakeTimes.push_back(engine::Time::timeAsDouble()); }
};

// The numeric ids tie the parts together: the handler's slider, textDetails and textProgress refs
// 11, 12 and 13 are the ids of the canvas's children. The slider's maxValue of 100 lets its value
// be read as a percent. Objects 2 and 3 stand for integrations that must outlive this scene.
const char* kBootScene = R"({"objects": [
  {"id": 1, "name": "KorvalInitializer",
   "components": [{"type": "KorvalInitializer", "korvalConfigObject": {"asset": "sdk/KorvalConfig"}}],
   "children": [{"id": 2, "name": "IntegrationA"}, {"id": 3, "name": "IntegrationB"}]},
  {"id": 10, "name": "LoadingCanvas", "transform": {"type": "RectTransform"},
   "components": [{"type": "Canvas"},
                  {"type": "KorvalBootstrapSceneLoadingHandler", "slider": {"ref": 11}, "textDetails": {"ref": 12},
                   "textProgress": {"ref": 13}}],
   "children": [
     {"id": 11, "name": "Slider", "transform": {"type": "RectTransform"}, "components": [{"type": "Slider", "maxValue": 100}]},
     {"id": 12, "name": "Details", "transform": {"type": "RectTransform"}, "components": [{"type": "Text"}]},
     {"id": 13, "name": "Percent", "transform": {"type": "RectTransform"}, "components": [{"type": "Text"}]}]}]})";

class Bootstrap : public korvaltest::KorvalTest {
 protected:
  // The base set-up comes first because WriteContent and the log belong to it. The files must be
  // in place before LoadBuildList reads build.json, whose order gives the scene indexes: boot is 0
  // and next is 1.
  void SetUp() override {
    KorvalTest::SetUp();
    // The next scene names its component by the string "EntryProbe", so the type has to be
    // registered before that scene is built.
    engine::TypeRegistry::Add<EntryProbe>();
    EntryProbe::awakeTimes.clear();
    WriteContent("build.json", R"({"scenes": ["scenes/boot", "scenes/next"]})");
    WriteContent("assets/sdk/KorvalConfig.asset.json", R"({"type": "KorvalConfigObject"})");
    WriteContent("scenes/boot.scene.json", kBootScene);
    WriteContent("scenes/next.scene.json", R"({"objects": [{"name": "Entry", "components": [{"type": "EntryProbe"}]}]})");
    SceneManager::SetBuildList(engine::Content::LoadBuildList());
    Korval::OnSdkInitializationEnd.Subscribe([this](float, const std::string&) { endTimes.push_back(engine::Time::timeAsDouble()); });
  }
  std::vector<double> endTimes;
};

// No frame is stepped after LoadScene, so everything seen here was done during creation. A null
// facade is part of the expected state at this point.
TEST_F(Bootstrap, PublishesTheConfigurationAndSetsTheFrameRateInItsCreationStep) {
  SceneManager::LoadScene(0);
  EXPECT_EQ(Korval::KorvalConfigObject.Get(), engine::Content::LoadAsset<KorvalConfigObject>("sdk/KorvalConfig"));
  EXPECT_EQ(engine::Application::targetFrameRate(), 60);
  EXPECT_EQ(engine::QualitySettings::vSyncCount(), 0);
  EXPECT_EQ(Korval::Existing(), nullptr);  // the facade comes in the start step
}

// Follows the whole hand-over in simulated time. The boot ends at 1/60 + 2.9, about 2.9167 s, and
// the probe awakes 0.25 s and two frames later, at about 3.2 s.
TEST_F(Bootstrap, LoadsSceneOneAQuarterSecondAfterTheBootsEndAndKeepsTheIntegrations) {
  SceneManager::LoadScene(0);
  ASSERT_TRUE(RunUntil([] { return !EntryProbe::awakeTimes.empty(); }, 400)) << log.Dump();
  // Stops here unless the end event came exactly once, as the lines below index the first entry.
  ASSERT_EQ(endTimes.size(), 1u);
  EXPECT_NEAR(endTimes[0], 1.0 / 60 + 2.9, 1e-6);  // the facade came in the first frame's start step
  // The asynchronous load reads the file in the frame it is asked for and builds the scene two later.
  EXPECT_NEAR(EntryProbe::awakeTimes[0], endTimes[0] + 0.25 + 2.0 / 60, 1e-6);

  Korval* korval = Korval::Existing();
  ASSERT_NE(korval, nullptr);
  // Both integrations were children of the initializer in the boot scene and now hang under the
  // facade, in the same order. The count is asserted first so that GetChild is not asked for a
  // missing child.
  ASSERT_EQ(korval->transform()->childCount(), 2);
  EXPECT_EQ(korval->transform()->GetChild(0)->gameObject()->name(), "IntegrationA");
  EXPECT_EQ(korval->transform()->GetChild(1)->gameObject()->name(), "IntegrationB");
  // Running on for two seconds shows that the state is stable: the scene is not loaded a second
  // time, the initializer is gone with its scene, and the facade still holds both children.
  StepSeconds(2.0);
  EXPECT_EQ(SceneManager::GetActiveScene()->name(), "next");
  EXPECT_EQ(GameObject::Find("KorvalInitializer"), nullptr);
  EXPECT_EQ(korval->transform()->childCount(), 2);
  EXPECT_EQ(EntryProbe::awakeTimes.size(), 1u);
  EXPECT_EQ(log.Count("KorvalInitializer.OnSdkInitializationEndInternal"), 1);
  EXPECT_TRUE(log.Contains("KorvalInitializer.OnSdkInitializationEnd"));
}

// Each recorded line joins the slider's value, the percent text and the details text at the moment
// of one progress event, so a widget that lags behind the others shows up as a mismatch.
TEST_F(Bootstrap, TheLoadingScreenShowsEveryStepAsAWholePercent) {
  SceneManager::LoadScene(0);
  auto* slider = GameObject::Find("Slider")->GetComponent<engine::Slider>();
  auto* details = GameObject::Find("Details")->GetComponent<engine::Text>();
  auto* percent = GameObject::Find("Percent")->GetComponent<engine::Text>();
  std::vector<std::string> shown;
  // Subscribed after the loading screen, so it sees what the screen made of each event.
  for (ProgressEvent* e : Korval::ProgressEvents())
    e->Subscribe([&](float, const std::string&) {
      shown.push_back(std::to_string(int(slider->value())) + " " + percent->text + " " + details->text);
    });
  // Long enough to pass the boot's end at about 2.92 s, yet short of the 3.2 s at which the next
  // scene's object awakes, so the slider and text pointers taken from the boot scene are still
  // good.
  StepSeconds(3.1);
  std::vector<std::string> expected;
  for (const auto& e : korvaltest::kBootTable) {
    // The cast cuts off decimals while the screen rounds, so this fits a table of whole percents.
    // An entry of 67.5 would give 67 here but 68 on the screen.
    const std::string percent = std::to_string(int(e.progress));
    expected.push_back(percent + " " + percent + "% " + e.description);
  }
  EXPECT_EQ(shown, expected);
}

struct RoundCase {
  float progress;
  const char* text;
};

class LoadingPercent : public korvaltest::KorvalTest, public ::testing::WithParamInterface<RoundCase> {};

// Builds the handler by hand with just a slider and a percent text; textDetails stays unset, so
// the call must also cope without it. No frame is needed because SetSliderProgress writes to the
// widgets directly.
TEST_P(LoadingPercent, RoundsHalvesToEven) {
  auto* canvas = GameObject::Create("Canvas", engine::RectTransform::StaticType());
  auto* text = GameObject::Create("Percent", engine::RectTransform::StaticType())->AddComponent<engine::Text>();
  auto* slider = GameObject::Create("Slider", engine::RectTransform::StaticType())->AddComponent<engine::Slider>();
  slider->SetMaxValue(100);
  auto* handler = canvas->AddComponent<KorvalBootstrapSceneLoadingHandler>();
  handler->textProgress = text;
  handler->slider = slider;
  handler->SetSliderProgress(GetParam().progress, "step");
  EXPECT_EQ(text->text, GetParam().text);
  // The slider has to hold the rounded number too. With 99.6 an unrounded value would be cut to 99
  // by the cast and fail against "100%".
  EXPECT_EQ(std::to_string(int(slider->value())) + "%", GetParam().text);
}

// The halves come in both directions: 62.5 goes down to 62 and 67.5 up to 68, which tells this
// rule from rounding halves up, where 62.5 would give 63. The values 99.4, 99.6 and 5 check
// ordinary rounding and a whole number.
INSTANTIATE_TEST_SUITE_P(Progress, LoadingPercent,
                         ::testing::Values(RoundCase{62.5f, "62%"}, RoundCase{67.5f, "68%"}, RoundCase{2.5f, "2%"},
                                           RoundCase{3.5f, "4%"}, RoundCase{99.4f, "99%"}, RoundCase{99.6f, "100%"},
                                           RoundCase{5.0f, "5%"}));

// Replaces the boot scene written by SetUp before it is loaded. The new one has neither a
// configuration nor a loading canvas, and the boot must still reach the next scene.
TEST_F(Bootstrap, WithoutAConfigurationTheInitializerSaysSoAndTheBootStillRuns) {
  WriteContent("scenes/boot.scene.json",
               R"({"objects": [{"name": "KorvalInitializer", "components": [{"type": "KorvalInitializer"}]}]})");
  SceneManager::LoadScene(0);
  EXPECT_TRUE(log.Contains("KorvalInitializer.Awake: korvalConfigObject is not set")) << log.Dump();
  EXPECT_TRUE(RunUntil([] { return !EntryProbe::awakeTimes.empty(); }, 400));
}

}  // namespace

// The SDK demo script: its start step's sample events and its panel driven as a player would.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "engine/imgui/gui.h"
#include "korval_test.h"
#include "sdk/core/demo/korval_demo_script.h"
#include "sdk/core/facade/korval.h"

using namespace korval;

namespace {

// Works for maps that hold strings alone: std::get throws bad_variant_access for a value of
// another type, which would fail the test.
std::string Describe(const ValueMap& map) {
  std::string out;
  for (const auto& [key, value] : map) out += key + "=" + std::get<std::string>(value) + ";";
  return out;
}

// Turns each analytics call into one line of text in a single list, so a test can compare kind,
// arguments and order across all the actions at once.
class DemoScript : public korvaltest::KorvalTest {
 protected:
  // Handlers are registered here, before Make creates the script, because the sample events go out
  // in its start step and would otherwise be missed.
  void SetUp() override {
    KorvalTest::SetUp();
    // Round numbers turn the panel's screen fractions into whole pixels: 0.1 of the width is 100
    // and 0.08 of the height is 160.
    engine::Screen::SetCurrentResolution({1000, 2000, {60, 1}});
    Korval::ActionsAnalyticsCustomEvent.Add([this](const std::string& key, float value) {
      // NaN marks an event without a value and must be tested first, as converting NaN to int is
      // undefined.
      events.push_back(key + (std::isnan(value) ? std::string(" (no value)") : std::string(" ").append(std::to_string(int(value)))));
    });
    Korval::ActionsAnalyticsCustomEventDictionary.Add(
        [this](const std::string& key, const ValueMap& p) { events.push_back(key + " " + Describe(p)); });
    Korval::ActionsAnalyticsLevelStart.Add([this](int level) { events.push_back("level start " + std::to_string(level)); });
    Korval::ActionsAnalyticsLevelFail.Add([this](int level) { events.push_back("level fail " + std::to_string(level)); });
    Korval::ActionsAnalyticsGameEconomyChanged.Add(
        [this](const std::string& key, int amount, const std::string& type, const std::string& where) {
          // The key arrives with its own leading colon, so "economy" followed by
          // ":Earned_Soft_Currency" needs no separator.
          events.push_back("economy" + key + " " + std::to_string(amount) + " " + type + " " + where);
        });
    Korval::ActionsAnalyticsTutorialStart.Add([this](const std::string& name) { events.push_back("tutorial " + name); });
  }

  // One frame is stepped so that the start step has run and the panel's controls exist before the
  // test looks at them.
  KorvalDemoScript* Make() {
    auto* demo = engine::GameObject::Create("Demo")->AddComponent<KorvalDemoScript>();
    Step();
    return demo;
  }
  // Returns the first control with exactly this text, or null. The pointer leads into the Gui's
  // own list, so look the control up again after a further frame instead of keeping it.
  static const engine::GuiControl* Control(std::string_view text) {
    for (const auto& c : engine::Gui::controls())
      if (c.text == text) return &c;
    return nullptr;
  }
  // PressButton answers with an empty string on success and a message otherwise. The frame stepped
  // afterwards lets the panel react to the press. ASSERT_EQ needs a void function, and a failure
  // leaves this helper but not the calling test.
  void Press(std::string_view label) {
    ASSERT_EQ(engine::Gui::PressButton(label), "");
    Step();
  }

  std::vector<std::string> events;
};

// Pins the order as well as the content. The second entry is the event sent without a value, and
// the last repeats the third because both dictionary samples end up with the same label.
TEST_F(DemoScript, ItsStartStepSendsOneSampleOfEachKindOfEvent) {
  Make();
  const std::vector<std::string> expected = {
      "Korval_Custom:KorvalDemo:WithValue 3",
      "Korval_Custom:KorvalDemo:WithoutValue (no value)",
      "Korval_Custom:KorvalDemo:Dictionary placement=DemoScript;",
      "level start 1",
      "level fail 1",
      "economy:Earned_Soft_Currency 12 gold levelComplete",
      "tutorial BasicMovement",
      "Korval_Custom:KorvalDemo:Dictionary placement=DemoScript;",  // labelled like the third
  };
  EXPECT_EQ(events, expected);
}

TEST_F(DemoScript, ThePanelIsLaidOutTopDownInScreenFractions) {
  Make();
  const auto& controls = engine::Gui::controls();
  // Asserted so that the fixed positions used below, 4 for the key field and 6 for the value, are
  // within the list.
  ASSERT_EQ(controls.size(), 7u);
  const engine::GuiControl* rewarded = Control("Show Rewarded");
  ASSERT_TRUE(rewarded);
  EXPECT_EQ(rewarded->rect, engine::Rect(100, 300, 800, 160));
  EXPECT_EQ(rewarded->fontSize, 35) << "the width x 0.035";
  EXPECT_EQ(rewarded->backgroundColor, engine::Color(0, 0, 1, 1));
  // Its right edge, 550 + 350 = 900, lines up with that of the wide button above, 100 + 800.
  EXPECT_EQ(Control("Destroy Banner")->rect, engine::Rect(550, 700, 350, 160));
  EXPECT_EQ(controls[4].kind, engine::GuiControl::Kind::TextField);
  EXPECT_EQ(controls[4].text, "key");
  EXPECT_EQ(controls[4].fontSize, 48);
  EXPECT_EQ(controls[6].text, "...");
}

TEST_F(DemoScript, ButtonsReachMediationAndRemoteConfiguration) {
  std::vector<std::string> asked;
  // Captured by reference, so changing it later changes the answer of the handler that is already
  // bound.
  bool ready = true;
  Korval::ActionMediationHasRewarded.Bind([&](SuccessCallback ok, FailCallback fail) {
    asked.push_back("has rewarded");
    ready ? ok() : fail("not loaded");
  });
  Korval::ActionMediationShowRewarded.Bind([&](const std::string& placement, SuccessCallback ok, FailCallback) {
    asked.push_back("show rewarded " + placement);
    ok();
  });
  Korval::ActionMediationHasInterstitial.Bind([&](SuccessCallback ok, FailCallback) {
    asked.push_back("has interstitial");
    ok();
  });
  Korval::ActionMediationShowInterstitial.Bind([&](SuccessCallback, FailCallback fail) {
    asked.push_back("show interstitial");
    fail("no fill");
  });
  Korval::ActionMediationShowBanner.Bind([&] { asked.push_back("show banner"); });
  Korval::ActionMediationDestroyBanner.Bind([&] { asked.push_back("destroy banner"); });
  KorvalDemoScript* demo = Make();

  Press("Show Rewarded");
  EXPECT_TRUE(log.Contains("isRewardedVideoAvailable - True"));
  ready = false;
  // The failed availability check must end the chain, which is why the expected list has a second
  // "has rewarded" with no show request after it.
  Press("Show Rewarded");
  EXPECT_TRUE(log.Contains("isRewardedVideoAvailable - False - not loaded"));
  Press("Show Interstitial");
  // Here the availability check succeeds and showing fails; the reason "no fill" is logged under
  // the same heading.
  EXPECT_TRUE(log.Contains("isInterstitialVideoAvailable - False - no fill"));
  Press("Load Banner");
  Press("Destroy Banner");
  // Extra frames without input would add further entries if a press were still being handled as
  // new.
  Step(3);
  EXPECT_EQ(asked, (std::vector<std::string>{"has rewarded", "show rewarded demo", "has rewarded", "has interstitial",
                                             "show interstitial", "show banner", "destroy banner"}))
      << "each press fires once";
  for (const char* click : {"ShowRewardedVideoButtonClicked", "showInterstitialVideoButtonClicked",
                            "loadBannerButtonClicked", "destroyBannerButtonClicked"})
    EXPECT_TRUE(log.Contains(click)) << click;

  Press("Get Remote Config");
  EXPECT_EQ(demo->remoteConfigValue, "value") << "nothing bound: the default";
  EXPECT_TRUE(log.Contains("remoteConfigButtonClicked value: value"));

  // Binding a handler replaces the default seen above. It returns the fallback for other keys, so
  // "hard" also proves that the typed key reached it.
  Korval::Korvalytics::FunctionRemoteConfigsGet.Bind([](const std::string& key, const Value& fallback) {
    return key == "difficulty" ? Value{std::string("hard")} : fallback;
  });
  // The 0 counts text fields, not controls: the same field is number 4 in the list of controls.
  ASSERT_EQ(engine::Gui::TypeIntoField(0, "difficulty"), "");
  Step();
  EXPECT_EQ(demo->remoteConfigKey, "difficulty");
  Press("Get Remote Config");
  EXPECT_EQ(demo->remoteConfigValue, "hard");
  // Lets the panel be drawn once more with the new value before its text is read.
  Step();
  EXPECT_EQ(engine::Gui::controls()[6].text, "hard") << "the value field shows it";
  EXPECT_NE(engine::Gui::PressButton("Show Banner"), "") << "no such button";
}

}  // namespace

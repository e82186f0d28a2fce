/*
 * Checks the facade's two custom event calls, one with a float and one with a parameter map. Each
 * call completes the key with a label if it has none, logs a start line, passes key and payload to
 * the handlers of its own action, and logs an end line. Tests register handlers on the static
 * actions and call through Korval::Instance(), which supplies the facade without a boot. In the
 * editor neither handlers nor log lines are expected.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/application.h"
#include "korval_test.h"
#include "sdk/core/facade/korval.h"

using namespace korval;

namespace {

struct LabelCase {
  const char* key;
  const char* sent;
};

class CustomEventLabels : public korvaltest::KorvalTest, public ::testing::WithParamInterface<LabelCase> {};

// The same key goes through both overloads, each with its own action, so two equal entries prove
// that they share the labelling rule.
TEST_P(CustomEventLabels, UnlabelledKeysGetTheCustomLabel) {
  std::vector<std::string> keys;
  Korval::ActionsAnalyticsCustomEvent.Add([&](const std::string& k, float) { keys.push_back(k); });
  Korval::ActionsAnalyticsCustomEventDictionary.Add([&](const std::string& k, const ValueMap&) { keys.push_back(k); });
  Korval::Instance()->ANALYTICS_CustomEvent(GetParam().key, 1.0f);
  Korval::Instance()->ANALYTICS_CustomEvent(GetParam().key, ValueMap{{"level", 3}});
  EXPECT_EQ(keys, (std::vector<std::string>{GetParam().sent, GetParam().sent}));
}

// A key that already starts with a known label is sent as it is, so the custom label is not added
// twice. An empty key is not refused and goes out as the bare label.
INSTANTIATE_TEST_SUITE_P(
    Keys, CustomEventLabels,
    ::testing::Values(LabelCase{"PlayerDeath", "Korval_Custom:PlayerDeath"},
                      LabelCase{"Korval_Custom:PlayerDeath", "Korval_Custom:PlayerDeath"},
                      LabelCase{"Korval_Monetization:PurchaseSuccess", "Korval_Monetization:PurchaseSuccess"},
                      LabelCase{"Korval_AppOpened", "Korval_AppOpened"},  // a label followed by letters counts
                      LabelCase{"korval_app:Open", "Korval_Custom:korval_app:Open"},  // the test is case-sensitive
                      LabelCase{"Korval_Performance", "Korval_Performance"}, LabelCase{"", "Korval_Custom:"}));

using CustomEvents = korvaltest::KorvalTest;

TEST_F(CustomEvents, LogsAStartAndAnEndLineAroundTheDispatch) {
  Korval* korval = Korval::Instance();
  // Drops whatever was logged while the facade was set up, so that the exact comparison below
  // covers the three calls alone.
  log.Clear();
  korval->ANALYTICS_CustomEvent("Score", 3.0f);
  korval->ANALYTICS_CustomEvent("Ratio", 0.25f);
  korval->ANALYTICS_CustomEvent("Shop", ValueMap{{"item", std::string("sword")}});
  // Whole floats are written without decimals, 3.0 as "3", and a map is logged by its type name
  // instead of its contents.
  EXPECT_EQ(FacadeLines(), (std::vector<std::string>{
                               "Korval (singleton).ANALYTICS_CustomEvent start key: Korval_Custom:Score , value: 3",
                               "Korval (singleton).ANALYTICS_CustomEvent end",
                               "Korval (singleton).ANALYTICS_CustomEvent start key: Korval_Custom:Ratio , value: 0.25",
                               "Korval (singleton).ANALYTICS_CustomEvent end",
                               "Korval (singleton).ANALYTICS_CustomEvent start key: Korval_Custom:Shop , parameters: ValueMap",
                               "Korval (singleton).ANALYTICS_CustomEvent end"}));
  EXPECT_FALSE(log.Contains("sword"));  // parameter values stay out of the log
}

// The variable starts at 0, so it becomes NaN only if the handler ran and got the value unchanged.
// The check uses isnan because NaN compares unequal even to itself.
TEST_F(CustomEvents, NotANumberStandsForNoValueAndIsPassedOn) {
  float got = 0;
  Korval::ActionsAnalyticsCustomEvent.Add([&](const std::string&, float v) { got = v; });
  Korval::Instance()->ANALYTICS_CustomEvent("Open", std::nanf(""));
  EXPECT_TRUE(std::isnan(got));
  EXPECT_TRUE(log.Contains("start key: Korval_Custom:Open , value: NaN"));
}

// Comparing addresses proves that the map is handed on by reference without a copy. A handler that
// wants the data after the call must copy it, as the map belongs to the caller.
TEST_F(CustomEvents, TheParameterMapItselfReachesTheHandlers) {
  const ValueMap parameters{{"level", 3}, {"where", std::string("base")}};
  const ValueMap* seen = nullptr;
  Korval::ActionsAnalyticsCustomEventDictionary.Add([&](const std::string&, const ValueMap& p) { seen = &p; });
  Korval::Instance()->ANALYTICS_CustomEvent("AdResult", parameters);
  EXPECT_EQ(seen, &parameters);
}

// Editor mode is switched on before the facade is first asked for, so its whole life here is spent
// in the editor.
TEST_F(CustomEvents, DoNothingInTheEditor) {
  engine::Application::SetIsEditor(true);
  int calls = 0;
  Korval::ActionsAnalyticsCustomEvent.Add([&](const std::string&, float) { ++calls; });
  Korval* korval = Korval::Instance();
  log.Clear();
  korval->ANALYTICS_CustomEvent("Score", 1.0f);
  EXPECT_EQ(calls, 0);
  EXPECT_TRUE(FacadeLines().empty());
}

}  // namespace

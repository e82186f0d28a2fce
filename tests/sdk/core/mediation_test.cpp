/*
 * Checks how the facade handles ad requests: what it reports to analytics, what it passes to the
 * bound adapter hooks and what the caller's callbacks receive. The fixture records these three
 * streams in separate lists, so a test can tell a request that was refused from one that was
 * answered without the adapter or left unanswered. The first request of each ad kind in a session
 * sets a flag that silences later reports until the session restarts. Editor mode takes a shortcut
 * past both reports and hooks.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/application.h"
#include "korval_test.h"
#include "sdk/core/facade/korval.h"

using namespace korval;

namespace {

class Mediation : public korvaltest::KorvalTest {
 protected:
  void SetUp() override {
    KorvalTest::SetUp();
    Korval::ActionsAnalyticsFirstRewarded.Add([this](const std::string& p) { reports.push_back("rewarded " + p); });
    Korval::ActionsAnalyticsFirstInterstitial.Add([this] { reports.push_back("interstitial"); });
    Korval::ActionsAnalyticsFirstBanner.Add([this] { reports.push_back("banner"); });
    // The parameter hides the fixture's member of the same name, so this calls the callback the
    // facade passed on. The rewarded hook succeeds and the interstitial hook fails, which lets the
    // answers show both results coming back through the facade.
    Korval::ActionMediationShowRewarded.Bind([this](const std::string& p, SuccessCallback ok, FailCallback) {
      asked.push_back("show rewarded " + p);
      if (ok) ok();
    });
    Korval::ActionMediationShowInterstitial.Bind([this](SuccessCallback, FailCallback fail) {
      asked.push_back("show interstitial");
      if (fail) fail("no fill");
    });
    Korval::ActionMediationShowBanner.Bind([this] { asked.push_back("show banner"); });
    korval = Korval::Instance();
  }

  Korval* korval = nullptr;
  std::vector<std::string> reports, asked, answers;
  SuccessCallback ok = [this] { answers.push_back("ok"); };
  FailCallback fail = [this](const std::string& e) { answers.push_back("fail " + e); };
};

TEST_F(Mediation, ReportsTheFirstAdOfEachKindOncePerSessionBeforeAskingTheAdapter) {
  // Only the first of the two rewarded requests is reported, because the flag belongs to the ad
  // kind and not to the placement; both still reach the adapter.
  korval->MEDIATION_ShowRewarded("revive", ok, fail);
  korval->MEDIATION_ShowRewarded("gold", ok, fail);
  korval->MEDIATION_ShowInterstitial(ok, fail);
  korval->MEDIATION_ShowInterstitial(ok, fail);
  korval->MEDIATION_ShowBanner();
  korval->MEDIATION_ShowBanner();
  EXPECT_EQ(reports, (std::vector<std::string>{"rewarded revive", "interstitial", "banner"}));
  EXPECT_EQ(asked, (std::vector<std::string>{"show rewarded revive", "show rewarded gold", "show interstitial",
                                             "show interstitial", "show banner", "show banner"}));
  EXPECT_EQ(answers, (std::vector<std::string>{"ok", "ok", "fail no fill", "fail no fill"}));

  Korval::ActionOnSessionRestart.Invoke();  // after a session time-out
  korval->MEDIATION_ShowRewarded("chest", ok, fail);
  EXPECT_EQ(reports.back(), "rewarded chest");
}

TEST_F(Mediation, AnEmptyPlacementIsRefusedWithAnErrorEvenInTheEditor) {
  // Both modes are tried because the placement check has to come before the editor shortcut. In
  // the other order the editor pass would answer "ok" and log no error.
  for (bool editor : {false, true}) {
    engine::Application::SetIsEditor(editor);
    korval->MEDIATION_ShowRewarded("", ok, fail);
  }
  EXPECT_EQ(log.Count("Korval (singleton).MEDIATION_ShowRewarded: placement is null or empty. Provide a meaningful and "
                      "accurate placement identifier"),
            2);
  EXPECT_EQ(log.CountOfType(engine::LogType::Error), 2);
  EXPECT_TRUE(reports.empty());
  EXPECT_TRUE(asked.empty());
  EXPECT_TRUE(answers.empty());
  // Editor mode has to be off again here, since nothing is reported while it is on.
  engine::Application::SetIsEditor(false);
  korval->MEDIATION_ShowRewarded("revive", ok, fail);
  EXPECT_EQ(reports, (std::vector<std::string>{"rewarded revive"}));  // the refusal set no flag
}

TEST_F(Mediation, InTheEditorRequestsSucceedAtOnceAndNothingIsReported) {
  engine::Application::SetIsEditor(true);
  // Drops the lines logged while the facade was created, so that FacadeLines covers just the six
  // calls below.
  log.Clear();
  korval->MEDIATION_HasRewarded(ok, fail);
  korval->MEDIATION_ShowRewarded("revive", ok, fail);
  korval->MEDIATION_HasInterstitial(ok, fail);
  korval->MEDIATION_ShowInterstitial(ok, fail);
  korval->MEDIATION_ShowBanner();
  korval->MEDIATION_DestroyBanner();
  // The bound interstitial hook would have answered "fail no fill", so the fourth "ok" shows that
  // the adapter was bypassed. The banner calls take no callbacks and add nothing.
  EXPECT_EQ(answers, (std::vector<std::string>{"ok", "ok", "ok", "ok"}));
  EXPECT_TRUE(asked.empty());
  EXPECT_TRUE(reports.empty());
  EXPECT_TRUE(FacadeLines().empty());
}

TEST_F(Mediation, AnUnboundHookAnswersNeitherWay) {
  // The fixture binds no hook for HasRewarded or DestroyBanner, so after this all three calls
  // below run without one. Each still logs its start and end, but neither callback is called.
  Korval::ActionMediationShowRewarded.Unbind();
  log.Clear();
  korval->MEDIATION_HasRewarded(ok, fail);
  korval->MEDIATION_ShowRewarded("revive", ok, fail);
  korval->MEDIATION_DestroyBanner();
  EXPECT_TRUE(answers.empty());
  EXPECT_EQ(FacadeLines(), (std::vector<std::string>{"Korval (singleton).MEDIATION_HasRewarded start",
                                                     "Korval (singleton).MEDIATION_HasRewarded end",
                                                     "Korval (singleton).MEDIATION_ShowRewarded start, placement: revive",
                                                     "Korval (singleton).MEDIATION_ShowRewarded end",
                                                     "Korval (singleton).MEDIATION_DestroyBanner start",
                                                     "Korval (singleton).MEDIATION_DestroyBanner end"}));
  EXPECT_EQ(reports, (std::vector<std::string>{"rewarded revive"}));  // reported at the request, whatever comes of it
}

}  // namespace

/*
 * Runs the consent adapter against the partner platform: a routine started through the registry
 * initialises the platform and stores its answer, and the lookups then read what was stored.
 * Outside the editor a lookup is therefore meaningful only once an answer has arrived. The tests
 * vary how it arrives, from cache, from the consent screen, as an error, too late or from a
 * foreign thread, and check when the routine ends and what the lookups say afterwards.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "adapter_test.h"
#include "engine/core/application.h"
#include "engine/core/transform.h"
#include "partners/consent/consent_platform.h"
#include "sdk/services/adapters/consent/korval_consent.h"

using namespace korval;
using partners::ConsentPlatform;
using partners::Delivery;
using partners::ServiceConsent;

namespace {

class Consent : public adaptertest::AdapterTest {
 protected:
  void SetUp() override {
    AdapterTest::SetUp();
    // Creating the component fills the registry slots, and RunGdpr depends on that binding.
    adapter = Make<KorvalConsent>("KorvalConsent");
    facadeObject = engine::GameObject::Create("Facade");
    // Fields are template id, status, data processor, version and essential flag, as the logged
    // lines further down show. One entry is refused, so a stored refusal can be told from a stored
    // consent.
    platform.storedConsents = {{"bQTbuxnTb", true, "ProductAnalytics", "1.2", false},
                               {"fHczTMzX8", false, "Mediation", "3", false},
                               {"Gx9iMF__f", true, "Attribution", "1", true}};
  }
  // Runs the boot's GDPR routine as the boot does.
  engine::RoutineHandle RunGdpr() {
    // The slot gives back a routine, which the adapter then has to start. The transform passed in
    // becomes the parent of the platform's object.
    return adapter->StartRoutine(Korval::FuncPrivacyGdpr.Invoke(facadeObject->transform()));
  }
  // Keeps just the adapter's own lines and the per-service lines, so a test can compare the whole
  // sequence without messages from elsewhere.
  std::vector<std::string> AdapterLines() const {
    std::vector<std::string> out;
    for (const auto& m : log.Messages())
      if (m.starts_with("KorvalConsent.") || m.starts_with("dataProcessor")) out.push_back(m);
    return out;
  }

  ConsentPlatform& platform = ConsentPlatform::Instance();
  KorvalConsent* adapter = nullptr;
  engine::GameObject* facadeObject = nullptr;
};

TEST_F(Consent, BindsTheGdprRoutineAndTheFiveLookupsButNotTheAttRoutine) {
  EXPECT_TRUE(Korval::FuncPrivacyGdpr.IsBound());
  EXPECT_TRUE(Korval::FuncPrivacyGetConsentByDpsTemplateIdOrName.IsBound());
  EXPECT_TRUE(Korval::FuncPrivacyGetUserId.IsBound());
  EXPECT_TRUE(Korval::FuncPrivacyGetCcpaFlag.IsBound());
  EXPECT_TRUE(Korval::FuncPrivacyGetCoppaFlag.IsBound());
  EXPECT_TRUE(Korval::FuncPrivacyGetAttFlag.IsBound());
  EXPECT_FALSE(Korval::FuncPrivacyAtt.IsBound());
}

TEST_F(Consent, InTheEditorNothingAsksThePlatformOrLogs) {
  engine::Application::SetIsEditor(true);
  // Drops what was logged during set-up, so the final check for an empty log covers the routine
  // and the lookups alone.
  log.Clear();
  const engine::RoutineHandle gdpr = RunGdpr();
  // The routine ends inside its start, without waiting for a frame.
  EXPECT_FALSE(gdpr.IsRunning());
  EXPECT_FALSE(adapter->initializedGdpr());
  // In the editor the answers are fixed: any name has consent, the user id is "-1" and the ATT
  // flag is true. Outside it an unknown name is refused and the ATT flag is false.
  EXPECT_TRUE(adapter->GetConsentByTemplateIdOrName("anything"));
  EXPECT_EQ(adapter->GetUserId(), "-1");
  EXPECT_FALSE(adapter->GetCcpaFlag());
  EXPECT_FALSE(adapter->GetCoppaFlag());
  EXPECT_TRUE(adapter->GetAttFlag());
  EXPECT_TRUE(platform.record.calls().empty());
  EXPECT_TRUE(log.Messages().empty()) << log.Dump();
}

TEST_F(Consent, CachedConsentShowsNoScreenAndEndsAtTheFirstStep) {
  const engine::RoutineHandle gdpr = RunGdpr();
  EXPECT_TRUE(adapter->initializedGdpr());  // answered at once, from the cache
  // The routine looks at its state every 0.1 s, which is six frames of 1/60 s. After five, about
  // 0.083 s, it still runs although the answer is already there.
  Step(5);
  EXPECT_TRUE(gdpr.IsRunning());
  Step();  // 0.1 s
  EXPECT_FALSE(gdpr.IsRunning());
  // One recorded call means that no consent screen was requested.
  EXPECT_EQ(platform.record.calls(), (std::vector<std::string>{"Initialize()"}));
  EXPECT_EQ(platform.gameObject()->transform()->parent(), facadeObject->transform());
  EXPECT_EQ(AdapterLines(), (std::vector<std::string>{
                                "KorvalConsent.InitGdpr start",
                                "KorvalConsent.InitGdpr ConsentPlatform.Instance.Initialize start",
                                "KorvalConsent.InitGdpr ConsentPlatform.Instance.Initialize end from cache",
                                "KorvalConsent.InitGdpr end",
                                "dataProcessor: ProductAnalytics , templateId: bQTbuxnTb , status: True , version: 1.2 , "
                                "isEssential: False",
                                "dataProcessor: Mediation , templateId: fHczTMzX8 , status: False , version: 3 , "
                                "isEssential: False",
                                "dataProcessor: Attribution , templateId: Gx9iMF__f , status: True , version: 1 , "
                                "isEssential: True"}));
}

TEST_F(Consent, LookupsAnswerFromTheStoredConsentsAndLogOneLineEach) {
  RunGdpr();
  // Six frames carry the routine past its 0.1 s wait; clearing the log afterwards leaves only
  // lines written by the lookups.
  Step(6);
  log.Clear();
  struct Case {
    std::string name;
    bool answer;
  };
  // A name matches either the template id or the data processor. An unknown name is refused,
  // whereas an empty one counts as consented.
  for (const Case& c : std::vector<Case>{{"bQTbuxnTb", true},
                                         {"fHczTMzX8", false},
                                         {"Attribution", true},  // a data-processor name
                                         {"attribution", false},  // exact case only
                                         {"unknown", false},
                                         {"", true}}) {
    EXPECT_EQ(adapter->GetConsentByTemplateIdOrName(c.name), c.answer) << c.name;
    EXPECT_TRUE(log.Contains("KorvalConsent.GetConsentByTemplateIdOrName templateIdOrName: " + c.name +
                             " , result: " + (c.answer ? "True" : "False")))
        << log.Dump();
  }
  // Set after the routine has ended, yet the lookup returns true, so this flag is read from the
  // platform at the call and not stored with the consents.
  platform.usPrivacyOptedOut = true;
  EXPECT_EQ(adapter->GetUserId(), "controller-1");
  EXPECT_TRUE(adapter->GetCcpaFlag());
  EXPECT_FALSE(adapter->GetCoppaFlag());
  EXPECT_FALSE(adapter->GetAttFlag());
  for (const char* line : {"KorvalConsent.GetUserId result: controller-1", "KorvalConsent.GetCcpaFlag result: True",
                           "KorvalConsent.GetCoppaFlag result: False", "KorvalConsent.GetAttFlag result: False"})
    EXPECT_TRUE(log.Contains(line)) << line;
}

TEST_F(Consent, TheBootWaitsWhileTheConsentScreenIsOpenHoweverLong) {
  platform.shouldCollectConsent = true;
  // The limit is one second and the test then steps three, so time spent with the screen open must
  // not count as a platform that fails to answer.
  adapter->initializeTimeoutSeconds = 1;
  const engine::RoutineHandle gdpr = RunGdpr();
  EXPECT_TRUE(platform.IsFirstLayerOpen());
  StepSeconds(3);
  EXPECT_TRUE(gdpr.IsRunning());
  EXPECT_FALSE(log.Contains("KorvalConsent.InitGdpr end"));

  platform.DismissFirstLayer({{"ocv9HNX_g", true, "Social", "1", false}});
  EXPECT_TRUE(RunUntil([&] { return !gdpr.IsRunning(); }, 10));
  EXPECT_TRUE(log.Contains("KorvalConsent.InitGdpr ConsentPlatform.Instance.Initialize end from UI"));
  EXPECT_TRUE(adapter->GetConsentByTemplateIdOrName("ocv9HNX_g"));
  EXPECT_FALSE(adapter->GetConsentByTemplateIdOrName("bQTbuxnTb"));  // the answer replaces the cache
}

TEST_F(Consent, APlatformErrorEndsTheRoutineWithNoConsents) {
  platform.initializeError = "settings id unknown";
  const engine::RoutineHandle gdpr = RunGdpr();
  EXPECT_TRUE(RunUntil([&] { return !gdpr.IsRunning(); }, 10));
  EXPECT_TRUE(log.Contains("KorvalConsent.InitGdpr ConsentPlatform.Instance.Initialize error: settings id unknown"));
  EXPECT_TRUE(log.Contains("KorvalConsent.InitGdpr end with error: no consents are stored"));
  // This id has consent in the platform's cache, but an error must not fall back to it.
  EXPECT_FALSE(adapter->GetConsentByTemplateIdOrName("bQTbuxnTb"));
  EXPECT_TRUE(adapter->consents().empty());
}

TEST_F(Consent, APlatformThatNeverAnswersTimesOut) {
  // The answer is held back until ReleaseHeld, so only the timeout can end the routine.
  platform.delivery.Set("Initialize.ready", Delivery::Held);
  adapter->initializeTimeoutSeconds = 2;
  const engine::RoutineHandle gdpr = RunGdpr();
  // Just short of the two-second limit, to show that the routine does not give up early.
  StepSeconds(1.9);
  EXPECT_TRUE(gdpr.IsRunning());
  EXPECT_TRUE(RunUntil([&] { return !gdpr.IsRunning(); }, 20));
  EXPECT_TRUE(log.Contains("KorvalConsent.InitGdpr end with error: the consent platform did not answer within 2 s"));
  platform.delivery.ReleaseHeld();  // too late: the boot went on without consent
  // The late answer does arrive, but the adapter ignores it. Otherwise consent could change after
  // the partners were set up without it.
  EXPECT_FALSE(adapter->initializedGdpr());
  EXPECT_FALSE(adapter->GetConsentByTemplateIdOrName("bQTbuxnTb"));
}

TEST_F(Consent, AnAnswerFromAForeignThreadIsStoredOnTheMainThread) {
  platform.delivery.Set("Initialize.ready", Delivery::ForeignThread);
  const engine::RoutineHandle gdpr = RunGdpr();
  // The foreign delivery is complete after this, so the flag below is still false only because the
  // adapter defers storing the answer to the next frame.
  platform.delivery.FlushForeign();
  EXPECT_FALSE(adapter->initializedGdpr());  // waiting in the main-thread queue
  Step();
  EXPECT_TRUE(adapter->initializedGdpr());
  EXPECT_TRUE(RunUntil([&] { return !gdpr.IsRunning(); }, 10));
  EXPECT_TRUE(adapter->GetConsentByTemplateIdOrName("Gx9iMF__f"));
}

}  // namespace

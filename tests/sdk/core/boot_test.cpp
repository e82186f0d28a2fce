/*
 * Runs the SDK facade's whole boot and checks its progress events, log lines, stopwatches and
 * calls into integration hooks. A test first subscribes and binds hooks on the static Korval
 * members, then RunBoot creates the facade, which starts the boot, and steps until no routine is
 * left. The fixture gathers the raised events while hooks write to the shared Calls list, and both
 * are compared afterwards. Most expectations build on the bare boot, which takes 3.0 seconds
 * because it pauses between steps even when nothing is bound.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "engine/core/routine.h"
#include "engine/core/time.h"
#include "korval_test.h"
#include "sdk/core/facade/korval.h"

using namespace korval;
using engine::Routine;
using engine::Time;

namespace {

// One progress event as received. The time is the engine's clock and not an offset from the start,
// so it matches the table only when the facade is created at time zero.
struct Raised {
  float progress;
  std::string description;
  double time;
};

// The boot's table: progress, description, and when (tenths of a second after the facade's creation).
struct Expected {
  float progress;
  const char* description;
  int tenths;
};
// A step without inner steps has 0.2 seconds between its start and end events, and the next event
// follows 0.1 later: Socials starts at 1.0, ends at 1.2, and Korvalytics starts at 1.3. Progress
// rises by 5 per row. A new step therefore shifts every row after it, and kStepLines needs the
// matching lines.
const std::vector<Expected> kBootTable = {
    {5, "Initialization - Start", 0},  {10, "Privacy - Start", 2},       {15, "Privacy - GDPR - Start", 3},
    {20, "Privacy - GDPR - End", 5},   {25, "Privacy - ATT - Start", 6}, {30, "Privacy - ATT - End", 8},
    {35, "Privacy - End", 9},          {40, "Socials - Start", 10},      {45, "Socials - End", 12},
    {50, "Korvalytics - Start", 13},   {55, "Remote Config - Start", 15}, {60, "Remote Config - End", 17},
    {65, "Korvalytics - End", 18},     {70, "Analytics - Start", 19},    {75, "Analytics - End", 21},
    {80, "Attribution - Start", 22},   {85, "Attribution - End", 24},    {90, "Mediation - Start", 25},
    {95, "Mediation - End", 27},       {100, "Initialization - End", 29}};

// The log's view of the same twenty moments, in the same order as the table above. The texts are
// compared whole, so renaming a step method or the facade's object breaks them.
const std::vector<std::string> kStepLines = {
    "Korval (singleton).Initialize start",          "Korval (singleton).HandlePrivacy start",
    "Korval (singleton).HandlePrivacyGdpr start",   "Korval (singleton).HandlePrivacyGdpr end",
    "Korval (singleton).HandlePrivacyAtt start",    "Korval (singleton).HandlePrivacyAtt end",
    "Korval (singleton).HandlePrivacy end",         "Korval (singleton).HandleSocials start",
    "Korval (singleton).HandleSocials end",         "Korval (singleton).HandleKorvalytics start",
    "Korval (singleton).HandleRemoteConfigs start", "Korval (singleton).HandleRemoteConfigs end",
    "Korval (singleton).HandleKorvalytics end",     "Korval (singleton).HandleAnalytics start",
    "Korval (singleton).HandleAnalytics end",       "Korval (singleton).HandleAttribution start",
    "Korval (singleton).HandleAttribution end",     "Korval (singleton).HandleMediation start",
    "Korval (singleton).HandleMediation end",       "Korval (singleton).Initialize end"};

// Free functions and hooks without captures cannot reach the fixture, so they share this list. It
// lives as long as the program, which is why SetUp has to empty it for each test.
std::vector<std::string>& Calls() {
  static std::vector<std::string> calls;
  return calls;
}

// The name is taken by value so that the coroutine keeps its own copy across the wait; a reference
// to the caller's string could be dead by the second line.
Routine Wait(std::string name, float seconds) {
  Calls().push_back(name + " begins");
  co_await engine::WaitForSeconds{seconds};
  Calls().push_back(name + " ends");
}

// Fails only after a suspension, so the error comes out of a resumed routine and not out of the
// call that created it.
Routine ThrowAfterAFrame() {
  co_await engine::NextFrame{};
  throw std::runtime_error("lost the connection");
}

// A routine hook as integrations write them: it takes its arguments by reference and reads each
// of them only after a wait.
Routine UseEveryArgumentAfterAWait(std::string name, const GetUserIdFunction& userId,
                                   const GetConsentFunction& consent, const FlagFunction& ccpa,
                                   const FlagFunction& coppa, const FlagFunction& att, engine::Transform* t) {
  // Both waits come before the first use of the references. Whoever starts the routine must keep
  // the functions alive until it ends; temporaries that die when the call returns would be gone by
  // now.
  co_await engine::WaitForSeconds{0.1f};
  co_await engine::NextFrame{};
  Calls().push_back(name + " " + userId() + " consent " + std::to_string(consent("ads")) + " flags " +
                    std::to_string(ccpa()) + std::to_string(coppa()) + std::to_string(att()) + " " +
                    (t == Korval::Existing()->transform() ? "facade" : "other"));
}

class Boot : public korvaltest::KorvalTest {
 protected:
  // The subscriptions are made before the facade exists, because a step's subscribers are read
  // when that step begins and the outer step begins with the facade.
  void SetUp() override {
    KorvalTest::SetUp();
    Calls().clear();
    for (ProgressEvent* e : Korval::ProgressEvents())
      e->Subscribe([this](float p, const std::string& d) { raised.push_back({p, d, Time::timeAsDouble()}); });
    // Notes the flag at the moment of the event, which shows that it is already set when the final
    // subscribers run and not just some time later.
    Korval::OnSdkInitializationEnd.Subscribe([this](float, const std::string&) {
      initializedAtEnd = Korval::Existing()->Initialized();
    });
  }

  // Creates the facade and steps until the boot's routines have all ended; the boot's length.
  double RunBoot() {
    // The length runs to the end of the last routine, not to the last event: the bare boot raises
    // its end at 2.9 seconds but finishes at 3.0. Any other routine still running would lengthen
    // it too.
    const double start = Time::timeAsDouble();
    Korval::Instance();
    EXPECT_TRUE(RunUntil([] { return engine::RoutineScheduler::RunningCount() == 0; }, 1200));
    return Time::timeAsDouble() - start;
  }

  // Keeps only the lines that open or close a step, so the awake line and logged failures do not
  // disturb the comparison with kStepLines.
  std::vector<std::string> StepLines() const {
    std::vector<std::string> out;
    for (const auto& line : FacadeLines())
      if (line.ends_with(" start") || line.ends_with(" end")) out.push_back(line);
    return out;
  }

  // Relies on the dictionary giving its entries in the order in which the steps start: index 0 is
  // the whole initialization and index 7 is analytics. Values are in milliseconds.
  std::vector<int64_t> Durations() const {
    std::vector<int64_t> out;
    for (const auto& [key, value] : Korval::StopwatchDictionary) out.push_back(value.Duration);
    return out;
  }

  std::vector<Raised> raised;
  bool initializedAtEnd = false;
};

TEST_F(Boot, WithNoIntegrationRaisesTheTableInOrderAndTakesThreeSeconds) {
  const double length = RunBoot();
  EXPECT_NEAR(length, 3.0, 1e-6);
  // Must stop the test on a mismatch, as the loop indexes the table by the number of raised
  // events.
  ASSERT_EQ(raised.size(), kBootTable.size());
  for (size_t i = 0; i < raised.size(); ++i) {
    EXPECT_EQ(raised[i].progress, kBootTable[i].progress) << i;
    EXPECT_EQ(raised[i].description, kBootTable[i].description) << i;
    EXPECT_NEAR(raised[i].time, kBootTable[i].tenths / 10.0, 1e-6) << kBootTable[i].description;
  }
  EXPECT_EQ(StepLines(), kStepLines) << log.Dump();
  EXPECT_EQ(FacadeLines().front(), "Korval (singleton).AwakeImpl Initializing Korval SDK");
  EXPECT_TRUE(initializedAtEnd);
  EXPECT_TRUE(Korval::Existing()->Initialized());
  EXPECT_EQ(log.CountOfType(engine::LogType::Error) + log.CountOfType(engine::LogType::Exception), 0) << log.Dump();
}

TEST_F(Boot, StopwatchesNestAndCoverOnlyTheirRoutine) {
  // Each duration is 100 ms shorter than the gap between the step's two events. Privacy goes from
  // 0.3 - 0.1 = 0.2 to 0.9 seconds, a gap of 700, and measures 600; the outer step spans 2900 and
  // measures 2800. An outer step includes the time of its inner ones.
  RunBoot();
  // Initialization, Privacy, PrivacyGdpr, PrivacyAtt, Socials, Korvalytics, RemoteConfig, Analytics,
  // Attribution, Mediation.
  EXPECT_EQ(Durations(), (std::vector<int64_t>{2800, 600, 100, 100, 100, 400, 100, 100, 100, 100}));
}

TEST_F(Boot, ReadsEachStepsSubscribersWhenTheStepBegins) {
  std::vector<std::string> got;
  auto leaver = Korval::OnSdkInitializationEnd.Subscribe([&](float, const std::string&) { got.push_back("leaver"); });
  auto* owner = engine::GameObject::Create("Owner");
  Korval::OnSdkInitializationEnd.Subscribe(owner, [&](float, const std::string&) { got.push_back("destroyed owner"); });

  Korval::Instance();
  // The facade already exists, but mediation does not begin until 2.5 seconds in, so this
  // subscriber is still picked up.
  Korval::OnMediationInitializationStart.Subscribe([&](float, const std::string&) { got.push_back("later step joiner"); });
  Korval::OnSdkInitializationEnd.Unsubscribe(leaver);
  Korval::OnSdkInitializationEnd.Subscribe([&](float, const std::string&) { got.push_back("late joiner"); });
  // Destroyed at once, so the owner is certainly gone before the end event at 2.9 seconds.
  engine::Object::DestroyImmediate(owner);
  StepSeconds(3.0);

  // The outer step began with the facade: the leaver still hears its end, the late joiner does
  // not, and a destroyed owner's handler is skipped. A step that begins later sees who joined meanwhile.
  EXPECT_EQ(got, (std::vector<std::string>{"later step joiner", "leaver"}));
}

TEST_F(Boot, InEditorModePausesAlikeButCallsNoHook) {
  engine::Application::SetIsEditor(true);
  // Hooks are bound for several steps, and three of them would wait half a second each, so both
  // the empty call list and the unchanged length show that none was started.
  Korval::ActionsSocialsInit.Add([](auto&&...) { Calls().push_back("socials"); });
  Korval::ActionsAnalyticsInit.Add([](auto&&...) { Calls().push_back("analytics"); });
  Korval::ActionsAnalyticsInitAsync.Add([](auto&&...) { return Wait("analytics async", 0.5f); });
  Korval::FuncPrivacyGdpr.Bind([](engine::Transform*) { return Wait("gdpr", 0.5f); });
  Korval::Korvalytics::FunctionRemoteConfigsRefresh.Bind([] { return Wait("remote", 0.5f); });
  Korval::ActionAttributionInit.Bind([](auto&&...) { Calls().push_back("attribution"); });

  EXPECT_NEAR(RunBoot(), 3.0, 1e-6);
  EXPECT_TRUE(Calls().empty());
  EXPECT_EQ(raised.size(), 20u);
  EXPECT_EQ(StepLines(), kStepLines);
  EXPECT_TRUE(Korval::Existing()->Initialized());
}

TEST_F(Boot, AnalyticsHooksAddAPauseEachAndTheirRoutineTime) {
  Korval::ActionsAnalyticsInit.Add([](auto&&...) { Calls().push_back("analytics 1"); });
  Korval::ActionsAnalyticsInit.Add(nullptr);  // absent: skipped, still paused after
  Korval::ActionsAnalyticsInit.Add([](auto&&...) { Calls().push_back("analytics 2"); });
  Korval::ActionsAnalyticsInitAsync.Add([](auto&&...) { return Wait("analytics async", 0.5f); });

  // Four registered hooks, the empty one included, add 0.1 seconds each, and the routine adds its
  // own 0.5, which makes 3.9 in all.
  EXPECT_NEAR(RunBoot(), 3.0 + 0.4 + 0.5, 1e-6);
  EXPECT_EQ(Calls(), (std::vector<std::string>{"analytics 1", "analytics 2", "analytics async begins",
                                               "analytics async ends"}));
  const auto d = Durations();
  // The added time shows up in the step that ran the hooks, 1000 in place of 100, and again in the
  // outer step, 3700 in place of 2800.
  EXPECT_EQ(d[7], 100 + 400 + 500);   // Analytics
  EXPECT_EQ(d[0], 2800 + 400 + 500);  // Initialization
}

TEST_F(Boot, CallsEveryRegisteredHookInStepOrderWithTheHookArgumentsOfTheMoment) {
  engine::Transform* seenTransform = nullptr;
  bool consentSeenBySocials = false;
  Korval::FuncPrivacyGetUserId.Bind([] { return std::string("user-7"); });
  // Binding the consent function this late works only because the facade looks it up when a later
  // step needs it; a copy taken at the start of the boot would be empty.
  Korval::FuncPrivacyGdpr.Bind([](engine::Transform*) {
    // The consent adapter binds its functions during its GDPR routine.
    Korval::FuncPrivacyGetConsentByDpsTemplateIdOrName.Bind([](const std::string& t) { return t == "social"; });
    return Wait("gdpr", 0.2f);
  });
  Korval::FuncPrivacyAtt.Bind([](engine::Transform*) { return Wait("att", 0.2f); });
  Korval::ActionsSocialsInit.Add([&](const GetUserIdFunction& userId, const GetConsentFunction& consent,
                                     const FlagFunction& ccpa, const FlagFunction&, const FlagFunction&,
                                     engine::Transform* t) {
    Calls().push_back("socials " + userId());
    // Tests the function before calling it, since a function that nobody bound arrives empty, as
    // the flag check below shows.
    consentSeenBySocials = consent && consent("social");
    EXPECT_FALSE(ccpa);  // unbound: absent
    seenTransform = t;
  });
  Korval::Korvalytics::ActionAnalyticsInitKorvalyticsAsync.Bind([](auto&&...) { return Wait("korvalytics", 0.1f); });
  Korval::Korvalytics::FunctionRemoteConfigsRefresh.Bind([] { return Wait("remote", 0.1f); });
  Korval::ActionsAnalyticsInit.Add([](auto&&...) { Calls().push_back("analytics"); });
  Korval::ActionAttributionInit.Bind([](auto&&...) { Calls().push_back("attribution"); });
  Korval::ActionMediationInitAsync.Bind([](auto&&...) { return Wait("mediation", 0.1f); });

  RunBoot();
  EXPECT_EQ(Calls(), (std::vector<std::string>{"gdpr begins", "gdpr ends", "socials user-7", "korvalytics begins",
                                               "korvalytics ends", "remote begins", "remote ends", "analytics",
                                               "attribution", "mediation begins", "mediation ends"}));
  EXPECT_TRUE(consentSeenBySocials);
  EXPECT_EQ(seenTransform, Korval::Existing()->transform());
  EXPECT_EQ(raised.back().progress, 100.0f);
}

TEST_F(Boot, RoutineHooksReadTheirArgumentsAfterAWait) {
  Korval::FuncPrivacyGetUserId.Bind([] { return std::string("user-7"); });
  Korval::FuncPrivacyGetConsentByDpsTemplateIdOrName.Bind([](const std::string& t) { return t == "ads"; });
  Korval::FuncPrivacyGetCcpaFlag.Bind([] { return true; });
  Korval::FuncPrivacyGetCoppaFlag.Bind([] { return false; });
  Korval::FuncPrivacyGetAttFlag.Bind([] { return true; });
  // Wraps the routine under a name for each step. The arguments are passed on by reference, so the
  // routine reads what the facade handed over and not copies made here. The name is captured by
  // value because the returned function outlives this call.
  const auto hook = [](std::string name) {
    return [name](auto&&... args) { return UseEveryArgumentAfterAWait(name, args...); };
  };
  Korval::Korvalytics::ActionAnalyticsInitKorvalyticsAsync.Bind(hook("korvalytics"));
  Korval::ActionsAnalyticsInitAsync.Add(hook("analytics"));
  Korval::ActionMediationInitAsync.Bind(hook("mediation"));

  RunBoot();
  // The digits are the three flags in the order ccpa, coppa, att: true, false, true prints as 101.
  EXPECT_EQ(Calls(), (std::vector<std::string>{"korvalytics user-7 consent 1 flags 101 facade",
                                               "analytics user-7 consent 1 flags 101 facade",
                                               "mediation user-7 consent 1 flags 101 facade"}));
}

TEST_F(Boot, AnErrorEscapingAHookIsLoggedWithItsStepAndTheBootGoesOn) {
  Korval::ActionsSocialsInit.Add([](auto&&...) { throw std::runtime_error("no network"); });
  Korval::ActionsSocialsInit.Add([](auto&&...) { Calls().push_back("second socials"); });
  // The body has no co_await or co_return, so this is a plain function that throws during the call
  // itself, before any routine exists. The explicit return type is needed because nothing is
  // returned.
  Korval::Korvalytics::ActionAnalyticsInitKorvalyticsAsync.Bind(
      [](auto&&...) -> Routine { throw std::runtime_error("bad game id"); });
  Korval::ActionsAnalyticsInitAsync.Add([](auto&&...) { return ThrowAfterAFrame(); });
  Korval::ActionsAnalyticsInitAsync.Add([](auto&&...) { return Wait("next analytics", 0.1f); });

  RunBoot();
  EXPECT_TRUE(log.Contains("Korval (singleton).HandleSocials: an integration failed: no network")) << log.Dump();
  EXPECT_TRUE(log.Contains("Korval (singleton).HandleKorvalytics: an integration failed: bad game id"));
  EXPECT_TRUE(log.Contains("Korval (singleton).HandleAnalytics: an integration failed: lost the connection"));
  // In both steps with two hooks the second one still runs, so an error ends only the hook that
  // raised it.
  EXPECT_EQ(Calls(), (std::vector<std::string>{"second socials", "next analytics begins", "next analytics ends"}));
  EXPECT_EQ(StepLines(), kStepLines);
  EXPECT_TRUE(initializedAtEnd);
}

TEST_F(Boot, AHookWhoseOwnerWasDestroyedIsSkipped) {
  auto* integration = engine::GameObject::Create("Integration");
  Korval::ActionsSocialsInit.Add(integration, [](auto&&...) { Calls().push_back("socials"); });
  Korval::ActionAttributionInit.Bind(integration, [](auto&&...) { Calls().push_back("attribution"); });
  // Destroyed before the facade exists, while both hooks are still registered, so it is the boot
  // that has to notice the missing owner.
  engine::Object::DestroyImmediate(integration);
  RunBoot();
  EXPECT_TRUE(Calls().empty());
}

TEST_F(Boot, AThrowingProgressSubscriberDoesNotStopTheBoot) {
  // Throws at the very first event, so if the error escaped, none of the later steps would run and
  // the flag checked below would stay false.
  Korval::OnSdkInitializationStart.Subscribe([](float, const std::string&) { throw std::runtime_error("bad slider"); });
  RunBoot();
  EXPECT_TRUE(log.Contains("Korval (singleton).Initialize: a progress subscriber failed: bad slider")) << log.Dump();
  EXPECT_TRUE(initializedAtEnd);
}

}  // namespace

// The boot: Korval's creation step runs Initialize once. Each step is wrapped alike: start line
// and start event, 0.1 s, the step's routine timed by a stopwatch, end line and end event, 0.1 s.
// The boot itself does no integration work: it calls what the integrations registered.
#include <cmath>
#include <exception>
#include <optional>

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "sdk/core/facade/korval.h"

namespace korval {

using engine::Debug;
using engine::Routine;
using engine::WaitForSeconds;
using K = LoadingDictionaryKey;
using S = StopwatchDictionaryKey;

namespace {

// Besides the two pauses around each step, most step routines begin with one of their own, which
// does count in the measured duration.
constexpr float kPause = 0.1f;  // game time

// In the editor the integration hooks are skipped, while the steps, their pauses, events and
// timings still run.
bool Editor() { return engine::Application::isEditor(); }

// Calls a hook with the six hook arguments as the registry holds them right now.
template <class Hook>
void WithHookArguments(const Hook& hook, engine::Transform* korvalTransform) {
  // The functions are fetched anew for each hook, so one that a hook binds is passed to the hooks
  // called after it.
  hook(Korval::FuncPrivacyGetUserId.Get(), Korval::FuncPrivacyGetConsentByDpsTemplateIdOrName.Get(),
       Korval::FuncPrivacyGetCcpaFlag.Get(), Korval::FuncPrivacyGetCoppaFlag.Get(), Korval::FuncPrivacyGetAttFlag.Get(),
       korvalTransform);
}

// Whole milliseconds of the engine's real clock (simulated in headless runs); the micro-second
// margin keeps 0.1 s from reading as 99 ms.
int64_t ElapsedMilliseconds(double since) {
  // A reading of 99.9999995 ms becomes 100.0000005 and floors to 100, while 99.5 still gives 99.
  return int64_t(std::floor((engine::Time::realtimeSinceStartupAsDouble() - since) * 1000.0 + 1e-6));
}

}  // namespace

// Keeps a failing integration from ending the boot: the exception is logged and the caller goes
// on. It covers only what is thrown before the call returns, so errors from a routine that runs on
// afterwards need the handler given in RunHookRoutine.
void Korval::CallHook(const char* stepName, const std::function<void()>& call) {
  try {
    call();
  } catch (const std::exception& e) {
    Debug::LogException(ObjectName() + "." + stepName + ": an integration failed: " + e.what());
  } catch (...) {
    Debug::LogException(ObjectName() + "." + stepName + ": an integration failed: unknown error");
  }
}

// Runs an integration's routine to its end, with failures caught in two places: CallHook covers
// creating the routine, and the scheduler's error handler covers running it. The stepName pointer
// is used after the coroutine has been created, so it must stay valid; the callers pass literals.
Routine Korval::RunHookRoutine(const char* stepName, std::function<Routine()> start) {
  std::optional<Routine> routine;
  CallHook(stepName, [&] { routine.emplace(start()); });
  // Still empty only when start() threw; that is already logged, so the step just continues.
  if (!routine) co_return;
  const std::string where = ObjectName() + "." + stepName;
  // The handler owns its copy of the text, so it does not depend on this frame. Starting the
  // routine separately gives it an error handler of its own.
  const engine::RoutineHandle handle = engine::RoutineScheduler::Start(
      this, std::move(*routine),
      [where](const std::string& what) { Debug::LogException(where + ": an integration failed: " + what); });
  // Without this wait the step would raise its end event and stop its stopwatch while the
  // integration was still working.
  co_await handle;
}

// Used for hooks that take the six arguments and return a routine. The hook is a by-value
// parameter too, so it stays in this frame even if its registration goes away during a wait.
Routine Korval::RunInitHookRoutine(const char* stepName, RoutineInitHook hook) {
  // The hook's routine may hold its arguments by reference and read them after a wait: they are
  // copies kept in this frame, which ends only after that routine.
  const GetUserIdFunction userId = FuncPrivacyGetUserId.Get();
  const GetConsentFunction consent = FuncPrivacyGetConsentByDpsTemplateIdOrName.Get();
  const FlagFunction ccpa = FuncPrivacyGetCcpaFlag.Get();
  const FlagFunction coppa = FuncPrivacyGetCoppaFlag.Get();
  const FlagFunction att = FuncPrivacyGetAttFlag.Get();
  engine::Transform* korvalTransform = transform();
  // Capturing by reference is sound here because this frame, which owns the captured values, stays
  // suspended until the hook's routine has finished.
  co_await RunHookRoutine(stepName, [&] { return hook(userId, consent, ccpa, coppa, att, korvalTransform); });
}

// Parameters are taken by value so that they live in the coroutine's frame across the waits. The
// callers obtain both event invocations before the step starts, so the end event is also fixed
// then, not when the routine finishes.
Routine Korval::HandleInitializationStep(std::string stepName, std::function<Routine()> routine,
                                         ProgressEvent::Invocation startEvent, ProgressEvent::Invocation endEvent,
                                         LoadingDictionaryKey startKey, LoadingDictionaryKey endKey,
                                         StopwatchDictionaryKey stopwatchKey) {
  // A subscriber that throws ends that raise, not the boot.
  auto raise = [&](const ProgressEvent::Invocation& event, LoadingDictionaryKey key) {
    if (!event.HasSubscribers()) return;
    // The lookup stays outside the try, so a missing row is not reported as a failing subscriber.
    const LoadingDictionaryValue& value = LoadingDictionary.at(key);
    try {
      event.Raise(value.Progress, value.Description);
    } catch (const std::exception& e) {
      Debug::LogException(ObjectName() + "." + stepName + ": a progress subscriber failed: " + e.what());
    }
  };

  Debug::Log(ObjectName() + "." + stepName + " start");
  raise(startEvent, startKey);
  co_await WaitForSeconds{kPause};
  // Timing starts after the opening pause and stops before the end event, leaving out this step's
  // own pauses and subscribers. Nested steps count in full: with no hook running, GDPR and ATT
  // each take three pauses, so Privacy reads about 600 ms and PrivacyAtt about 100 ms when game
  // and real time run alike.
  const double started = engine::Time::realtimeSinceStartupAsDouble();
  co_await routine();
  // Stored before the end event is raised, so a subscriber to that event can already read the
  // duration.
  StopwatchDictionary.at(stopwatchKey).Duration = ElapsedMilliseconds(started);
  Debug::Log(ObjectName() + "." + stepName + " end");
  raise(endEvent, endKey);
  co_await WaitForSeconds{kPause};
}

// The whole boot is itself one step, which puts the 5 percent event before all others and the 100
// percent event after them.
Routine Korval::Initialize() {
  co_await HandleInitializationStep("Initialize", [this] { return HandleInitialization(); },
                                    OnSdkInitializationStart.Snapshot(), OnSdkInitializationEnd.Snapshot(),
                                    K::InitializationStart, K::InitializationEnd, S::Initialization);
}

// Steps run strictly one after another. Privacy comes first because the later hooks receive the
// consent and flag functions. The order must also match the progress table, or the reported
// percentage would jump backwards. In the editor the waits here add up to about 2.8 s.
Routine Korval::HandleInitialization() {
  co_await WaitForSeconds{kPause};
  co_await HandleInitializationStep("HandlePrivacy", [this] { return HandlePrivacy(); },
                                    OnPrivacyInitializationStart.Snapshot(), OnPrivacyInitializationEnd.Snapshot(),
                                    K::PrivacyStart, K::PrivacyEnd, S::Privacy);
  co_await HandleInitializationStep("HandleSocials", [this] { return HandleSocials(); },
                                    OnSocialsInitializationStart.Snapshot(), OnSocialsInitializationEnd.Snapshot(),
                                    K::SocialsStart, K::SocialsEnd, S::Socials);
  co_await HandleInitializationStep("HandleKorvalytics", [this] { return HandleKorvalytics(); },
                                    OnKorvalyticsInitializationStart.Snapshot(),
                                    OnKorvalyticsInitializationEnd.Snapshot(), K::KorvalyticsStart, K::KorvalyticsEnd,
                                    S::Korvalytics);
  co_await HandleInitializationStep("HandleAnalytics", [this] { return HandleAnalytics(); },
                                    OnAnalyticsInitializationStart.Snapshot(), OnAnalyticsInitializationEnd.Snapshot(),
                                    K::AnalyticsStart, K::AnalyticsEnd, S::Analytics);
  co_await HandleInitializationStep("HandleAttribution", [this] { return HandleAttribution(); },
                                    OnAttributionInitializationStart.Snapshot(),
                                    OnAttributionInitializationEnd.Snapshot(), K::AttributionStart, K::AttributionEnd,
                                    S::Attribution);
  co_await HandleInitializationStep("HandleMediation", [this] { return HandleMediation(); },
                                    OnMediationInitializationStart.Snapshot(), OnMediationInitializationEnd.Snapshot(),
                                    K::MediationStart, K::MediationEnd, S::Mediation);
  co_await WaitForSeconds{kPause};
  // Set before Initialize raises its end event, so subscribers to that event find it true. It
  // means the steps have run, not that each integration succeeded, since hook failures are only
  // logged.
  m_IsInitialized = true;
}

Routine Korval::HandlePrivacy() {
  co_await HandleInitializationStep("HandlePrivacyGdpr", [this] { return HandlePrivacyGdpr(); },
                                    OnPrivacyGdprStart.Snapshot(), OnPrivacyGdprEnd.Snapshot(), K::PrivacyGdprStart,
                                    K::PrivacyGdprEnd, S::PrivacyGdpr);
  co_await HandleInitializationStep("HandlePrivacyAtt", [this] { return HandlePrivacyAtt(); },
                                    OnPrivacyAttStart.Snapshot(), OnPrivacyAttEnd.Snapshot(), K::PrivacyAttStart,
                                    K::PrivacyAttEnd, S::PrivacyAtt);
}

Routine Korval::HandlePrivacyGdpr() {
  co_await WaitForSeconds{kPause};
  // With no hook bound the step still raises both events, so the progress display does not depend
  // on which integrations are present.
  if (!Editor() && FuncPrivacyGdpr.IsBound())
    co_await RunHookRoutine("HandlePrivacyGdpr", [this] { return FuncPrivacyGdpr.Invoke(transform()); });
}

// FuncPrivacyAtt is not called on this platform.
Routine Korval::HandlePrivacyAtt() { co_await WaitForSeconds{kPause}; }

Routine Korval::HandleSocials() {
  co_await WaitForSeconds{kPause};
  if (Editor()) co_return;
  // The count is read once, so a hook that registers another one does not lengthen this loop.
  // Entries for which LiveAt gives null are skipped, and the hooks run back to back without a
  // pause.
  for (size_t i = 0, n = ActionsSocialsInit.size(); i < n; ++i)
    if (const auto* hook = ActionsSocialsInit.LiveAt(i))
      CallHook("HandleSocials", [&] { WithHookArguments(*hook, transform()); });
}

Routine Korval::HandleKorvalytics() {
  co_await WaitForSeconds{kPause};
  // The Korvalytics hook must finish, or fail and be logged, before the nested remote config step
  // starts. That step's time is part of the Korvalytics duration.
  if (!Editor() && Korvalytics::ActionAnalyticsInitKorvalyticsAsync.IsBound())
    co_await RunInitHookRoutine("HandleKorvalytics", [](auto&&... args) {
      return Korvalytics::ActionAnalyticsInitKorvalyticsAsync.Invoke(args...);
    });
  co_await HandleInitializationStep("HandleRemoteConfigs", [this] { return HandleRemoteConfigs(); },
                                    OnRemoteConfigInitializationStart.Snapshot(),
                                    OnRemoteConfigInitializationEnd.Snapshot(), K::RemoteConfigStart,
                                    K::RemoteConfigEnd, S::RemoteConfig);
}

Routine Korval::HandleRemoteConfigs() {
  co_await WaitForSeconds{kPause};
  if (!Editor() && Korvalytics::FunctionRemoteConfigsRefresh.IsBound())
    co_await RunHookRoutine("HandleRemoteConfigs", [] { return Korvalytics::FunctionRemoteConfigsRefresh.Invoke(); });
}

Routine Korval::HandleAnalytics() {
  co_await WaitForSeconds{kPause};
  if (Editor()) co_return;
  // Entries registered while this step pauses wait for a later boot: the counts are taken now.
  for (size_t i = 0, n = ActionsAnalyticsInit.size(); i < n; ++i) {
    if (const auto* hook = ActionsAnalyticsInit.LiveAt(i))
      CallHook("HandleAnalytics", [&] { WithHookArguments(*hook, transform()); });
    // The pause follows each index, even one that was skipped or whose hook failed. Two plain
    // entries and one async entry therefore cost 0.4 s of pauses, counting the one at the top.
    co_await WaitForSeconds{kPause};
  }
  // This count is read after the loop above has ended, so async entries registered during that
  // loop still run in this boot.
  for (size_t i = 0, n = ActionsAnalyticsInitAsync.size(); i < n; ++i) {
    // Each async hook is awaited before the next starts, so they never overlap.
    if (const auto* hook = ActionsAnalyticsInitAsync.LiveAt(i)) co_await RunInitHookRoutine("HandleAnalytics", *hook);
    co_await WaitForSeconds{kPause};
  }
}

Routine Korval::HandleAttribution() {
  co_await WaitForSeconds{kPause};
  if (!Editor() && ActionAttributionInit.IsBound())
    CallHook("HandleAttribution", [this] {
      // The lambda turns the single bound action into a callable that WithHookArguments can fill
      // with the six arguments.
      WithHookArguments([](auto&&... args) { ActionAttributionInit.Invoke(args...); }, transform());
    });
}

Routine Korval::HandleMediation() {
  co_await WaitForSeconds{kPause};
  if (Editor()) co_return;
  if (ActionMediationInit.IsBound())
    CallHook("HandleMediation", [this] {
      WithHookArguments([](auto&&... args) { ActionMediationInit.Invoke(args...); }, transform());
    });
  // Both kinds of hook may be bound, and then both run, the plain one first. The check comes after
  // that call, so a plain hook can still bind the async one.
  if (ActionMediationInitAsync.IsBound())
    co_await RunInitHookRoutine("HandleMediation",
                                [](auto&&... args) { return ActionMediationInitAsync.Invoke(args...); });
}

}  // namespace korval
